#include "plugin/utilities/panel_utilities/PaletteUtils.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IPanelMgr.h"
#include "hostlib/widgets/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

namespace {

InterfacePtr<IPanelMgr> Panels()
{
    return FromSingleton<IPanelMgr>(kPanelMgrBoss);
}

/// The group that holds the palette of the panel, or none.
PaletteRef GroupOf(IPanelMgr& panels, const IControlView* panel)
{
    const PaletteRef palette = panels.GetPaletteRefContainingPanel(panel);
    return palette.IsValid() ? PaletteRefUtils::GetParentOfPalette(palette) : PaletteRef{};
}

} // namespace

void PaletteUtils::ShowHidePalettes(bool all)
{
    PaletteRefUtils::ShowHidePalettes(all ? PaletteRefUtils::ShowHideLevel::kAll
                                          : PaletteRefUtils::ShowHideLevel::kAllButToolbars);
}

void PaletteUtils::InvalidateAllPalettes()
{
    TARN_CHECKRESULT(::TarnWorkspaceInvalidateUI());
}

void PaletteUtils::ResetPalettes(std::int32_t mode)
{
    if (const auto panels = Panels()) {
        if (mode == kKeepReferenceGroup)
            HideOutsideReferenceGroup(*panels);
        else if (mode == kDefaultWorkspace && !LoadDefaultWorkspace(*panels))
            return;
    }
    if (const Utils<IPrivatePanelMgrUtils> utilities; utilities)
        utilities->PerformLayout();
}

bool PaletteUtils::IsPanelShownByAction(const ActionID& action)
{
    const auto panels = Panels();
    return panels && panels->IsPanelShown(action);
}

void PaletteUtils::HidePanelByAction(ActionID action)
{
    if (const auto panels = Panels())
        panels->HidePanelByActionID(action);
}

void PaletteUtils::ShowPanelByAction(ActionID action, bool activate)
{
    if (const auto panels = Panels())
        panels->ShowPanel(action, activate);
}

void PaletteUtils::HideOutsideReferenceGroup(IPanelMgr& panels)
{
    const InterfacePtr<IPrivatePanelMgr> registry(&panels);
    const PaletteRef kept = GroupOf(panels, panels.GetPanelFromActionID(kReferencePanelAction));
    IDataBase* dataBase = GetDataBase(&panels);
    if (!registry || !dataBase)
        return;
    for (std::int32_t i = panels.GetPanelCount() - 1; i >= 0; --i) {
        UID uid = kInvalidUID;
        WidgetID widget{};
        if (!panels.GetNthPanelInfo(i, uid, {.widget = &widget}) || !registry->IsPanelInstantiated(widget))
            continue;
        const InterfacePtr<IControlView> panel(dataBase->Instantiate(uid).get());
        if (!panel)
            continue;
        const PaletteRef palette = panels.GetPaletteRefContainingPanel(panel.get());
        if (palette.IsValid() && PaletteRefUtils::GetParentOfPalette(palette) != kept)
            PaletteRefUtils::ShowHidePalette(palette, false);
    }
}

bool PaletteUtils::LoadDefaultWorkspace(IPanelMgr& panels)
{
    const InterfacePtr<IPaletteWorkspace> workspace(&panels);
    if (workspace && workspace->LoadStartupWorkspace(true))
        return true;
    ASSERT_FAIL("Error loading default workspace.");
    return false;
}

REGISTER_IMPLEMENTATION(PaletteUtils, kPaletteUtilsImpl);

namespace {

const AddIn kUtilsPalettes{kUtilsBoss, {kPaletteUtilsImpl}};

} // namespace
