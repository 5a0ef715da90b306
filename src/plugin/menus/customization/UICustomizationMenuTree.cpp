/*
 * Shows the cached menu structure as a tree and lets the user hide and colour its entries. The
 * adapter passes the tree's questions on to the workspace's cached structure, beginning at the
 * root for the dialog's category; the widget manager makes the rows and fills them from the
 * dialog's copy of the menu set. Changes come back by two ways, a row's observer for the mouse and
 * the space key handler for the selected rows, and both use ToggleVisibility. After a change the
 * row's node is reported as changed, so that the rows show the new state.
 */
#include "plugin/menus/customization/UICustomizationMenuTree.h"

#include "hostlib/menus/MenuTitle.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/trees/CTreeViewWidgetMgr.h"
#include "hostlib/widgets/trees/ITreeRowNode.h"
#include "hostlib/widgets/trees/ITreeSelectionController.h"
#include "hostlib/widgets/trees/ITreeViewHierarchyAdapter.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/RowView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/menus/customization/MenuColorList.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationDialogData.h"
#include "plugin/menus/menu_tree/api/ICachedMenuTreeStructure.h"

using namespace lumoui;
using namespace lumoui::controls;
using namespace UICustomizationMenuTree;

namespace UICustomizationMenuTree {

namespace {

// The path of the application's menu bar starts with this name, which is how RootOf tells the two
// kinds of menu apart.
const ZqString kMenuBar = ZqString::Literal("Main");

} // namespace

// Picks, of the first two nodes below the top, the one of the wanted kind. When there is none, a
// node is made from the path alone, so the caller gets a root of the right kind even before the
// menus are built. For the popups that path is the prefix without its last character.
MenuNodeID RootOf(ICachedMenuTreeStructure* tree, bool applicationMenus)
{
    const MenuNodeID top;
    // Only the top-level nodes there are: none of either kind until the menus were first built.
    const int32_t count = tree ? tree->GetChildCount(top) : 0;
    for (int32_t n = 0; n < count && n < 2; ++n) {
        MenuNodeID child = tree->GetNthChild(top, n);
        if (child.GetRealMenuPath().StartsWith(kMenuBar) == applicationMenus)
            return child;
    }
    const ZqString& popups = kUICustomizationPopupPrefixString;
    return MenuNodeID(applicationMenus ? kMenuBar : popups.Substring(0, popups.WCharLength() - 1));
}

// A submenu is known to the set by its path and an item by its action ID, so an action that stands
// in two menus is hidden in both. A node that is no menu node counts as shown, which suits a root
// that has no parent.
bool IsHidden(const IMenuCustomizationData& set, const NodeID& node)
{
    const auto* menu = node.As<MenuNodeID>();
    if (!menu)
        return false;
    return menu->IsSubMenu() ? set.IsSubMenuHidden(menu->GetRealMenuPath()) : set.IsMenuItemHidden(menu->GetActionID());
}

void ToggleVisibility(IMenuCustomizationData& set, const NodeID& node)
{
    const auto* menu = node.As<MenuNodeID>();
    // An entry without an eye cannot be hidden from the keyboard either.
    if (!menu || !menu->CanCustomize() || !menu->CanHide())
        return;
    // Read once, before anything is changed, and then turned round through the matching call for a
    // submenu or an item.
    const bool hidden = IsHidden(set, node);
    if (menu->IsSubMenu())
        hidden ? set.ShowSubMenu(menu->GetRealMenuPath()) : set.HideSubMenu(menu->GetRealMenuPath());
    else
        hidden ? set.ShowMenuItem(menu->GetActionID()) : set.HideMenuItem(menu->GetActionID());
}

} // namespace UICustomizationMenuTree

namespace {

InterfacePtr<ICachedMenuTreeStructure> CachedTree()
{
    return FromWorkspace<ICachedMenuTreeStructure>();
}

// The result refers into the given node and must not outlive it. A node of another kind reads as
// the default menu node, the same value that RootOf uses for the top of the structure.
const MenuNodeID& AsMenu(const NodeID& node)
{
    static const MenuNodeID none;
    const auto* menu = node.As<MenuNodeID>();
    return menu ? *menu : none;
}

/// The tree's contents: category 1 shows the application's menu bar, any other the context and panel menus.
class UICustomizationMenuTreeAdapter final : public CZqUnknown<ITreeViewHierarchyAdapter> {
public:
    using CZqUnknown::CZqUnknown;

