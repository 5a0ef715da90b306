#pragma once

class DocumentWindow;

/// Full screen without the interface: the front document window alone fills the screen, with the palettes, the
/// application bar, the menu bar and the frame's caption put away, until the same command or Escape brings them
/// back as they were. What it changes is kept in the application's full-screen restore data.
namespace full_screen {

[[nodiscard]] bool IsOn();
/// Answers false, changing nothing, without a front document window.
bool Enter();
void Leave();
/// A window that closes while it is full screen takes the mode with it.
void WindowClosing(const DocumentWindow& window);
/// The palette library took the window out of full screen, as when another document came in front: the interface
/// comes back with it.
void WindowLeftFullScreen(const DocumentWindow& window);

} // namespace full_screen
