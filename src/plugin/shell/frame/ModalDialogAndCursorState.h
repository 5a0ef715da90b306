#pragma once

#include "hostlib/idle/IdleFlagHold.h"

/// While it lives, the application counts as having a modal dialog up, so that idle work and hand-overs wait; its
/// end gives back the state that was there before.
class ModalDialogAndCursorState {
public:
    /// `keepCursor` leaves the cursor as the other program set it; the cursor is the desktop's either way here.
    explicit ModalDialogAndCursorState(bool /*keepCursor*/) { }

private:
    IdleFlagHold modal_{IIdleTaskManager::kModalDialogUp};
};
