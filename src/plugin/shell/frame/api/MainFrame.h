#pragma once

#include "platform/windows/core/Types.h"

/// What the application does with the frame's window once the palette library has made it, and before it is
/// destroyed: the frame's IWindow takes it, the frame's hook goes in front of its procedure, and the frame hears of
/// clipboard changes.
namespace main_frame {

void Adopt(HWND container);
/// Gives the window its own procedure back and takes it from the frame's IWindow. Closing the frame's IWindow
/// (`CloseWindow`) announces the close; this does not, so that each change goes out once.
void Release(HWND container);

} // namespace main_frame
