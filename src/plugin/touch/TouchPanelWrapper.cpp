/*
 * Builds the panel first and its holder second, and hands both back only when every step has
 * worked. The panel's frame is read after its post-creation step and then sizes the wrapper, so
 * the order of the steps matters. Each failure gives an empty result, so a caller can tell success
 * by testing either view.
 */
#include "plugin/touch/TouchPanelWrapper.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetThemes.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/lumo/ui/UI_SubView.h"
#include "plugin/touch/TyTouchPanelView.h"

TouchPanelWrapper WrapTouchPanel(std::uint32_t locale, ResourceID resource, PluginID plugIn)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    InterfacePtr<IControlView> panel =
        panels ? panels->CreateControlView(locale, resource, plugIn) : InterfacePtr<IControlView>{};
    if (!panel) {
        // The panel manager reports a view that it cannot make itself.
        if (!panels)
            ASSERT_FAIL("Cannot create the appropriate control view.");
        return {};
    }
    // A panel in the touch workspace lies on its container's ground.
    lm_utils::SetThemeForView(panel.get(), lumoui::theme::kTouchPanelTheme);
    panel->DoPostCreate();
    const ZqRect frame = panel->GetFrame();

    // With a database behind the panel manager, the wrapper becomes an object there under a new
    // UID; otherwise it is created without one.
    IDataBase* dataBase = GetDataBase(panels.get());
    InterfacePtr<IControlView> wrapper =
        dataBase ? InterfacePtr<IControlView>(
            dataBase->Instantiate(dataBase->NewUID(TyTouchPanelView::kTouchPanelWrapperBoss)).get())
                 : CreateObject<IControlView>(TyTouchPanelView::kTouchPanelWrapperBoss);
    const InterfacePtr<IHostedWidgetNode> hosted(wrapper.get());
    const InterfacePtr<IPanelControlData> children(wrapper.get());
    if (!wrapper || !hosted || !children) {
        ASSERT_FAIL("Cannot create the appropriate control view.");
        return {};
    }
    // A node that the wrapper already has is kept.
    if (!hosted->GetNode())
        hosted->SetNode(lumocore::MakeRef<lumoui::ui::UI_SubView>());
    // Only the size is taken over: a panel frame from (10, 20) to (210, 120) gives a wrapper at
    // (0, 0), 200 wide and 100 high. The panel's own position survives in the returned frame.
    wrapper->SetFrame(ZqRect::FromSize({0, 0}, frame.Width(), frame.Height()));
    // The wrapper widens with whatever holds it, and keeps its top and height.
    wrapper->SetFrameBinding(kWrapperBinding);
    children->AddWidget(panel, -1);
    wrapper->Enable(true, true);
    wrapper->Show(true);
    return {std::move(panel), std::move(wrapper), frame};
}
