#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/clouddocs/ICloudRevertState.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>
#include <functional>
#include <string>

class IDocument;

/// What the version history asks of the session's cloud-document manager and of the documents it holds, in one place.
namespace timeline {

/// Whether the document (a document's boss, or null) is kept in the cloud.
[[nodiscard]] bool IsCloudDocument(const IZqUnknown* document);
/// The path under which the cloud keeps the document; empty for one that it does not.
[[nodiscard]] std::string CloudPathOf(const IZqUnknown* document);
/// Whether the session has its cloud-document manager, as it should.
[[nodiscard]] bool HasManager();
/// Whether the session's cloud-document manager has its handle; false too without a manager.
[[nodiscard]] bool HasManagerHandle();
/// What the manager says of the document at the cloud path.
[[nodiscard]] std::string StateTextForPath(const std::string& path);
/// The file on this machine of the version with the urn; for a version that is not here yet, the manager fetches it
/// there and reports how far it has come to the progress callback, which it lets go when the file is complete.
[[nodiscard]] std::string VersionLocalPath(const std::string& urn);
using DownloadProgress = std::function<void(std::int32_t percent, const ZqString& message)>;
void RegisterDownloadProgress(DownloadProgress progress);
/// Hands the path of the version being restored to the session's restore target; false without one.
[[nodiscard]] bool HandOverVersionToRestore(const std::string& path);
/// The open document whose file is at the path; null when none is.
[[nodiscard]] IDocument* FindOpenDocument(const std::string& path);
/// The revert state on the document's root, where the user's decision to go back to a version is recorded; null
/// when the host keeps none there.
[[nodiscard]] InterfacePtr<ICloudRevertState> RevertStateOf(IDocument& document);

} // namespace timeline