    // Worked out afresh on each call, so a new category takes effect as soon as the tree asks
    // again. Without the dialog's data the application's menus are shown. The tree's boss must
    // have an IWidgetParent, as it is used without a check.
    [[nodiscard]] NodeID GetRootNode() const override
    {
        const auto set = InterfacePtr<IWidgetParent>(this)->QueryParent<IMenuCustomizationDialogData>();
        const bool applicationMenus = !set || set->GetCategory() == IMenuCustomizationDialogData::kApplicationMenus;
        return RootOf(CachedTree().get(), applicationMenus);
    }

    [[nodiscard]] NodeID GetParentNode(const NodeID& node) const override
    {
        const auto tree = CachedTree();
        // The structure goes on above the root shown here, up to the node that holds both kinds of
        // menu. Ending at this root keeps the tree from climbing there.
        if (!tree || node == GetRootNode())
            return kInvalidNodeID;
        return tree->GetParentNode(AsMenu(node));
    }

    [[nodiscard]] int32_t GetChildCount(const NodeID& node) const override
    {
        const auto tree = CachedTree();
        return tree ? tree->GetChildCount(AsMenu(node)) : 0;
    }

    [[nodiscard]] NodeID GetNthChild(const NodeID& node, int32_t nth) const override
    {
        const auto tree = CachedTree();
        // The range is checked against the structure's present count, so an index from before a
        // rebuild gives the invalid node and not a call with a bad index.
        if (!tree || nth < 0 || nth >= tree->GetChildCount(AsMenu(node)))
            return kInvalidNodeID;
        return tree->GetNthChild(AsMenu(node), nth);
    }

    [[nodiscard]] int32_t GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        const auto tree = CachedTree();
        return tree ? tree->GetChildIndex(AsMenu(parent), AsMenu(child)) : -1;
    }

    [[nodiscard]] NodeID GetGenericNodeID() const override { return MenuNodeID(); }
};

constexpr auto kMenuTreeRowBoss = IdFromName<ClassID>("UICustomizationMenuTreeRowBoss");

/// As the menu shows it: translated, without the access-key mark, "&&" an ampersand.
ZqString DisplayName(const MenuNodeID& node)
{
    return ZqString::Literal(menutitle::Show(node.GetMenuName().Translated().GetWideString()).text);
}

/// Makes each row: the name, the eye and the colour list; and fills it from the dialog's copy of the set.
class UICustomizationMenuTreeViewWidgetMgr final : public CTreeViewWidgetMgr {
public:
    using CTreeViewWidgetMgr::CTreeViewWidgetMgr;

    // Builds a row of three parts: the stretching name box, the eye and the colour list. Each part
    // takes its widget ID, written as a number, for its node id, and the later lookups by
    // kNameWidget, kEyeWidget and kColorWidget depend on that.
    [[nodiscard]] InterfacePtr<IControlView> CreateWidgetForNode(const NodeID& node) override
    {
        auto row = MakeRef<Row>();
        row->SetStretch(true, false);
        row->SetSpacing(2);
        auto name = MakeRef<Row>();
        name->SetStretch(true, false);
        // Named at once, so that the row is measured with its name.
        auto label = MakeRef<Label>(DisplayName(AsMenu(node)).GetWideString());
        label->SetNodeId(std::to_string(ToNumber(kNameWidget)));
        name->AddChild(label);
        row->AddChild(name);
        auto eye = MakeRef<CheckBox>(u"");
        eye->SetNodeId(std::to_string(ToNumber(kEyeWidget)));
        row->AddChild(eye);
        // Filled in the order of the colour table, so that a selected index in the drop-down is
        // also a position for ColorAt and PositionOf.
        std::vector<std::u16string> colors;
        colors.reserve(menucolorlist::kEntries);
        for (int32_t position = 0; position < menucolorlist::kEntries; ++position)
            colors.push_back(ZqString(menucolorlist::KeyAt(position)).Translated().GetWideString());
        auto color = MakeRef<DropDown>(colors);
        color->SetNodeId(std::to_string(ToNumber(kColorWidget)));
        row->AddChild(color);
        // The row boss goes to the top node alone, since it brings the observer that serves the
        // whole row.
        return WidgetFactory::MakeWidgetTree(row, [top = row.get()](const ui::UI_Node& node) {
            return &node == top ? kMenuTreeRowBoss : kInvalidClass;
        });
    }

