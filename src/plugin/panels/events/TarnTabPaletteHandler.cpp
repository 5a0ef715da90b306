// The handler of tab palettes: minimizing, switching layout, the library's size negotiation answered from the
// panel's own constraints, the palette's menus, drops, and panels made late.

#include "plugin/panels/api/TarnPaletteHandlers.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/PopupMenuNode.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/panels/IPanelDetailLevel.h"
#include "hostlib/widgets/panels/IPanelMenuData.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IDelayedPanelCreationData.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "plugin/panels/events/EventArguments.h"

#include <cmath>

using namespace tarn_events;

namespace {

constexpr double kTolerance = 1e-8;
constexpr double kSmallest = 10.00000001;
constexpr double kLargest = 9999.99999999;
/// Panels in this band of widget ids take no drops on their palettes.
constexpr std::uint32_t kFirstRefusingDrops = 0x10164;
constexpr std::uint32_t kLastRefusingDrops = 0x101FF;

struct MissingPanelReport {
    TarnHostEventType kind;
    const char* text;
};

constexpr MissingPanelReport kMissingPanel[] = {
    {TarnHostEvent_PaletteMinimizedChanged,
     "TarnTabPalette_HandlerProc:TarnHostEvent_PaletteMinimizedChanged can't find Tez panel."},
    {TarnHostEvent_PaletteSwitchLayout,
     "TarnTabPalette_HandlerProc:TarnHostEvent_PaletteSwitchLayout can't find Tez panel."},
    {TarnHostEvent_PaletteGetNormalizedSize,
     "TarnTabPalette_HandlerProc:TarnHostEvent_PaletteGetNormalizedSize can't find Tez panel."},
    {TarnHostEvent_PaletteGetNextNormalizedSize,
     "TarnTabPalette_HandlerProc:TarnHostEvent_PaletteGetNextNormalizedSize can't find Tez panel."},
    {TarnHostEvent_PaletteShowFlyoutMenu,
     "TarnTabPalette_HandlerProc:TarnHostEvent_PaletteShowFlyoutMenu can't find Tez panel."},
    {TarnHostEvent_WidgetShowMenu, "TarnTabPalette_HandlerProc:TarnHostEvent_WidgetShowMenu can't find Tez panel."},
    {TarnHostEvent_PaletteWouldAcceptDrop,
     "TarnTabPalette_HandlerProc:TarnHostEvent_PaletteWouldAcceptDrop can't find Tez panel."},
};

/// What one event of a palette needs: the palette, its reference and the panel manager.
struct PaletteEvent {
    TarnHostEventType kind;
    void* palette;
    PaletteRef container;
    InterfacePtr<IPanelMgr> manager;
    TarnDictionary arguments;

    /// The palette's panel; a missing one is reported with the event's own text.
    [[nodiscard]] IControlView* Panel() const
    {
        IControlView* panel = manager ? PanelIn(*manager, container) : nullptr;
        if (!panel)
            for (const MissingPanelReport& report : kMissingPanel)
                if (report.kind == kind)
                    ASSERT_FAIL(report.text);
        return panel;
    }

