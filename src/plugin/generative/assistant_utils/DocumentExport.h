#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/document/DocumentSnapshot.h"
#include "hostlib/document/IDocumentExporter.h"
#include "hostlib/document/IDocumentSupportUtils.h"
#include "hostlib/document/IExportFlagUtils.h"
#include "hostlib/document/ITymlPackageUtils.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"

#include <optional>
#include <string>

struct CreativeAssistantUtils::ExportPacket {
    std::shared_ptr<const DocumentSnapshot> snapshot;
    std::string result;
    ErrorCode status = kFailure;
    TyFile file;
    // Taken on the main thread, for the job on the worker.
    InterfacePtr<IDocumentSupportUtils> snapshots;
    InterfacePtr<IDocumentExporter> exporter;
    InterfacePtr<IExportFlagUtils> flag;
    InterfacePtr<ITymlPackageUtils> packages;
};

/// The assistant's temporary files and folders, in the user's own temporary folder of the application.
namespace AssistantTemporary {

/// "PREFIX<seconds since 1970>SUFFIX", or that with "-2", "-3"... before the suffix while the name is taken. The
/// file is created empty, so that no other export takes its name; none when the folder cannot be written.
[[nodiscard]] std::optional<TyFile> CreateUniqueFile(const std::string& prefix, const std::string& suffix);
/// The same for a folder, which is created.
[[nodiscard]] std::optional<TyFile> CreateUniqueFolder(const std::string& prefix);

} // namespace AssistantTemporary

namespace AssistantDocumentContext {

/// The JSON object of an unpacked package's XML files: "layoutindex" with the top-level index, "spreads", "stories",
/// "master_spreads" and "resources" (less its "Mapping.xml" and "Scripts.xml") with their folders' files by name,
/// and "root_files" with the other top-level ones. Members and files without text are left out. Throws
/// std::invalid_argument for a file that is not UTF-8.
[[nodiscard]] std::string FromPackageFolder(const TyFile& extracted);

} // namespace AssistantDocumentContext
