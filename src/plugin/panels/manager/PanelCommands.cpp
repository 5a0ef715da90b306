// The two commands through which the host destroys or hides a panel. Neither makes a step of its own to undo.

#include "hostlib/commands/Command.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/api/PanelCommandIDs.h"

namespace {

class DestroyPanelCmd final : public Command {
public:
    explicit DestroyPanelCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        const UID panel = GetItemList().At(0);
        if (panel == kInvalidUID)
            return ASSERT_FAIL("DestroyPanelCmd - Invalid panel UID");
        if (const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss))
            manager->DestroyPanel(panel);
    }
};

class HidePanelCmd final : public Command {
public:
    explicit HidePanelCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        const UIDRef panel = GetItemList().GetRef(0);
        if (panel.GetUID() == kInvalidUID)
            return ASSERT_FAIL("HidePanelCmd - Invalid panel UID");
        IDataBase* dataBase = panel.GetDataBase();
        const InterfacePtr<IControlView> view(dataBase ? dataBase->Instantiate(panel.GetUID()).get() : nullptr);
        const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        if (view && manager)
            manager->HidePanelByWidgetID(view->GetWidgetID());
    }
};

inline constexpr ImplementationOf<ICommand> kDestroyPanelCmdImpl{386};
inline constexpr ImplementationOf<ICommand> kHidePanelCmdImpl{465};

REGISTER_IMPLEMENTATION(DestroyPanelCmd, kDestroyPanelCmdImpl);
REGISTER_IMPLEMENTATION(HidePanelCmd, kHidePanelCmdImpl);

const BossClass kDestroyPanelCmd{kDestroyPanelCmdBoss, {kDestroyPanelCmdImpl}};
const BossClass kHidePanelCmd{kHidePanelCmdBoss, {kHidePanelCmdImpl}};

} // namespace