    [[nodiscard]] bool IsDelayed() const
    {
        const InterfacePtr<IDelayedPanelCreationData> delayed(manager.get());
        return delayed && delayed->IsDelayedLeafControl(palette);
    }
};

bool IsAltKeyPressed()
{
    return GetKeyState(VK_MENU) < 0;
}

void OnMinimizedChanged(const PaletteEvent& event)
{
    bool minimized = false;
    TARN_CHECKRESULT(TarnPaletteGetIsMinimized(event.palette, &minimized));
    // A panel still waiting to be made is shown when it is made.
    if (event.IsDelayed())
        return;
    if (IControlView* panel = event.Panel())
        panel->Show(!minimized);
}

void OnSwitchLayout(const PaletteEvent& event)
{
    std::int32_t state = 0;
    bool minimized = false;
    TARN_CHECKRESULT(TarnPaletteGetCurrentState(event.palette, &state));
    TARN_CHECKRESULT(TarnPaletteGetIsMinimized(event.palette, &minimized));
    IControlView* panel = event.Panel();
    if (!panel || minimized)
        return;
    if (const InterfacePtr<IPanelDetailLevel> levels{panel}; levels && levels->GetDetailLevelCount() > 1)
        levels->StepDetailLevel();
}

/// The library asks in the display's pixels and the panel answers in layout units: the size goes to the panel and
/// back through the scale.
ZqPoint Constrained(const IControlView& panel, ZqPoint size)
{
    const double scale = ViewScale();
    const ZqPoint constrained = panel.ConstrainDimensions({size.x / scale, size.y / scale});
    return {constrained.x * scale, constrained.y * scale};
}

void OnGetNormalizedSize(const PaletteEvent& event)
{
    const TarnSize requested =
        Get<TarnSize>(event.arguments, TarnEventParam_Size, TarnDataTypeID_Size).value_or(TarnSize{});
    TarnSize answer = requested;
    if (!event.IsDelayed()) {
        IControlView* panel = event.Panel();
        if (!panel)
            return;
        const ZqPoint size = Constrained(*panel, {requested.width, requested.height});
        answer = {static_cast<float>(size.x), static_cast<float>(size.y)};
    }
    // The size events always answer, even for a panel still waiting to be made.
    Put(event.arguments, TarnEventParam_Size, TarnDataTypeID_Size, answer);
}

/// The size the panel's content asks for, within its own limits, in the library's pixels; a panel not made yet, or
/// one without content to ask, leaves the question unanswered.
bool OnGetWantedSize(const PaletteEvent& event)
{
    if (event.IsDelayed())
        return false;
    IControlView* panel = event.Panel();
    const InterfacePtr<IHostedWidgetNode> hosted(panel);
    const auto* node = hosted ? hosted->GetNode() : nullptr;
    if (!node)
        return false;
    const auto wanted = lumoui::controls::PreferredSizeOf(*node);
    if (!(wanted.width > 0) || !(wanted.height > 0))
        return false;
    const ZqPoint size =
        Constrained(*panel, {std::ceil(wanted.width) * ViewScale(), std::ceil(wanted.height) * ViewScale()});
    Put(event.arguments, TarnEventParam_Size, TarnDataTypeID_Size,
        TarnSize{static_cast<float>(size.x), static_cast<float>(size.y)});
    return true;
}

void OnGetNextNormalizedSize(const PaletteEvent& event)
{
    const TarnSize requested =
        Get<TarnSize>(event.arguments, TarnEventParam_Size, TarnDataTypeID_Size).value_or(TarnSize{});
    const bool vertical =
        Get<bool>(event.arguments, TarnEventParam_VerticalDimension, TarnDataTypeID_Boolean).value_or(false);
    const bool grow = Get<bool>(event.arguments, TarnEventParam_GrowSize, TarnDataTypeID_Boolean).value_or(true);
    IControlView* panel = event.Panel();
    if (!panel)
        return;
    ZqPoint request{requested.width, requested.height};
    const ZqPoint first = Constrained(*panel, request);
    ZqPoint last = first;
    const double step = grow ? 1 : -1;
    double& along = vertical ? request.y : request.x;
    const auto axis = [vertical](ZqPoint size) { return vertical ? size.y : size.x; };
    // Step the request one unit at a time until the panel takes another size along the dominant axis.
    while (along > kSmallest && along < kLargest && std::abs(axis(last) - axis(first)) < kTolerance) {
        along += step;
        last = Constrained(*panel, request);
    }
    Put(event.arguments, TarnEventParam_Size, TarnDataTypeID_Size,
        TarnSize{static_cast<float>(last.x), static_cast<float>(last.y)});
}

void OnWouldAcceptDrop(const PaletteEvent& event)
{
    (void)DirectObject(event.arguments);
    IControlView* panel = event.Panel();
    if (!panel)
        return;
    const auto widget = static_cast<std::uint32_t>(panel->GetWidgetID());
    const bool accept = widget < kFirstRefusingDrops || widget > kLastRefusingDrops;
    (void)Get<void*>(event.arguments, TarnEventParam_DragDataRef, TarnDataTypeID_DragData);
    Put(event.arguments, TarnEventParam_Result, TarnDataTypeID_Boolean, accept);
}

void OnDelayedShow(const PaletteEvent& event)
{
    if (const InterfacePtr<IPrivatePanelMgrUtils> utilities{event.manager.get()})
        utilities->CreateDelayedPanelForLeafControl(event.palette);
}

/// The host of the top-level window that shows the panel, in which its menu opens: the frame for a docked palette,
/// its own window for a floating one. A menu owned by the palette's inner window would go as the palette is laid out.
lumoui::ui::UI_WindowHost* MenuHostFor(IControlView& panel)
{
    const InterfacePtr<IHostedWidgetNode> hosted(&panel);
    const auto* node = hosted ? hosted->GetNode() : nullptr;
    const auto* root = node ? node->GetRootNode() : nullptr;
    const auto* shown = root ? lumoui::ui::UI_WindowHost::FromRoot(*root) : nullptr;
    HWND window = shown ? GetAncestor(shown->GetWindow(), GA_ROOT) : nullptr;
    if (!window || !IsWindow(window))
        return nullptr;
    return lumoui::ui::UI_WindowHost::FromWindow(window);
}

} // namespace

