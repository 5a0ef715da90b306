#pragma once

#include "platform/windows/Types.h"

/// The main frame, as the plug-in last announced it through IEnvironment; null while there is none.
[[nodiscard]] HWND OpenedFrame();
/// The registered messages by which a later launch hands over documents and URIs.
[[nodiscard]] UINT OpenFilesMessage();
[[nodiscard]] UINT UriInvocationMessage();