    [[nodiscard]] WidgetID GetWidgetTypeForNode(const NodeID&) const override { return WidgetID{600}; }

    // Besides changing the root, puts the space key handler on the hosted row view. The handler
    // claims the key only when it is space and ToggleSelected had a selection and a set to work
    // with; for other keys ToggleSelected is not even called.
    void ChangeRoot(bool expandAll) override
    {
        CTreeViewWidgetMgr::ChangeRoot(expandAll);
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        auto* tree = hosted ? dynamic_cast<RowView*>(hosted->GetNode()) : nullptr;
        if (!tree)
            return;
        tree->SetOnKey(
            [this](const ui::KeyboardEvent& event) { return event.key == ui::keys::kSpace && ToggleSelected(); });
    }

    // Fills a row from the dialog's copy of the set. Entries that cannot be customized keep their
    // name but lose the eye and the colour list. Returns false for a node that is no menu node, or
    // when the panel or the set is missing.
    bool ApplyNodeIDToWidget(const NodeID& node, IControlView& widget) override
    {
        const auto* menu = node.As<MenuNodeID>();
        if (!menu) {
            ASSERT_FAIL("menuNode != nil");
            return false;
        }
        const InterfacePtr<IPanelControlData> row(&widget);
        const auto set = InterfacePtr<IWidgetParent>(this)->QueryParent<IMenuCustomizationDialogData>();
        if (!row || !set)
            return false;
        if (const InterfacePtr<ITextControlData> name{row->FindWidget(kNameWidget).get()})
            name->SetString(DisplayName(*menu), true, false, false);
        // For the root the adapter gives the invalid node as parent, which IsHidden takes as not
        // hidden.
        const bool parentHidden = IsHidden(*set, GetParentOf(node));
        const bool hidden = IsHidden(*set, node);
        if (const auto eye = row->FindWidget(kEyeWidget)) {
            eye->Show(menu->CanCustomize() && menu->CanHide());
            // Under a hidden menu the entry's own setting has no effect on what is seen, so its
            // eye is disabled but still shows that setting.
            eye->Enable(!parentHidden, false);
            if (const InterfacePtr<ITriStateControlData> state{eye.get()})
                state->SetState(hidden ? ITriStateControlData::kUnselected : ITriStateControlData::kSelected, true,
                                false);
        }
        // A colour can be chosen only while neither the entry nor its parent is hidden. The stored
        // colour is shown all the same: index 4 selects position 2, red, and no colour selects
        // position 0.
        if (const auto color = row->FindWidget(kColorWidget)) {
            color->Show(menu->CanCustomize());
            color->Enable(!parentHidden && !hidden, false);
            const std::uint32_t index = menu->IsSubMenu() ? set->GetSubMenuColor(menu->GetRealMenuPath())
                                                          : set->GetMenuActionColor(menu->GetActionID());
            if (const InterfacePtr<IDropDownSelection> selection{color.get()})
                selection->Select(menucolorlist::PositionOf(index), true, false);
        }
        return true;
    }

private:
    /// Space shows or hides the selected rows that may be hidden, as their eyes would.
    bool ToggleSelected()
    {
        const InterfacePtr<ITreeSelectionController> selection(this);
        const auto set = InterfacePtr<IWidgetParent>(this)->QueryParent<IMenuCustomizationDialogData>();
        if (!selection || !set)
            return false;
        // Each row is turned round by itself: with one shown and one hidden entry selected, the
        // first becomes hidden and the second shown. Rows that cannot be hidden are left as they
        // are by ToggleVisibility, but are still reported as changed.
        for (const NodeID& node : selection->GetSelectedItems()) {
            ToggleVisibility(*set, node);
            NodeChanged(node, true);
        }
        return true;
    }

    // The manager and the adapter share the tree's boss, so the adapter is found on this object.
    [[nodiscard]] NodeID GetParentOf(const NodeID& node) const
    {
        const InterfacePtr<ITreeViewHierarchyAdapter> adapter(this);
        return adapter ? adapter->GetParentNode(node) : kInvalidNodeID;
    }
};

