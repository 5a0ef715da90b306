#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/widgets/trees/NodeID.h"

class ICachedMenuTreeStructure;
class IMenuCustomizationData;
class MenuNodeID;
class IZqUnknown;

/// The menu tree of the menu dialog (widget 91185): each row a menu or menu item of the cached menu tree, with an eye
/// (a check box, ticked while the entry is shown) and a colour list; every change goes to the dialog's copy of the
/// set. Rows below a hidden menu keep their own states but are disabled.
namespace UICustomizationMenuTree {

inline constexpr WidgetID kTreeWidget{91185};
inline constexpr WidgetID kVisibilityHeader{91180};
inline constexpr WidgetID kColorHeader{91181};
inline constexpr WidgetID kNameWidget{1580};
inline constexpr WidgetID kEyeWidget{91186};
inline constexpr WidgetID kColorWidget{91191};

/// The class of the tree's boss, which the dialog's view names.
inline constexpr auto kTreeBoss = IdFromName<ClassID>("UICustomizationMenuTreeBoss");

/// The tree's root: the menu bar "Main" for the application menus, the other top-level node for the context and panel
/// menus, in whichever order the two sort. A root not learned yet is a node without children: the tree is empty.
[[nodiscard]] MenuNodeID RootOf(ICachedMenuTreeStructure* tree, bool applicationMenus);
/// Whether the node is hidden in the set: an item by its action, a menu by its path.
[[nodiscard]] bool IsHidden(const IMenuCustomizationData& set, const NodeID& node);
/// Hides a shown node and shows a hidden one, where the node may be hidden at all.
void ToggleVisibility(IMenuCustomizationData& set, const NodeID& node);

} // namespace UICustomizationMenuTree
