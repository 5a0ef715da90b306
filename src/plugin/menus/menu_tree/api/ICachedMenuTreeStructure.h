#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "plugin/menus/menu_tree/api/MenuNodeID.h"

class IZqStream;

/// On the session workspace: every menu and menu item that the application has built, in any run, as a tree of
/// sub-menus by path. The menu dialog shows it. The application's menu bar is "Main"; every other root (context and
/// panel menus) hangs below the one root that `kUICustomizationPopupPrefixString` names.
class ICachedMenuTreeStructure : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ICachedMenuTreeStructure");

    /// A child entry: a sub-menu's path component, or an item (name empty until first needed) with its action.
    struct Entry {
        ZqString name;
        ActionID action{};
        double position = 0;
    };

    /// Records an item under the path of its menu, or (action none, path ending in ":") the sub-menu itself.
    virtual void AddMenuItem(ActionID action, const ZqString& path, double position) = 0;
    virtual void AddSubMenu(const ZqString& path, double position) = 0;

    [[nodiscard]] virtual MenuNodeID GetParentNode(const MenuNodeID& node) const = 0;
    [[nodiscard]] virtual int32_t GetChildCount(const MenuNodeID& node) const = 0;
    /// `n` must be below the child count.
    [[nodiscard]] virtual MenuNodeID GetNthChild(const MenuNodeID& parent, int32_t n) = 0;
    [[nodiscard]] virtual int32_t GetChildIndex(const MenuNodeID& parent, const MenuNodeID& child) = 0;

    [[nodiscard]] virtual const Entry* FindChildByName(const ZqString& parentPath, const ZqString& name) = 0;
    [[nodiscard]] virtual const Entry* FindChildByActionID(const ZqString& parentPath, ActionID action) const = 0;
};

/// The root above the context and panel menus.
inline const ZqString kUICustomizationPopupPrefixString = ZqString::Literal("Popups:");
