/*
 * Keeps the size, limits, icon and menu button of a palette in step with the panel it holds. A fit
 * starts from the panel's frame, scales it to pixels, finds the containing palette and then
 * branches on its type, since tab containers, control bars and toolbars take sizes through
 * different library calls. A fit asked for during a layout is posted as a message and comes back
 * through the deferred handler. The icon code shares the stored brightness with the brightness
 * handler, which must update it before icons are loaded again.
 */
#include "plugin/panels/manager/PanelMgr.h"

// Palette sizing, resizability and icons.

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/panels/IPanelMenuData.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IPanelIconProvider.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/hosting/DeferredFit.h"
#include "plugin/panels/hosting/PaletteIcons.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"

#include <cmath>

namespace {

bool IsLayingOut()
{
    return TarnLayoutEngineHint::Depth() > 0;
}

// Gives an empty pointer when the panel has no parent interface or no wrapper above it, so callers
// test the result before use.
InterfacePtr<IPanelWrapperView> WrapperOfPanel(const IControlView& panel)
{
    const InterfacePtr<IWidgetParent> parent(&panel);
    return parent ? parent->QueryParent<IPanelWrapperView>() : InterfacePtr<IPanelWrapperView>{};
}

/// The wrapper hands the palette library the panel's size limits again.
void RefreshSizeConstraints(const IControlView& panel)
{
    const InterfacePtr<IWidgetParent> parent(&panel);
    if (const auto sizer = parent ? parent->QueryParent<ITarnPaletteSizer>() : InterfacePtr<ITarnPaletteSizer>{})
        sizer->UpdateTarnPaletteSizes();
}

void RedrawWrapper(const IControlView& panel)
{
    if (const auto wrapper = WrapperOfPanel(panel))
        wrapper->Invalidate();
}

// Exact float comparison fits here because the requested size is built from whole pixel counts.
bool operator==(const TarnSize& a, const TarnSize& b)
{
    return a.width == b.width && a.height == b.height;
}

bool IsEditionWithBarConstraints()
{
    // The shift drops the low eight bits, so a feature set of 0x0104 gives 0x01 and matches
    // whatever those bits hold.
    const auto product = WLocaleSetting::GetLocale().featureSet >> 8;
    return product == 0x01 || product == 0xFF;
}

// Returns before any library call or redraw when the bar already has the requested size, so
// repeated fits cost only one query.
void FitControlBar(void* bar, const IControlView& panel, bool resizable, TarnSize size)
{
    TarnSize current;
    TARN_CHECKRESULT(TarnControlBarGetSize(bar, &current));
    if (current == size)
        return;
    if (PaletteRefUtils::IsPaletteFloating({PaletteRefType::kControlBar, bar}) && resizable) {
        // The limits are refreshed first because the minimum and maximum read next are handed
        // straight back with the new size; in the other order, outdated limits would be written
        // again.
        RefreshSizeConstraints(panel);
        TarnSize minimum, maximum;
        TARN_CHECKRESULT(TarnControlBarGetMinimumSize(bar, &minimum));
        TARN_CHECKRESULT(TarnControlBarGetMaximumSize(bar, &maximum));
        TARN_CHECKRESULT(TarnControlBarChangeSizes(bar, &minimum, &size, &maximum));
    } else {
        // One size for minimum, preferred and maximum leaves no range to drag in. A docked bar
        // takes this path even when its panel is resizable.
        TARN_CHECKRESULT(TarnControlBarChangeSizes(bar, &size, &size, &size));
    }
    RedrawWrapper(panel);
}

/// The variant whose other side matches the panel takes the panel's size, and becomes the one shown.
void FitToolbar(void* toolbar, std::int32_t width, std::int32_t height)
{
    // Sets the variant's size before switching to it, so the toolbar is not switched to a variant
    // that still has its old length.
    const auto apply = [toolbar](std::int32_t variant, TarnSize size) {
        TARN_CHECKRESULT(TarnToolbarChangeVariantSize(toolbar, variant, &size));
        TARN_CHECKRESULT(TarnToolbarChangeSizeVariant(toolbar, variant));
    };
    // Variants are tried in the order wide, narrow, horizontal, and the first match wins. With a
    // narrow width of 40, a 40 by 300 panel sets that variant to 40 by 300 at scale 1.0 and to 40
    // by 301 at 1.25.
    TarnSize size;
    TARN_CHECKRESULT(TarnToolbarGetVariantSize(toolbar, TarnToolbarSizeVariant_VerticalWide, &size));
    if (size.width == float(width)) {
        apply(TarnToolbarSizeVariant_VerticalWide, {size.width, float(height)});
        return;
    }
    TARN_CHECKRESULT(TarnToolbarGetVariantSize(toolbar, TarnToolbarSizeVariant_VerticalNarrow, &size));
    if (size.width == float(width)) {
        // A narrow bar at a fractional scale loses its last row of pixels to rounding otherwise.
        const float extra = GetViewScaleFactorReal() != 1.0 ? 1.F : 0.F;
        apply(TarnToolbarSizeVariant_VerticalNarrow, {size.width, float(height) + extra});
        return;
    }
    TARN_CHECKRESULT(TarnToolbarGetVariantSize(toolbar, TarnToolbarSizeVariant_Horizontal, &size));
    // The last try compares heights instead of widths. If this fails too, the toolbar keeps its
    // variant and size.
    if (size.height == float(height))
        apply(TarnToolbarSizeVariant_Horizontal, {float(width), size.height});
}

} // namespace

