#pragma once

#include <string>

/// The two facts of the host that the share sheet's records depend on, read on the main thread from any thread.
namespace ShareSheetHostBindings {

/// The share mode that the launcher holds: "share", "artifact" or "inviteToEditCopy". "artifact" while sharing is
/// off or the session has no launcher; empty when the application quits before the main thread answers.
[[nodiscard]] std::string getOpenedDialog();
/// The media type under which the cloud keeps the front document; empty without one.
[[nodiscard]] std::string getDocumentMediaType();

} // namespace ShareSheetHostBindings
