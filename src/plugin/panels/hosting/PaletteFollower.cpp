/*
 * Finds the window that shows a panel's content by way of the panel manager, and parents, moves,
 * shows or hides it by what the palette library reports at that moment. FollowPaletteWithWrapper
 * sets a missing title and installs one handler for bounds and visibility events; the handler and
 * the first placement both run PlaceWrapperOverPalette. Nothing is kept between calls, so each
 * placement looks up the wrapper and its window afresh.
 */
#include "plugin/panels/hosting/PaletteFollower.h"

#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IPanelWrapperView.h"
#include "plugin/panels/api/TarnSetup.h"

namespace {

// Goes from the palette to its container, from there to the panel, and up the panel's parents to
// the wrapper. Callers must expect an empty result, as when the palette holds no panel.
InterfacePtr<IPanelWrapperView> WrapperInPalette(void* palette)
{
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    const PaletteRef container = PaletteRefUtils::GetPaletteRefFromTarnPalette(palette);
    IControlView* panel = manager && container.IsValid() ? manager->GetPanelFromPaletteContainer(container) : nullptr;
    const InterfacePtr<IWidgetParent> parent(panel);
    return parent ? parent->QueryParent<IPanelWrapperView>() : InterfacePtr<IPanelWrapperView>{};
}

/// The name that the registry keeps for a panel, which its Window-menu item shows too.
ZqString RegisteredName(IPanelMgr& manager, WidgetID widget)
{
    for (std::int32_t i = 0, count = manager.GetPanelCount(); i < count; ++i) {
        UID panel;
        WidgetID found{};
        ZqString name;
        // Entries that the manager gives no information for are passed over, and the first match
        // wins.
        if (manager.GetNthPanelInfo(i, panel, {.widget = &found, .name = &name}) && found == widget)
            return name;
    }
    return {};
}

/// A panel that does not title itself is shown under its registered name, so that each tab says what it holds.
void TitlePalette(void* palette)
{
    const char16_t* title = nullptr;
    // A title that cannot be read is left alone, just like one that is already set.
    if (TarnPaletteGetTitle(palette, &title) != kTarnNoError || (title && *title))
        return;
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    const PaletteRef container = PaletteRefUtils::GetPaletteRefFromTarnPalette(palette);
    IControlView* panel = manager && container.IsValid() ? manager->GetPanelFromPaletteContainer(container) : nullptr;
    if (!panel)
        return;
    const ZqString name = RegisteredName(*manager, panel->GetWidgetID());
    if (!name.IsEmpty())
        TARN_CHECKRESULT(TarnPaletteChangeTitle(palette, name.GetWideString().c_str()));
}

std::int32_t FollowPalette(TarnHostEventType, void*, void* palette, TarnDictionary)
{
    PlaceWrapperOverPalette(palette);
    return kTarnEventNotHandled; // The library goes on with its own handling.
}

} // namespace

void PlaceWrapperOverPalette(void* palette)
{
    const auto wrapper = palette ? WrapperInPalette(palette) : InterfacePtr<IPanelWrapperView>{};
    const HWND window = wrapper ? wrapper->GetPlatformWindow() : nullptr;
    if (!window)
        return;
    HWND shownIn = nullptr;
    TARN_CHECKRESULT(TarnWidgetGetOSWindowContainer(palette, &shownIn));
    bool visible = false;
    TARN_CHECKRESULT(TarnWidgetGetEffectiveVisibility(palette, &visible));
    // This comes before any reparenting, so a hidden wrapper stays in the window that it was last
    // shown in.
    if (!shownIn || !visible) {
        ShowWindow(window, SW_HIDE);
        return;
    }
    // A palette that floats off or docks again is shown in another window.
    if (GetAncestor(window, GA_PARENT) != shownIn)
        SetParent(window, shownIn);
    TarnIntRect bounds;
    TARN_CHECKRESULT(TarnWidgetGetGlobalBounds(palette, &bounds));
    POINT origin{bounds.x, bounds.y};
    // The palette's bounds are in screen coordinates, but a child window is placed within its
    // parent's client area. A palette at (500, 300) in a window whose client area starts at (480,
    // 250) gives the origin (20, 50).
    ScreenToClient(shownIn, &origin);
    SetWindowPos(window, HWND_TOP, origin.x, origin.y, bounds.width, bounds.height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The bounds are in pixels and the wrapper's size is in layout units: 300 pixels at a scale of
    // 1.5 are 200 units.
    const double scale = wrapper->GetScaleFactor();
    wrapper->Resize({bounds.width / scale, bounds.height / scale}, true);
}

void FollowPaletteWithWrapper(void* palette)
{
    if (!palette)
        return;
    static constexpr TarnHostEventType kKinds[] = {TarnHostEvent_WidgetBoundsChanged,
                                                   TarnHostEvent_WidgetEffectiveVisibilityChanged};
    // The 2 is the number of entries in kKinds, and has to change with them.
    TarnWorkspace_InstallEventHandler(palette, &FollowPalette, 2, kKinds);
    TitlePalette(palette);
    // The events tell of later changes only, so the present position is applied here.
    PlaceWrapperOverPalette(palette);
}
