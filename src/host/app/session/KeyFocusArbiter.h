#pragma once

#include "platform/windows/core/Types.h"

/// The state behind the application's keyboard-focus arbiter: how deep the suspensions go, and the window that had
/// the focus when the first began.
class KeyFocusSuspension {
public:
    void Suspend();
    /// The last resumption gives the focus back to the window that had it, when it is still there.
    void Resume();
    [[nodiscard]] bool IsSuspended() const { return depth_ > 0; }

private:
    int depth_ = 0;
    HWND focus_ = nullptr;
};

/// The window of the node that holds the keyboard focus, in the window that has the system's focus; null when no
/// node holds it there.
[[nodiscard]] HWND FocusOwnerWindow();
