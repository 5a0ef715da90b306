#pragma once

/// What a menu item or a button shows of its action: whether it can be chosen, is ticked, and is there at all.
struct ActionState {
    bool enabled = true;
    bool checked = false;
    bool visible = true;

    bool operator==(const ActionState&) const = default;
};
