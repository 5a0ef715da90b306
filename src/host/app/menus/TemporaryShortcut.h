#pragma once

#include "hostlib/actions/ShortcutManager.h"

#include <optional>

/// A key chord lent to an action for a while, as Escape is to leaving full screen: whatever the chord did in the
/// default context before comes back when the loan ends, unless something else has taken the chord meanwhile.
class TemporaryShortcut {
public:
    TemporaryShortcut(ShortcutManager& shortcuts, ActionID action, KeyChord chord);
    /// Gives the chord back; later calls do nothing.
    void End();

private:
    ShortcutManager* shortcuts_;
    ActionID action_;
    KeyChord chord_;
    std::optional<ActionID> before_;
};
