#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/Ids.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

class ISelectionManager;

// What the touch workspace's menus and bars ask of the host: the states of its actions, performing them, the page
// items of the active selection, and the usage log.
namespace touch_host {

/// Whether each action is enabled now, in the order given; an unknown action is not.
[[nodiscard]] std::vector<bool> EnabledActions(std::initializer_list<ActionID> actions);
[[nodiscard]] bool IsActionEnabled(ActionID action);
/// Performs the action whatever its state says; the host does nothing with one that it cannot do.
void PerformAction(ActionID action);

/// The page items of the active selection's target; with `keepExcluded` also those that the host's item tests mark
/// to be left out. None without a selection or a target.
[[nodiscard]] std::optional<UIDList> TargetPageItems(bool keepExcluded = false);
/// The same, empty without a selection or a target.
[[nodiscard]] UIDList SelectedPageItems(bool keepExcluded = false);

/// Sends the event when the session's usage log is there and enabled.
void LogUsage(std::string_view category, std::string_view name, std::string_view value);

} // namespace touch_host