void PanelMgr::SetPanelIcon(WidgetID widget, PluginID iconPlugin, ResourceID iconResource)
{
    auto* entry = EntryAt(FindEntryByWidgetID(widget));
    if (!entry)
        return;
    // Both IDs must be set to replace the stored pair. Otherwise the old pair stays, and the call
    // merely applies the current icon again.
    if (iconPlugin != PluginID{} && iconResource != ResourceID{}) {
        entry->iconPluginID = iconPlugin;
        entry->iconRsrcID = iconResource;
    }
    // A panel whose palette is yet to be made gets its icon with it.
    if (entry->container.control)
        Internal_SetTarnPaletteIcon(entry->container.control, *entry);
}

void PanelMgr::SetPanelResizabilityByWidgetID(WidgetID widget, bool resizable)
{
    const std::int32_t index = FindEntryByWidgetID(widget);
    auto* entry = EntryAt(index);
    if (!entry) {
        ASSERT_FAIL("PanelMgr::SetPanelResizabilityByWidgetID asked to change resizablity of unknown panel");
        return;
    }
    // Stored before the panel is looked up, so the choice is kept for an entry that has no panel
    // yet.
    entry->resizable = resizable;
    IControlView* panel = PanelOfEntry(index);
    if (!panel)
        return;
    if (resizable) {
        RefreshSizeConstraints(*panel);
    } else {
        if (!entry->wrapperWindow) {
            ASSERT_FAIL("PanelMgr::Helper_GetParentTarnControlByWrapperSysParent parameter panelWrapper==nil");
            return;
        }
        void* control = entry->container.control;
        if (control && TarnIsPalette(control)) {
            TarnSize size;
            TARN_CHECKRESULT(TarnPaletteGetSize(control, &size));
            // Passing the current size for all four arguments freezes the palette at the size it
            // has now.
            TARN_CHECKRESULT(TarnPaletteChangeSizes(control, &size, &size, &size, &size));
        } else if (control && TarnIsControlBar(control)) {
            TarnSize size;
            TARN_CHECKRESULT(TarnControlBarGetPreferredSize(control, &size));
            // For these editions the bar's limits come from the panel's sizer through the wrapper,
            // instead of being pinned to the preferred size.
            if (IsEditionWithBarConstraints() && entry->paletteType == PaletteRefType::kControlBar)
                RefreshSizeConstraints(*panel);
            else
                TARN_CHECKRESULT(TarnControlBarChangeSizes(control, &size, &size, &size));
        } else {
            ASSERT_FAIL("Unable to set the resizableness of something which is not a palette or control bar.\n");
            return;
        }
    }
    panel->Invalidate();
}

void PanelMgr::FitPaletteToPanel(IControlView* panel)
{
    if (!panel) {
        ASSERT_FAIL("FitPaletteToPanel can't do anything without a panel");
        return;
    }
    if (IsLayingOut()) {
        // Each request becomes one posted message, so that each is run once after the layout.
        if (const auto counter = DeferredFitCounterOf(*panel))
            counter->SetCount(counter->GetCount() + 1);
        if (const auto wrapper = WrapperOfPanel(*panel))
            PostMessageW(wrapper->GetPlatformWindow(), GetDeferFitPaletteToPanelMessage(), 0,
                         LPARAM(std::uint32_t(panel->GetWidgetID())));
        return;
    }
    const ZqRect frame = panel->GetFrame();
    const std::int32_t width = TruncateZqRealToInt32(frame.Width());
    const std::int32_t height = TruncateZqRealToInt32(frame.Height());
    ASSERT_MSG(width >= 2 && height >= 2, "FitPaletteToPanel: This panel has a size which is too small.");
    // The panel counts in layout units, the palette library in the display's pixels, as the wrapper's frame does.
    const double scale = GetViewScaleFactorReal();
    // Fractions are cut twice, before and after scaling: a width of 201 at scale 1.25 gives 251.25
    // and so 251 pixels.
    const std::int32_t pixelWidth = TruncateZqRealToInt32(width * scale);
    const std::int32_t pixelHeight = TruncateZqRealToInt32(height * scale);

    const PaletteRef container = GetPaletteRefContainingPanel(panel);
    if (!container.IsValid())
        return;
    TarnSize size{float(pixelWidth), float(pixelHeight)};
    const bool resizable = IsPanelResizable(panel->GetWidgetID());
    switch (container.type) {
    case PaletteRefType::kTabPanelContainer:
        if (resizable) {
            // A resizable palette keeps its range: the limits are refreshed first, and then only
            // the preferred size changes. A fixed one gets the same size for all four values
            // below.
            RefreshSizeConstraints(*panel);
            TARN_CHECKRESULT(TarnPaletteChangePreferredSizes(container.control, &size));
        } else {
            TARN_CHECKRESULT(TarnPaletteChangeSizes(container.control, &size, &size, &size, &size));
        }
        break;
    case PaletteRefType::kControlBar:
        FitControlBar(container.control, *panel, resizable, size);
        break;
    case PaletteRefType::kToolbar:
        FitToolbar(container.control, pixelWidth, pixelHeight);
        break;
    default:
        break;
    }
}

