#pragma once

#include "platform/windows/Types.h"

/// What the application does with the frame's window once the palette library has made it, and before it is
/// destroyed: the frame's IWindow takes it, the frame's hook goes in front of its procedure, and the frame hears of
/// clipboard changes.
namespace main_frame {

void Adopt(HWND container);
/// Announces that the frame closes, and gives the window its own procedure back.
void Release(HWND container);

} // namespace main_frame
