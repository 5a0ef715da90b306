#include "hostlib/actions/IActionComponent.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/menus/PaletteMgrMenuComponent.h"
#include "plugin/panels/menus/PanelMenuItems.h"

// The Window-menu items and actions of adopted panels.

void PanelMgr::Internal_AddPanelMenuItem(const ZqString& name, ActionID action, const ZqString& menuPath,
                                         double position)
{
    if (name.IsEmpty() && menuPath.IsEmpty())
        return;
    PreDirty();
    auto* application = ApplicationMenus::Current();
    if (!application)
        return;
    PanelMenuItems items(*application, createdSubmenus_);
    if (entries_.size() == 1)
        items.AddSeparator();

    IDataBase* dataBase = GetUIDRef(this).GetDataBase();
    if (menuComponentUID_ == kInvalidUID && dataBase) {
        menuComponentUID_ = dataBase->NewUID(kPaletteMgrMenuComponentBoss);
        if (menuComponentUID_ == kInvalidUID)
            ASSERT_FAIL("Failed to create panelmgr menu component");
    }
    const UIDRef component(dataBase, menuComponentUID_);
    items.Add([component] { return InterfacePtr<IActionComponent>(component); }, name, action, menuPath, position);
}
