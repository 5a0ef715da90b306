/*
 * Registers a window class whose procedure appends each message it gets to the current log and
 * then hands it to DefWindowProcW. The procedure is a free function with no object of its own, so
 * it finds the log through the static pointer that the constructor sets and the destructor clears.
 * A second log would take over that pointer, so one should live at a time.
 */
#include "MessageLog.h"

#include <algorithm>

MessageLog* MessageLog::current = nullptr;

namespace {

LRESULT LoggingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (MessageLog::current)
        MessageLog::current->messages.push_back({window, message, wParam, lParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

MessageLog::MessageLog()
{
    current = this;
    WNDCLASSW windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = LoggingProcedure;
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
}

MessageLog::~MessageLog()
{
    // The handles are collected first, so that no window is destroyed while the enumeration still
    // runs. The static pointer is cleared last, so messages sent during destruction are still
    // logged.
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows)
        DestroyWindow(window);
    UnregisterClassW(kClass, nullptr);
    current = nullptr;
}

std::vector<UINT> MessageLog::Of(HWND window, std::vector<UINT> kinds) const
{
    // Order and repeats are kept: after WM_MOVE, WM_SIZE, WM_SIZE, asking for WM_SIZE gives two
    // entries.
    std::vector<UINT> found;
    for (const auto& logged : messages)
        if ((!window || logged.window == window)
            && (kinds.empty() || std::find(kinds.begin(), kinds.end(), logged.message) != kinds.end()))
            found.push_back(logged.message);
    return found;
}

std::vector<LoggedMessage> MessageLog::Find(UINT message) const
{
    std::vector<LoggedMessage> found;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(found),
                 [message](const LoggedMessage& logged) { return logged.message == message; });
    return found;
}

HWND MessageLog::Create(DWORD style, int x, int y, int width, int height, HWND parent, DWORD exStyle)
{
    return CreateWindowExW(exStyle, kClass, u"", style, x, y, width, height, parent, nullptr, nullptr, nullptr);
}
