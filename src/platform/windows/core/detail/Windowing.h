#pragma once

#include "platform/windows/core/Types.h"

#include <optional>

/// What the windows add to the threads' messages and handles. The library of windows, input and the display sets it
/// when it loads; a program without windows has none, and its threads have only their own messages: a posted message
/// has no mouse position, and nothing but events is a handle.
namespace windows::detail {

struct Windowing {
    /// Where the mouse is on the screen, for a message as it is posted.
    POINT (*cursor)() = nullptr;
    /// Forgets the windows of a thread that has ended, before its queue goes.
    void (*threadEnded)(DWORD thread) = nullptr;
    /// The number that another process on a shared desktop gave the message name, if it did.
    std::optional<UINT> (*sharedMessage)(LPCWSTR name) = nullptr;
    /// Closes a handle that is not an event; false if it is none that the windows know.
    bool (*closeHandle)(HANDLE handle) = nullptr;
};

/// Installs the windows' part, once, as their library loads. The record must live as long as the program.
void SetWindowing(const Windowing& windowing);
/// Null while no windows are loaded.
const Windowing* CurrentWindowing();

} // namespace windows::detail
