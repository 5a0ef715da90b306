#pragma once

// The small top-level windows the library shows above its frame while the mouse works, as a dragged tab.

#include "platform/windows/window/Windows.h"

namespace tarn {

/// `window` when it is still alive; otherwise a new hidden popup of `className` owned by the library's frame, which
/// `procedure` serves, kept in `window`. Null when the class cannot be registered.
HWND LibraryPopup(HWND& window, const char16_t* className, WNDPROC procedure, DWORD extendedStyle);

/// Hides the popup while it is alive.
void HideLibraryPopup(HWND window);

/// Destroys the popup while it is alive, and forgets it, so that the next `LibraryPopup` makes it anew.
void DestroyLibraryPopup(HWND& window);

} // namespace tarn