// A null panel is ignored without an assertion, unlike in the direct fit, because the panel may
// have gone between the posting of the message and its handling.
void PanelMgr::HandleDeferredFitPaletteToPanel(IControlView* panel)
{
    if (panel)
        RunDeferredFit(*this, *panel);
}

void PanelMgr::FixupPanelOrigin(IControlView* panel, const PaletteRef& destination)
{
    if (!destination.IsValid()) {
        ASSERT_FAIL("PanelMgr::FixupPanelOrigin destination palette parameter is invalid");
        return;
    }
    if (!panel) {
        ASSERT_FAIL("PanelMgr::FixupPanelOrigin panel parameter is invalid");
        return;
    }
    const auto wrapper = WrapperOfPanel(*panel);
    if (!wrapper) {
        ASSERT_FAIL("PanelMgr::FixupPanelOrigin panelWrapperControlView is invalid");
        return;
    }
    ASSERT_MSG(wrapper->GetPlatformWindow(), "PanelMgr::FixupPanelOrigin panelWrapperPlatformView is invalid");
}

// The palette shows its menu button only while the panel names a menu.
void PanelMgr::SetPanelPopupMenuName(IControlView* panel, const ZqString& menuName)
{
    const InterfacePtr<IPanelMenuData> menu(panel);
    if (!menu) {
        ASSERT_FAIL("PanelMgr::SetPanelPopupMenuName: the panel has no menu data");
        return;
    }
    // An unchanged name ends here, which spares the container lookup and the palette call.
    if (menu->GetMenuName() == menuName)
        return;
    menu->SetMenuName(menuName);
    // The name is already stored by now, so a panel outside any valid palette keeps it; only the
    // button update is skipped.
    if (const PaletteRef container = GetPaletteRefContainingPanel(panel); container.IsValid())
        TARN_CHECKRESULT(::TarnPaletteChangeMenu(container.control, nullptr, !menuName.IsEmpty()));
}

// An empty result can mean either an empty name or a panel without menu data; unlike the setter,
// this does not assert on the latter.
ZqString PanelMgr::GetPanelPopupMenuName(IControlView* panel)
{
    const InterfacePtr<IPanelMenuData> menu(panel);
    return menu ? menu->GetMenuName() : ZqString{};
}

// A complete pair of icon IDs takes precedence over the panel's own icon provider. If that
// resource fails to load, the function stops with an assertion and does not fall back to the
// provider.
void PanelMgr::Internal_SetTarnPaletteIcon(void* palette, const PanelEntry& entry)
{
    // A brightness exactly at the threshold counts as dark. The brightness handler uses the same
    // strict comparison, so both agree on which side a value lies.
    const bool dark = !(brightness_ > kBrightnessThreshold);
    if (entry.iconPluginID != PluginID{} && entry.iconRsrcID != ResourceID{}) {
        const auto image = LoadResourceIcon(ToNumber(entry.iconRsrcID), dark, GetViewScaleFactorReal());
        if (!image) {
            ASSERT_FAIL("PanelMgr::Internal_SetTarnPaletteIcon: Failed to find palette icon");
            return;
        }
        SetTarnPaletteIconFromImage(image.get(), palette);
        return;
    }
    if (!entry.instance)
        return;
    const InterfacePtr<IPanelIconProvider> icons(entry.instance);
    if (!icons)
        return;
    const auto image = LoadPaletteIcon(*icons, dark, GetViewScaleFactorReal());
    // A provider without a matching image leaves the palette's present icon alone, with no
    // assertion.
    if (image)
        SetTarnPaletteIconFromImage(image.get(), palette);
}

void PanelMgr::HandleBrightnessChange()
{
    const float brightness = float(CurrentInterfaceBrightness());
    const bool wasLight = brightness_ > kBrightnessThreshold;
    const bool isLight = brightness > kBrightnessThreshold;
    // Icons exist in a light and a dark form only, so a change within one side needs no reload.
    // The stored value then stays that of the last crossing, which is enough because only its side
    // is compared.
    if (wasLight == isLight)
        return;
    // Must come before the loop, since the icon loader reads this member to choose between dark
    // and light; set afterwards, the loop would load the old icons again.
    brightness_ = brightness;
    for (const PanelEntry& entry : entries_) {
        if (entry.paletteType != PaletteRefType::kTabPanelContainer)
            continue;
        if (entry.container.control || entry.instance)
            Internal_SetTarnPaletteIcon(entry.container.control, entry);
    }
}
