/*
 * Puts a wrapped panel widget into a floating palette. Create makes the palette, then the content,
 * and sets the visibility callback before the content is installed; Open only places and shows the
 * palette. From then on the callback keeps the panel's observers and window in step with the
 * palette. The wrapper and its node are set together and released together.
 */
#include "plugin/touch/TyTouchPanelView.h"

#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Errors.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/TouchPanelWindow.h"
#include "plugin/touch/TouchPanelWrapper.h"

namespace {

// The wrapper is a panel widget under a class of its own, and the window of the panel's widgets.
const BossClass kTouchPanelWrapper{
    TyTouchPanelView::kTouchPanelWrapperBoss,
    kPanelWidgetBoss,
    {kTouchPanelWindowImpl, kTouchPanelSysWindowImpl, kTouchMenuVerticalOrderImpl, kTouchMenuSideOrderImpl}};

TY_UI_TouchPalette::TouchPaletteCreationParam PaletteParams(const TouchPanelCreationOptions& options)
{
    TY_UI_TouchPalette::TouchPaletteCreationParam params;
    // Each flag has its own bit: flag1 alone gives 2, flag2 alone 4, and both give 6.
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
    // The node leaves its parent before the wrapper that supplied it is released.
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
    // The callback captures this object, so it must not be called once the view is gone.
    lumocore::config::Require(fContainer.get()).SetVisibilityCallback([this](bool visible) {
        OnPaletteVisibilityChanged(visible);
    });
    InstallContent();
    OnCreated();
}

void TyTouchPanelView::CreateContent()
{
    // Content that exists is kept; a second call does not wrap the panel again.
    if (fContentView)
        return;
    TouchPanelWrapper made =
        WrapTouchPanel(options_.locale, ResourceID{options_.viewResource}, PluginID{options_.viewPlugIn});
    // If wrapping fails, both the node and the wrapper stay empty.
    if (!made.wrapper)
        return;
    // Only the size of the frame is kept: one of 200 by 100 at (40, 30) moves to (0, 0).
    made.panel->SetFrame(ZqRect::FromSize({0, 0}, made.frame.Width(), made.frame.Height()));
    lumoui::ui::UI_Node* node = InterfacePtr<IHostedWidgetNode>(made.wrapper.get())->GetNode();
    node->SetNodeId(kWrapperNodeID);
    fContentView = node;
    wrapper_ = std::move(made.wrapper);
}

void TyTouchPanelView::Open(double x, double y, lumocore::IntrusivePtr<lumoui::ui::UI_Node> anchor)
{
    // If the container is not a touch palette, nothing opens.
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
