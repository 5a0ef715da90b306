/*
 * Answers questions about where panels and their windows are, and passes changes on to the panel
 * manager, the palette library or the creator of delayed panels. Most operations fetch the panel
 * manager first and give an empty or false answer without one. Finding the window under a screen
 * point takes several steps: the visible hosted windows are gathered by top-level window, the
 * desktop's windows are walked from front to back, and the first one under the point decides the
 * result.
 */
#include "plugin/panels/manager/PrivatePanelMgrUtils.h"

#include "hostlib/base/SysGeometry.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IWindow.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Rects.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/manager/PanelMgr.h"

REGISTER_IMPLEMENTATION(PrivatePanelMgrUtils, kPrivatePanelMgrUtilsImpl);

const AddIn kUtilsPrivatePanelMgrUtils{kUtilsBoss, {kPrivatePanelMgrUtilsImpl}};

namespace {

HWND ApplicationWindow()
{
    const auto frame = FromApplication<IWindow>();
    return frame ? frame->GetSysWindow() : nullptr;
}

// The right and bottom edges are outside: a window from x 0 to 100 contains 99 but not 100. A
// window whose bounds cannot be read contains nothing.
bool Contains(HWND window, POINT point)
{
    RECT bounds{};
    return GetWindowRect(window, &bounds) && PtInRect(&bounds, point);
}

} // namespace

PanelMgr* PrivatePanelMgrUtils::Panels()
{
    // The session's panel manager is always this class; the utilities reach its members that no interface has.
    return static_cast<PanelMgr*>(FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss).get());
}

// Entries are matched by widget ID, not by instance, so the view passed in need not be the one the
// entry holds. The result is also null when the matching entry has no wrapper window yet.
HWND PrivatePanelMgrUtils::GetPanelWrapperSysWindow(const IControlView* panel)
{
    PanelMgr* panels = Panels();
    if (!panels || !panel)
        return nullptr;
    const WidgetID widget = panel->GetWidgetID();
    for (const PanelEntry& entry : panels->GetEntries()) {
        if (entry.widgetID == widget)
            return entry.wrapperWindow;
    }
    return nullptr;
}

std::int32_t PrivatePanelMgrUtils::CanPanelLiveInContainerType(IControlView* panel, PaletteRefType type)
{
    PanelMgr* panels = Panels();
    return panels && panels->CanPanelLiveInContainerType(panel, type) ? 1 : 0;
}

PaletteRef PrivatePanelMgrUtils::TransformPanelIntoNewContainer(PaletteRef& result, IControlView* panel,
                                                                PaletteRefType type)
{
    // Cleared first, so that the caller does not get back an old container when there is no panel
    // manager.
    result = {};
    if (PanelMgr* panels = Panels())
        panels->Internal_TransformPanelIntoNewContainer(result, panel, type);
    return result;
}

void PrivatePanelMgrUtils::PerformLayout()
{
    TARN_CHECKRESULT(TarnWorkspacePerformLayout());
}

bool PrivatePanelMgrUtils::IsTarnWindow(HWND window)
{
    if (!window) {
        ASSERT_FAIL("PrivatePanelMgrUtilsImpl::IsTarnWindow called with nil");
        return false;
    }
    // The frame is accepted before the library is asked, so its answer does not depend on
    // belonging to a window group.
    if (window == ApplicationWindow())
        return true;
    // Every window of the display belongs to this process; the library knows which of them are its own.
    TarnControlRef group = nullptr;
    // Only success matters here; the group itself is dropped.
    return TarnWindowGetGroup(window, &group) == kTarnNoError;
}

// Adds one entry for each visible panel in a visible palette, keyed by the top-level window around
// its wrapper. Panels docked in the same frame share a key, so three of them give three entries
// under the frame's window. The map is not cleared first, so a caller that wants just the current
// state passes an empty one.
void PrivatePanelMgrUtils::BuildTarnHostedWindowMMap(HostedWindowMMap* map)
{
    if (!map) {
        ASSERT_FAIL("PrivatePanelMgrUtilsImpl::BuildTarnHostedWindowMMap bogus hostedWindowMMap param.");
        return;
    }
    PanelMgr* panels = Panels();
    if (!panels)
        return;
    IDataBase* dataBase = GetUIDRef(panels).GetDataBase();
    for (const PanelEntry& entry : panels->GetEntries()) {
        if (!entry.instance || !entry.instance->IsVisible())
            continue;
        const PaletteRef container = panels->GetPaletteRefContainingPanel(entry.instance.get());
        if (!container.IsValid() || !PaletteRefUtils::IsPaletteVisible(container))
            continue;
        const InterfacePtr<IWindow> window(UIDRef(dataBase, entry.wrapperUID));
        if (!window)
            continue;
        // For a wrapper placed as a child this climbs to the frame or floating window that shows
        // it, which is the kind of window that QueryWindowAtPoint meets in its walk.
        const HWND root = entry.wrapperWindow ? GetAncestor(entry.wrapperWindow, GA_ROOT) : nullptr;
        if (!root) {
            ASSERT_FAIL("Root Window for Panel not found.");
            continue;
        }
        // The map owns nothing; the wrapper's boss keeps the window alive.
        map->emplace(root, window.get());
    }
}

