#pragma once

// The palette parts of workspace files, as the workspace layer reaches them: the readers of every palette element,
// and the handler that keeps each palette's own data in the library's bookmarks and gives it back.

#include "platform/tarn/api/TarnTypes.h"

#include <memory>

class SAXContentHandler;

/// The reader of every palette element, for one parse of a workspace file: each element that a palette kind names
/// goes, with all it holds, to that kind's reader. `extension` keeps what the docks hold, as applying a workspace
/// extension does.
[[nodiscard]] std::unique_ptr<SAXContentHandler> CreatePaletteWorkspaceReader(bool extension = false);

/// Answers the library's requests for a palette's data and its restore requests.
std::int32_t TarnWorkspacePersistence_HandlerProc(TarnHostEventType kind, void* callRef, void* self,
                                                  TarnDictionary arguments);
/// Answers the library's workspace-level questions and requests, and gives each palette, bar and toolbar that is
/// added the handlers its kind needs.
std::int32_t TarnWorkspaceHostEvents_HandlerProc(TarnHostEventType kind, void* callRef, void* self,
                                                 TarnDictionary arguments);

/// Installs it on the workspace, for the restore requests and the data requests of every palette, bar and toolbar.
void InstallTarnWorkspacePersistence();
