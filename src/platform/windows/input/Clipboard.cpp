#include "platform/windows/input/Clipboard.h"

#include "platform/display/Display.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// Clipboard notices belong to the main thread, as the windows that take them do.
struct ClipboardState {
    std::vector<HWND> listeners;
    HWND firstViewer = nullptr;
    /// The formatted flavour, and the plain text that it came with.
    std::string formatted;
    std::u16string formattedOf;
} state;

} // namespace

BOOL AddClipboardFormatListener(HWND window)
{
    if (!IsWindow(window))
        return FALSE;
    if (std::ranges::find(state.listeners, window) == state.listeners.end())
        state.listeners.push_back(window);
    return TRUE;
}

BOOL RemoveClipboardFormatListener(HWND window)
{
    return std::erase(state.listeners, window) > 0 ? TRUE : FALSE;
}

HWND SetClipboardViewer(HWND window)
{
    if (!IsWindow(window))
        return nullptr;
    const auto next = state.firstViewer;
    state.firstViewer = window;
    // A new viewer hears at once, so that it can show what is there.
    SendMessageW(window, WM_DRAWCLIPBOARD, 0, 0);
    return next;
}

HWND GetClipboardViewer()
{
    if (state.firstViewer && !IsWindow(state.firstViewer))
        state.firstViewer = nullptr;
    return state.firstViewer;
}

BOOL ChangeClipboardChain(HWND leaving, HWND next)
{
    if (!leaving)
        return FALSE;
    if (leaving == state.firstViewer) {
        state.firstViewer = next;
        return TRUE;
    }
    // The viewers pass it along until it reaches the one before the leaving window.
    if (const auto first = GetClipboardViewer())
        SendMessageW(first, WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(leaving), reinterpret_cast<LPARAM>(next));
    return TRUE;
}

namespace windows {

std::u16string ClipboardText()
{
    const auto* display = display::Display::Current();
    return display ? display->ClipboardText() : std::u16string();
}

void SetClipboardText(std::u16string_view text)
{
    SetClipboardText(text, {});
}

std::string ClipboardFormattedText()
{
    return !state.formattedOf.empty() && ClipboardText() == state.formattedOf ? state.formatted : std::string();
}

void SetClipboardText(std::u16string_view text, std::string_view formatted)
{
    auto* display = display::Display::Current();
    if (!display)
        return;
    display->SetClipboardText(text);
    state.formatted = formatted;
    state.formattedOf = formatted.empty() ? std::u16string() : std::u16string(text);
}

void NotifyClipboardChanged()
{
    std::erase_if(state.listeners, [](HWND window) { return !IsWindow(window); });
    for (const auto window : std::vector(state.listeners))
        PostMessageW(window, WM_CLIPBOARDUPDATE, 0, 0);
    if (const auto first = GetClipboardViewer())
        SendMessageW(first, WM_DRAWCLIPBOARD, 0, 0);
}

} // namespace windows
