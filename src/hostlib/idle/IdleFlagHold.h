#pragma once

#include "hostlib/idle/IIdleTaskManager.h"

/// Holds one of the session's idle flags set for as long as it lives, as the loop of a modal dialog holds
/// kModalDialogUp and an open menu kMenuUp, so that the idle tasks that wait on them hold back meanwhile. Holds of one
/// flag may nest and overlap, as a dialog opened from a dialog does: the flag stays set until the last of them goes,
/// which gives back what the flag was before the first came.
class IdleFlagHold {
public:
    explicit IdleFlagHold(IIdleTaskManager::Flags flag);
    ~IdleFlagHold();

    IdleFlagHold(const IdleFlagHold&) = delete;
    IdleFlagHold& operator=(const IdleFlagHold&) = delete;

private:
    IIdleTaskManager::Flags flag_;
};
