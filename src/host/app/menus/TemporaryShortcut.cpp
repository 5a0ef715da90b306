/*
 * Lends a chord by recording its present owner before overwriting it; End gives it back to that
 * owner, or removes the shortcut if there was none.
 */
#include "host/app/menus/TemporaryShortcut.h"

#include <utility>

TemporaryShortcut::TemporaryShortcut(ShortcutManager& shortcuts, ActionID action, KeyChord chord)
    : shortcuts_(&shortcuts)
    , action_(action)
    , chord_(chord)
    , before_(shortcuts.FindShortcut(chord))
{
    shortcuts.AddShortcut(action, chord);
}

void TemporaryShortcut::End()
{
    // Clearing the pointer first is what makes a second call return early.
    ShortcutManager* shortcuts = std::exchange(shortcuts_, nullptr);
    if (!shortcuts || shortcuts->FindShortcut(chord_) != action_)
        return;
    if (before_)
        shortcuts->AddShortcut(*before_, chord_);
    else
        shortcuts->RemoveShortcut(chord_);
}
