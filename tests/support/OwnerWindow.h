#pragma once
// A plain top-level window for dialogs to open over, as a document window would be. Inline, so that only the test
// programs that already link the window layer take it.

#include "platform/windows/window/Windows.h"

/// Registers the window class and opens a shown window of it with the title.
inline HWND OpenOwnerWindow(const char16_t* windowClass, const char16_t* title)
{
    WNDCLASSW registration{.lpfnWndProc = DefWindowProcW, .lpszClassName = windowClass};
    RegisterClassW(&registration);
    const HWND window = CreateWindowExW(0, windowClass, title, WS_OVERLAPPEDWINDOW, 50, 50, 800, 600, nullptr, nullptr,
                                        nullptr, nullptr);
    ShowWindow(window, SW_SHOW);
    return window;
}

/// Destroys the window and forgets its class, so that the next test registers it anew.
inline void CloseOwnerWindow(HWND window, const char16_t* windowClass)
{
    DestroyWindow(window);
    UnregisterClassW(windowClass, nullptr);
}
