#pragma once

#include "hostlib/actions/ActionManager.h"
#include "hostlib/database/UIDList.h"

#include <functional>
#include <vector>

/// The actions that act on the selected page items one step at a time, as the touch workspace's context menu performs
/// them: bring forward and send backward by one, group, ungroup, lock position and unlock all on the spread, and the
/// three fittings of the selected frames' pictures. Each is one undoable step; group and ungroup select what they made.
namespace ItemActions {

inline constexpr ActionID kBringForwardStepAction{11284};
inline constexpr ActionID kSendBackwardStepAction{11285};
inline constexpr ActionID kLockPositionAction{11304};
inline constexpr ActionID kUnlockAllAction{11396};
inline constexpr ActionID kGroupAction{118844};
inline constexpr ActionID kUngroupAction{118845};

/// Where the actions find what they work on.
struct Context {
    /// The page items selected in the view in front.
    std::function<UIDList()> selected;
    /// Every page item of the spread that the view in front shows.
    std::function<UIDList()> spreadItems;
    /// Makes the items the selection of the view in front.
    std::function<void(const UIDList&)> select;
};

[[nodiscard]] std::vector<ActionDefinition> Definitions(const Context& context);

} // namespace ItemActions
