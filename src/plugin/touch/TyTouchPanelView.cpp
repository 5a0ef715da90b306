#include "plugin/touch/TyTouchPanelView.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/ui/UI_SubView.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/TouchPanelWindow.h"

namespace {

// The wrapper is a panel widget under a class of its own, and the window of the panel's widgets.
const BossClass kTouchPanelWrapper{TyTouchPanelView::kTouchPanelWrapperBoss,
                                   kPanelWidgetBoss,
                                   {kTouchPanelWindowImpl, kTouchMenuVerticalOrderImpl, kTouchMenuSideOrderImpl}};

TY_UI_TouchPalette::TouchPaletteCreationParam PaletteParams(const TouchPanelCreationOptions& options)
{
    TY_UI_TouchPalette::TouchPaletteCreationParam params;
    params.flags = static_cast<std::uint8_t>((options.flag1 ? 2 : 0) | (options.flag2 ? 4 : 0));
    params.metric = options.metric;
    params.name = options.name.GetWideString();
    params.title = options.title.GetWideString();
    params.placement = static_cast<std::int32_t>(options.kind);
    params.option = true;
    params.extent = {options.width, options.height};
    params.switchOn = options.switchValue != 0;
    return params;
}

} // namespace

TyTouchPanelView::TyTouchPanelView(const TouchPanelCreationOptions& options)
    : options_(options)
{
}

TyTouchPanelView::~TyTouchPanelView()
{
    if (fContentView && !wrapper_)
        ASSERT_FAIL("The touch panel's content has no widget.");
    if (fContentView)
        fContentView->RemoveFromParent();
    fContentView = nullptr;
    wrapper_ = {};
}

void TyTouchPanelView::Create(IZqUnknown* a, IZqUnknown* b, IZqUnknown* c)
{
    PrepareCreate(a, b, c);
    fContainer = CreateTouchPalette(PaletteParams(options_));
    CreateContent();
    lumocore::config::Require(fContainer.get()).SetVisibilityCallback([this](bool visible) {
        OnPaletteVisibilityChanged(visible);
    });
    InstallContent();
    OnCreated();
}

void TyTouchPanelView::CreateContent()
{
    if (fContentView)
        return;
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    const InterfacePtr<IControlView> view =
        panels ? panels->CreateControlView(options_.locale, ResourceID{options_.viewResource},
                                           PluginID{options_.viewPlugIn})
               : InterfacePtr<IControlView>{};
    if (!view) {
        // The panel manager reports a view that it cannot make itself.
        if (!panels)
            ASSERT_FAIL("Cannot create the appropriate control view.");
        return;
    }
    view->DoPostCreate();
    const ZqRect frame = view->GetFrame();

    IDataBase* dataBase = GetDataBase(panels.get());
    InterfacePtr<IControlView> wrapper =
        dataBase ? InterfacePtr<IControlView>(dataBase->Instantiate(dataBase->NewUID(kTouchPanelWrapperBoss)).get())
                 : CreateObject<IControlView>(kTouchPanelWrapperBoss);
    const InterfacePtr<IHostedWidgetNode> hosted(wrapper.get());
    const InterfacePtr<IPanelControlData> children(wrapper.get());
    if (!wrapper || !hosted || !children) {
        ASSERT_FAIL("Cannot create the appropriate control view.");
        return;
    }
    if (!hosted->GetNode())
        hosted->SetNode(lumocore::MakeRef<lumoui::ui::UI_SubView>());
    wrapper->SetFrame(ZqRect::FromSize({0, 0}, frame.Width(), frame.Height()));
    view->SetFrame(ZqRect::FromSize({0, 0}, frame.Width(), frame.Height()));
    children->AddWidget(view);
    wrapper->Enable();
    wrapper->Show();

    lumoui::ui::UI_Node* node = hosted->GetNode();
    node->SetNodeId(kWrapperNodeID);
    fContentView = node;
    wrapper_ = std::move(wrapper);
}

void TyTouchPanelView::Open(double x, double y, lumocore::IntrusivePtr<lumoui::ui::UI_Node> anchor)
{
    if (auto* palette = dynamic_cast<TY_UI_TouchPalette*>(fContainer.get())) {
        palette->SetPosition({static_cast<float>(x), static_cast<float>(y)}, true);
        palette->ShowAnchored(anchor.get(), true);
    }
    anchor = nullptr;
}

lumocore::IntrusivePtr<lumoui::ui::UI_Node> TyTouchPanelView::GetPanelSubViewAdapter() const
{
    return nullptr;
}

void TyTouchPanelView::OnPaletteVisibilityChanged(bool visible)
{
    // The panel's observers follow what they show while it shows.
    AttachPanelObservers(wrapper_.get(), visible);
    // The window learns the show state (SW_SHOW or SW_HIDE) without being shown or hidden by it: the palette does that.
    const InterfacePtr<IWindow> window(wrapper_.get());
    if (window)
        window->Show(visible ? 5 : 0, false);
}