void ShowPanelFlyoutMenu(IControlView* panelView, TarnDictionary arguments)
{
    if (!panelView)
        return;
    const TarnPoint origin =
        Get<TarnPoint>(arguments, TarnEventParam_MouseLocation, TarnDataTypeID_Point).value_or(TarnPoint{});
    const TarnRect exclusion =
        Get<TarnRect>(arguments, TarnEventParam_Bounds, TarnDataTypeID_Rect).value_or(TarnRect{});
    ZqString name;
    if (const InterfacePtr<IPanelMenuData> menu{panelView})
        name = menu->GetMenuName();
    if (name.IsEmpty())
        if (const auto manager = Manager())
            name = manager->GetPanelPopupMenuName(panelView);
    if (name.IsEmpty())
        return;
    // The library gives the origin and the rectangle in the screen's pixels, already scaled by the view scale; only
    // whole numbers are taken.
    const auto whole = [](float value) { return static_cast<float>(std::trunc(value)); };
    ApplicationMenus* menus = ApplicationMenus::Current();
    lumoui::ui::UI_WindowHost* host = MenuHostFor(*panelView);
    if (!menus || !host || !host->GetWindow())
        return;
    POINT client{0, 0};
    ClientToScreen(host->GetWindow(), &client);
    const float rootScale = host->GetRoot().GetScale();
    const auto local = [&](float x, float y) {
        return lumoui::PointF{(whole(x) - static_cast<float>(client.x)) / rootScale,
                              (whole(y) - static_cast<float>(client.y)) / rootScale};
    };
    const lumoui::PointF at = local(origin.x, origin.y);
    const lumoui::PointF corner = local(exclusion.left, exclusion.top);
    const lumoui::RectF avoid{corner.x, corner.y, whole(exclusion.width) / rootScale,
                              whole(exclusion.height) / rootScale};
    static lumoui::IntrusivePtr<PopupMenuNode> open;
    if (open)
        open->Close();
    open = PopupMenuNode::OpenAvoiding(host->GetRoot(), menus->menus, name.GetUTF8String(), at, avoid,
                                       [](PopupMenuNode::Exit) { open = nullptr; });
}

std::int32_t TarnTabPalette_HandlerProc(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    void* palette = DirectObject(arguments);
    const PaletteEvent event{kind, palette, PaletteRefUtils::GetPaletteRefFromTarnPalette(palette), Manager(),
                             arguments};
    if (kind == TarnHostEvent_PaletteMinimizedChanged) {
        OnMinimizedChanged(event);
    } else if (kind == TarnHostEvent_PaletteSwitchLayout) {
        OnSwitchLayout(event);
    } else if (kind == TarnHostEvent_PaletteGetNormalizedSize) {
        OnGetNormalizedSize(event);
    } else if (kind == TarnHostEvent_PaletteGetNextNormalizedSize) {
        OnGetNextNormalizedSize(event);
    } else if (kind == TarnHostEvent_PaletteGetWantedSize) {
        return OnGetWantedSize(event) ? kTarnEventHandled : kTarnEventNotHandled;
    } else if (kind == TarnHostEvent_PaletteShowFlyoutMenu) {
        if (IControlView* panel = event.Panel())
            ShowPanelFlyoutMenu(panel, arguments);
        return kTarnEventHandled;
    } else if (kind == TarnHostEvent_WidgetShowMenu) {
        // The palette's context menu is the panel's own only while Alt is held; otherwise the library's.
        IControlView* panel = event.Panel();
        if (!panel || !IsAltKeyPressed())
            return kTarnEventNotHandled;
        ShowPanelFlyoutMenu(panel, arguments);
        return kTarnEventHandled;
    } else if (kind == TarnHostEvent_PaletteWouldAcceptDrop) {
        OnWouldAcceptDrop(event);
        return kTarnEventHandled;
    } else if (kind == TarnHostEvent_PaletteWillBeShown) {
        return kTarnEventHandled;
    } else if (kind == TarnHostEvent_PaletteDelayedShowIfNeeded) {
        OnDelayedShow(event);
    }
    return kTarnEventNotHandled;
}
