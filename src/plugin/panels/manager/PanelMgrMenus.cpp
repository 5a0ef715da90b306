/*
 * Ties panels to the application's menus and actions through two components. Panel items share one
 * component stored in the database and known by menuComponentUID_, which the first added item
 * creates and a later restore needs. The palette commands use a separate component, held in
 * paletteCommands_ between registering and unregistering. Without a current application, nothing
 * is added or registered.
 */
#include "hostlib/actions/IActionComponent.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/menus/PaletteActionComponent.h"
#include "plugin/panels/menus/PaletteMgrMenuComponent.h"
#include "plugin/panels/menus/PanelMenuItems.h"

// The Window-menu items and actions of adopted panels.

namespace {

PanelMenuComponent ComponentAt(const UIDRef& component)
{
    // The UIDRef is captured by value, so the function can outlive the caller's argument; the
    // component is looked up at each call, not here.
    return [component] { return InterfacePtr<IActionComponent>(component); };
}

} // namespace

void PanelMgr::Internal_AddPanelMenuItem(const ZqString& name, ActionID action, const ZqString& menuPath,
                                         double position)
{
    // Either one is enough to go on: a panel with a menu path but no name still gets its item.
    if (name.IsEmpty() && menuPath.IsEmpty())
        return;
    PreDirty();
    auto* application = ApplicationMenus::Current();
    if (!application)
        return;
    PanelMenuItems items(*application, createdSubmenus_);
    // With one entry the separator goes in ahead of the item; with two or more, none is added
    // here.
    if (entries_.size() == 1)
        items.AddSeparator();

    IDataBase* dataBase = GetUIDRef(this).GetDataBase();
    if (menuComponentUID_ == kInvalidUID && dataBase) {
        menuComponentUID_ = dataBase->NewUID(kPaletteMgrMenuComponentBoss);
        if (menuComponentUID_ == kInvalidUID)
            ASSERT_FAIL("Failed to create panelmgr menu component");
    }
    items.Add(ComponentAt(UIDRef(dataBase, menuComponentUID_)), name, action, menuPath, position);
}

void PanelMgr::Internal_RestorePanelMenuItems()
{
    auto* application = ApplicationMenus::Current();
    if (!application || entries_.empty() || menuComponentUID_ == kInvalidUID)
        return;
    PanelMenuItems items(*application, createdSubmenus_);
    items.AddSeparator();
    const auto component = ComponentAt(UIDRef(GetUIDRef(this).GetDataBase(), menuComponentUID_));
    // Only the Window-menu item comes back: a panel's other menu is not saved with it.
    for (const PanelEntry& entry : entries_) {
        // Actions still registered are skipped, so their items are not added twice.
        if (!entry.name.IsEmpty() && !application->actions.IsRegistered(entry.actionID))
            items.Add(component, entry.name, entry.actionID, {}, 0);
    }
}

void PanelMgr::Internal_RegisterPaletteCommands()
{
    auto* application = ApplicationMenus::Current();
    if (!application)
        return;
    if (!paletteCommands_)
        paletteCommands_ = CreateObject<IActionComponent>(kPaletteActionComponentBoss);
    if (paletteCommands_)
        PaletteActionComponent::Register(*application, *paletteCommands_);
}

void PanelMgr::Internal_UnregisterPaletteCommands()
{
    if (auto* application = ApplicationMenus::Current())
        PaletteActionComponent::Unregister(*application);
    // Released only after unregistering, since registration was handed a reference to this
    // component.
    paletteCommands_.reset();
}
