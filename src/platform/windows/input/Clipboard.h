#pragma once

#include "platform/windows/core/Types.h"

#include <string>
#include <string_view>

/// The desktop's clipboard, which carries text, and the two ways to hear that it changed.

/// Listeners are posted WM_CLIPBOARDUPDATE.
BOOL AddClipboardFormatListener(HWND window);
BOOL RemoveClipboardFormatListener(HWND window);

/// The first viewer is sent WM_DRAWCLIPBOARD, and passes it on to the one that this call answered.
HWND SetClipboardViewer(HWND window);
HWND GetClipboardViewer();
BOOL ChangeClipboardChain(HWND leaving, HWND next);

namespace windows {

[[nodiscard]] std::u16string ClipboardText();
void SetClipboardText(std::u16string_view text);
/// The text's formatted flavour, which a program that copies styled text puts beside the plain text: the text's
/// style as an inline style sheet writes it ("font-family: Georgia; font-size: 18pt"). Empty when the clipboard's
/// text came without one, or has been replaced since. The display carries plain text only, so the flavour stays in
/// the process that set it.
[[nodiscard]] std::string ClipboardFormattedText();
void SetClipboardText(std::u16string_view text, std::string_view formatted);
/// Posts WM_CLIPBOARDUPDATE to the listeners and sends WM_DRAWCLIPBOARD to the first viewer. The message loop calls it
/// when the display reports display::ClipboardChanged.
void NotifyClipboardChanged();

} // namespace windows