/// Puts what the user does in a row into the dialog's copy of the set: the eye shows or hides the entry, the list
/// colours it.
class UICustomizationMenuRowObserver final : public CObserver {
public:
    using CObserver::CObserver;

    // Attaches to the eye for its state and to the colour list for its selection. AutoDetach must
    // name the same widgets and protocols, or an attachment would stay behind.
    void AutoAttach() override
    {
        const InterfacePtr<IPanelControlData> row(this);
        if (!row)
            return;
        if (const auto eye = row->FindWidget(kEyeWidget))
            AttachTo(eye.get(), ITriStateControlData::kIID);
        if (const auto color = row->FindWidget(kColorWidget))
            AttachTo(color.get(), IDropDownStrings::kIID);
    }

    void AutoDetach() override
    {
        const InterfacePtr<IPanelControlData> row(this);
        if (!row)
            return;
        if (const auto eye = row->FindWidget(kEyeWidget))
            DetachFrom(eye.get(), ITriStateControlData::kIID);
        if (const auto color = row->FindWidget(kColorWidget))
            DetachFrom(color.get(), IDropDownStrings::kIID);
    }

    // Finds the entry through the row's node and the set through the parents, then acts by
    // protocol. Any other message returns before the rows are told of a change.
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void*) override
    {
        const InterfacePtr<IWidgetParent> parent(this);
        const auto rowNode = parent ? parent->QueryParent<ITreeRowNode>() : InterfacePtr<ITreeRowNode>{};
        const auto set =
            parent ? parent->QueryParent<IMenuCustomizationDialogData>() : InterfacePtr<IMenuCustomizationDialogData>{};
        if (!rowNode || !set)
            return;
        const NodeID node = rowNode->GetNodeID();
        const auto* menu = node.As<MenuNodeID>();
        if (!menu)
            return;
        if (protocol == ITriStateControlData::kIID) {
            const bool shown = change == kTrueStateMessage;
            // ToggleVisibility flips whatever is stored, so it may run only when the box and the
            // set disagree. A box checked for a hidden entry shows it; a message that repeats what
            // the set already holds would otherwise hide the entry again.
            if (shown == !IsHidden(*set, node))
                return;
            ToggleVisibility(*set, node);
        } else if (protocol == IDropDownStrings::kIID && change == kDropDownSelectionChangedMessage) {
            const InterfacePtr<IDropDownSelection> selection(subject);
            // Positions 0 and 1, and a missing selection, come out as kNoMenuColor. Position 6
            // gives 0, which is blue and is stored as a colour.
            const auto color = menucolorlist::ColorAt(selection ? selection->GetSelected() : 0).value_or(kNoMenuColor);
            menu->IsSubMenu() ? set->SetSubMenuColor(menu->GetRealMenuPath(), color)
                              : set->SetMenuActionColor(menu->GetActionID(), color);
        } else {
            return;
        }
        // The rows below follow a hidden menu.
        if (const auto rows = parent->QueryParent<ITreeViewWidgetMgr>())
            rows->NodeChanged(node, true);
    }
};

} // namespace

namespace {

constexpr ImplementationOf<ITreeViewHierarchyAdapter> kUICustomizationMenuTreeAdapterImpl{91295};
constexpr ImplementationOf<ITreeViewWidgetMgr> kUICustomizationMenuTreeViewWidgetMgrImpl{91296};

} // namespace

REGISTER_IMPLEMENTATION(UICustomizationMenuTreeAdapter, kUICustomizationMenuTreeAdapterImpl);
REGISTER_IMPLEMENTATION(UICustomizationMenuTreeViewWidgetMgr, kUICustomizationMenuTreeViewWidgetMgrImpl);
// The adapter and the manager have to be on one boss, because GetParentOf asks its own object for
// the adapter.
const BossClass kUICustomizationMenuTree{
    kTreeBoss, kTreeWidgetBoss, {kUICustomizationMenuTreeAdapterImpl, kUICustomizationMenuTreeViewWidgetMgrImpl}};
// The class that CreateWidgetForNode gives to a row's top node: a panel with the observer, which
// finds the eye and the colour list through that panel.
const BossClass kUICustomizationMenuTreeRow{
    kMenuTreeRowBoss, kPanelWidgetBoss, {Implementation<UICustomizationMenuRowObserver>(IObserver::kIID)}};
