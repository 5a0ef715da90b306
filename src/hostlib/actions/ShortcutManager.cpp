/*
 * Keeps shortcuts in a map from context and chord to action. A chord therefore has at most one
 * action in each context, while an action may have many chords. Pressing a chord looks it up in
 * the active context, then in the default one, and hands the action found to the ActionManager.
 */
#include "hostlib/actions/ShortcutManager.h"

#include "hostlib/actions/ActionManager.h"

#include <algorithm>
#include <bit>

void ShortcutManager::AddShortcut(ActionID action, KeyChord chord, std::string context)
{
    shortcuts_[{std::move(context), chord}] = action;
}

void ShortcutManager::RemoveShortcut(KeyChord chord, const std::string& context)
{
    shortcuts_.erase({context, chord});
}

void ShortcutManager::RemoveShortcutsOf(ActionID action)
{
    std::erase_if(shortcuts_, [action](const auto& entry) { return entry.second == action; });
}

std::optional<ActionID> ShortcutManager::FindShortcut(KeyChord chord, const std::string& context) const
{
    if (const auto found = shortcuts_.find({context, chord}); found != shortcuts_.end())
        return found->second;
    return std::nullopt;
}

std::optional<ActionID> ShortcutManager::FindAction(KeyChord chord) const
{
    // The active context hides the default only for chords it defines itself; any other chord
    // falls through to the lookup below.
    if (const auto found = shortcuts_.find({activeContext_, chord}); found != shortcuts_.end())
        return found->second;
    if (const auto found = shortcuts_.find({std::string(kDefaultContext), chord}); found != shortcuts_.end())
        return found->second;
    return std::nullopt;
}

std::vector<KeyChord> ShortcutManager::GetShortcuts(ActionID action) const
{
    std::vector<KeyChord> chords;
    for (const auto& [key, id] : shortcuts_)
        if (id == action)
            chords.push_back(key.second);
    // Fewer modifiers come first, so "Ctrl+S" precedes "Ctrl+Shift+S". The sort is stable, so ties
    // keep the map's order: by context name, then key number.
    std::ranges::stable_sort(chords, {}, [](const KeyChord& chord) { return std::popcount(chord.modifiers); });
    return chords;
}

std::string ShortcutManager::GetShortcutText(ActionID action) const
{
    const auto chords = GetShortcuts(action);
    return chords.empty() ? std::string{} : chords.front().ToText();
}

bool ShortcutManager::PerformShortcut(KeyChord chord)
{
    const auto action = FindAction(chord);
    // A chord whose action is disabled or hidden answers false, just like a chord without an
    // action.
    return action && actions_.PerformAction(*action) == kSuccess;
}
