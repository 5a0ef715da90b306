#pragma once

#include "hostlib/actions/KeyChord.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class ActionManager;

/// Maps key chords to actions, each within a context such as the text editor's. A chord in the active context wins
/// over the same chord in the default context, which is always in force.
class ShortcutManager {
public:
    static constexpr std::string_view kDefaultContext = "Default";

    explicit ShortcutManager(ActionManager& actions)
        : actions_(actions)
    {
    }

    /// A chord already taken in that context moves to the new action.
    void AddShortcut(ActionID action, KeyChord chord, std::string context = std::string(kDefaultContext));
    void RemoveShortcut(KeyChord chord, const std::string& context = std::string(kDefaultContext));
    void RemoveShortcutsOf(ActionID action);

    void SetActiveContext(std::string context) { activeContext_ = std::move(context); }
    [[nodiscard]] const std::string& GetActiveContext() const { return activeContext_; }

    /// The action that the chord has in that context alone.
    [[nodiscard]] std::optional<ActionID> FindShortcut(KeyChord chord,
                                                       const std::string& context = std::string(kDefaultContext)) const;
    /// The action that the chord performs now.
    [[nodiscard]] std::optional<ActionID> FindAction(KeyChord chord) const;
    /// The chords of an action, shortest first, in any context.
    [[nodiscard]] std::vector<KeyChord> GetShortcuts(ActionID action) const;
    /// What a menu shows beside the action: its first shortcut, or nothing.
    [[nodiscard]] std::string GetShortcutText(ActionID action) const;

    /// Performs the chord's action; answers whether the chord had one and it could be performed.
    bool PerformShortcut(KeyChord chord);

private:
    using Key = std::pair<std::string, KeyChord>;

    ActionManager& actions_;
    std::map<Key, ActionID> shortcuts_;
    std::string activeContext_{kDefaultContext};
};
