#pragma once

#include "platform/windows/core/Types.h"

#include <filesystem>
#include <functional>
#include <string_view>

/// The main frame, as the plug-in last announced it through IEnvironment; null while there is none.
[[nodiscard]] HWND OpenedFrame();
/// The registered messages by which a later launch hands over documents and URIs.
[[nodiscard]] UINT OpenFilesMessage();
[[nodiscard]] UINT UriInvocationMessage();

/// Who opens the documents that the plug-in is asked to open, a later launch's among them; none by default.
using DocumentOpener = std::function<void(const std::filesystem::path&)>;
void SetDocumentOpener(DocumentOpener opener);

/// Hands an application URI, from the command line or a later launch, to the plug-in that answers it.
void OpenApplicationUrl(std::string_view uri);
