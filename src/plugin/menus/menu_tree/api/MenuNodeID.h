#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/widgets/trees/NodeID.h"

/// A row of the menu tree: a sub-menu by its path ("Main:&Edit"), or a menu item by the path of the menu that holds
/// it and its action. The generic node, with neither, stands above the top level.
class MenuNodeID final : public NodeIDClass {
public:
    static constexpr int32_t kType = 122113;

    MenuNodeID() = default;
    explicit MenuNodeID(ZqString path, ActionID action = kInvalidActionID)
        : path_(std::move(path))
        , action_(action)
    {
    }

    /// A sub-menu's own path; an item's path is that of its menu and its name.
    [[nodiscard]] const ZqString& GetRealMenuPath() const { return path_; }
    [[nodiscard]] ActionID GetActionID() const { return action_; }
    [[nodiscard]] bool IsSubMenu() const { return action_ == kInvalidActionID; }
    /// The title to show: the action's name, or the last part of a sub-menu's path as a key; "&" left in.
    [[nodiscard]] ZqString GetMenuName() const;
    /// Whether the dialog may hide or colour it at all: the roots of the tree stay as they are.
    [[nodiscard]] bool CanCustomize() const;
    /// Whether it may be hidden: not the item that opens the dialog, which would leave no way back.
    [[nodiscard]] bool CanHide() const;

    [[nodiscard]] int32_t GetNodeType() const override { return kType; }
    [[nodiscard]] int Compare(const NodeIDClass& other) const override;

private:
    ZqString path_;
    ActionID action_{};
};