// The window's own visibility and bounds are tested again, because the map only tells which
// top-level window it belongs to. If several match, the first in the range wins.
IWindow* PrivatePanelMgrUtils::HostedWindowAt(const HostedWindowMMap& map, HWND root, POINT point)
{
    const auto [first, end] = map.equal_range(root);
    for (auto hosted = first; hosted != end; ++hosted) {
        const HWND window = hosted->second->GetSysWindow();
        if (window && IsWindowVisible(window) && Contains(window, point))
            return hosted->second;
    }
    return nullptr;
}

// Only the frontmost visible window under the point counts; nothing behind it is searched. For a
// point over a docked panel that window is the frame: it passes IsTarnWindow, the map lists the
// panel's wrapper under it, and the hosted window is returned whatever includeAppFrame says.
InterfacePtr<IWindow> PrivatePanelMgrUtils::QueryWindowAtPoint(ZqPoint screenPoint, bool includeAppFrame, bool)
{
    HostedWindowMMap map;
    BuildTarnHostedWindowMMap(&map);
    const POINT point{static_cast<LONG>(screenPoint.x), static_cast<LONG>(screenPoint.y)};
    // Top-level windows come in z-order, front to back, so the first hit is the one the user sees.
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (!IsWindowVisible(window) || !Contains(window, point))
            continue;
        if (!IsTarnWindow(window))
            return {}; // no host window of ours stands in front there
        // Asked before the frame test, since docked panels have the frame as their root and would
        // otherwise be reported as the frame. The map holds plain pointers, hence the added
        // reference.
        if (IWindow* hosted = HostedWindowAt(map, window, point))
            return InterfacePtr<IWindow>::Retain(hosted);
        if (window == ApplicationWindow())
            return includeAppFrame ? FromApplication<IWindow>() : InterfacePtr<IWindow>{};
        return {};
    }
    return {};
}

// False does not mean floating: a panel without a valid container is not docked either.
bool PrivatePanelMgrUtils::IsPanelDocked(IControlView* panel)
{
    PanelMgr* panels = Panels();
    if (!panels)
        return false;
    const PaletteRef container = panels->GetPaletteRefContainingPanel(panel);
    return container.IsValid() && !PaletteRefUtils::IsPaletteFloating(container);
}

// Without a valid container `size` stays as it was; for a palette with no width or height it is
// reset. Both cases return false.
bool PrivatePanelMgrUtils::GetPaletteSize(IControlView* panel, ZqPoint& size)
{
    PanelMgr* panels = Panels();
    const PaletteRef container = panels ? panels->GetPaletteRefContainingPanel(panel) : PaletteRef{};
    if (!container.IsValid())
        return false;
    TarnSize palette{};
    TARN_CHECKRESULT(TarnPaletteGetSize(container.control, &palette));
    if (palette.width > 0 && palette.height > 0) {
        size = {ZqReal(static_cast<std::int32_t>(palette.width)), ZqReal(static_cast<std::int32_t>(palette.height))};
        return true;
    }
    size = {};
    return false;
}

void PrivatePanelMgrUtils::UpdateLastTargetDisplay()
{
    PreDirty();
    float left = 0, top = 0, width = 0, height = 0;
    TARN_CHECKRESULT(TarnGetLastTargetDisplay(&left, &top, &width, &height));
    // The library gives an origin and a size, while RECT needs edges: left 1920, top 0, width 2560
    // and height 1440 become the rectangle 1920, 0, 4480, 1440.
    const auto l = static_cast<std::int32_t>(left), t = static_cast<std::int32_t>(top);
    const RECT display{l, t, l + static_cast<std::int32_t>(width), t + static_cast<std::int32_t>(height)};
    if (PanelMgr* panels = Panels())
        panels->SetLastTargetDisplay(ToZqRect(display));
}

void PrivatePanelMgrUtils::RemoveControlEventHandlers(void* control)
{
    if (PanelMgr* panels = Panels())
        panels->RemoveControlEventHandlers(control);
}

// This and the two calls below go to the same creator, which has to outlive a single call because
// it remembers the panel being made.
bool PrivatePanelMgrUtils::CreateDelayedPanel(WidgetID widget)
{
    return delayed_.CreateDelayedPanel(widget);
}

bool PrivatePanelMgrUtils::CreateDelayedPanelForLeafControl(void* leaf)
{
    return delayed_.CreateDelayedPanelForLeafControl(leaf);
}

std::int32_t PrivatePanelMgrUtils::CreateDelayedPanels(const IdleInterruption& shouldStop)
{
    return delayed_.CreateDelayedPanels(shouldStop);
}
