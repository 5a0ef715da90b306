#include "plugin/touch/TyTouchStatusBarView.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IViewAdjustmentUtils.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/touch/TouchPanelWindow.h"
#include "plugin/touch/TouchPanelWrapper.h"

namespace {

/// Any depth of the panel's widgets.
constexpr int kAnyDepth = 9999;
/// The wrapper window's show states.
constexpr std::int32_t kShown = 5;
constexpr std::int32_t kHidden = 0;

std::uint32_t CurrentLocale()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    return std::uint32_t(locale.featureSet) << 16 | std::uint16_t(locale.language);
}

} // namespace

TyTouchStatusBarView::~TyTouchStatusBarView()
{
    fSizeChanged.reset();
    if (!PanelWidget())
        ASSERT_FAIL("View not available in ~TyTouchStatusBarView");
    if (fContentView)
        fContentView->RemoveFromParent();
    fContentView = nullptr;
    wrapper_ = {};
}

void TyTouchStatusBarView::GetCreationParams(CreationParams& params)
{
    params.flags = 6;
    params.metric = 1.0f;
    params.name = lumocore::ToUTF16(kName);
    params.title = params.name;
    params.placement = 2;
    params.option = false;
    params.extent = {0, 0};
}

void TyTouchStatusBarView::CreateContent()
{
    TouchPanelWrapper made = WrapTouchPanel(CurrentLocale(), ResourceID{kPanelResource}, PluginID{kPanelPlugIn});
    if (!made.wrapper)
        return;
    made.wrapper->SetWidgetID(WidgetID{0});
    fContentView = InterfacePtr<IHostedWidgetNode>(made.wrapper.get())->GetNode();
    // Until the window lays the bar out, the panel keeps the size that it asks for, which is the bar's thickness.
    fContentView->SetBounds({0, 0, static_cast<float>(made.frame.Width()), static_cast<float>(made.frame.Height())});
    wrapper_ = std::move(made.wrapper);
}

IControlView* TyTouchStatusBarView::PanelWidget() const
{
    return fContentView ? wrapper_.get() : nullptr;
}

void TyTouchStatusBarView::OnCreated()
{
    IControlView* widget = PanelWidget();
    if (!widget)
        return;
    if (const Utils<IViewAdjustmentUtils> adjust; adjust)
        adjust->AdjustLayout(widget);
    if (fContainer)
        fContainer->UpdateLayout();
    // The window gives the bar its width only when it lays itself out, after the bar shows.
    fSizeChanged = std::make_shared<lumoworkspace::sharedui::TouchContentView::SizeChangedFunction>([this] {
        if (fContentView && fContentView->IsVisible())
            LayoutContent();
    });
    if (auto* room = fContainer ? fContainer->GetContentView() : nullptr)
        room->UI_InstallSizeChangedNotifyFunction(fSizeChanged);
    LayoutContent();
}

void TyTouchStatusBarView::LayoutContent()
{
    IControlView* widget = PanelWidget();
    if (!widget)
        return;
    const auto& container = lumocore::config::Require(fContainer.get());
    const auto& room = lumocore::config::Require(container.GetContentView());
    // Before the window lays the bar out there is no room yet, and the panel keeps the size that it asks for.
    if (room.GetBounds().width <= 0 || room.GetBounds().height <= 0)
        return;
    const lumoui::RectF local{0, 0, room.GetBounds().width, room.GetBounds().height};
    fContentView->SetBounds(local);
    // Widgets' frames are in the window's coordinates.
    const lumoui::PointF origin = room.ConvertToRoot({local.x, local.y});
    const ZqRect whole = ZqRect::FromSize({origin.x, origin.y}, local.width, local.height);

    const InterfacePtr<IPanelControlData> panel(widget);
    if (!panel)
        return;
    if (const auto full = panel->FindWidget(WidgetID{kFullWidthWidget}, kAnyDepth))
        full->SetFrame(whole, true);
    if (const auto right = panel->FindWidget(WidgetID{kRightHandWidget}, kAnyDepth)) {
        const InterfacePtr<IHostedWidgetNode> hosted(right.get());
        if (auto* node = hosted ? hosted->GetNode() : nullptr) {
            const lumoui::RectF bounds = node->GetBounds();
            node->SetBounds({local.x + local.width - bounds.width, bounds.y, bounds.width, bounds.height});
        }
    }
}

void TyTouchStatusBarView::Show(bool show)
{
    IControlView* widget = PanelWidget();
    if (!widget)
        return;
    fContentView->SetVisible(show);
    // The panel's observers serve its buttons while the bar shows.
    AttachPanelObservers(widget, show);
    if (const InterfacePtr<IWindow> window(widget); window)
        window->Show(show ? kShown : kHidden, true);
    if (show)
        LayoutContent();
}
