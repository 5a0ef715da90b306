#pragma once

#include "platform/windows/window/Windows.h"

#include <string>
#include <vector>

/// A window class whose procedure notes every message that it gets, and leaves the rest to DefWindowProcW.
struct LoggedMessage {
    HWND window = nullptr;
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class MessageLog {
public:
    static constexpr const char16_t* kClass = u"LoggedWindow";

    MessageLog();
    ~MessageLog();

    /// The messages, of one window or of all, that are among `kinds` (or all if empty).
    [[nodiscard]] std::vector<UINT> Of(HWND window, std::vector<UINT> kinds = {}) const;
    [[nodiscard]] std::vector<LoggedMessage> Find(UINT message) const;
    void Clear() { messages.clear(); }

    HWND Create(DWORD style, int x, int y, int width, int height, HWND parent = nullptr, DWORD exStyle = 0);

    std::vector<LoggedMessage> messages;
    static MessageLog* current;
};
