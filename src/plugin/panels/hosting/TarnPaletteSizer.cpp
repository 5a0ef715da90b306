#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IPaletteNeverShownFlag.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"
#include "plugin/panels/manager/PanelMgr.h"

#include <cmath>

namespace {

constexpr ZqPoint kSmallest{15, 15};
constexpr ZqPoint kLargest{32000, 32000};

/// The panel that a wrapper's boss carries: its first child.
InterfacePtr<IControlView> PanelOf(const IZqUnknown* wrapper)
{
    const InterfacePtr<IPanelControlData> children(wrapper);
    return children ? children->GetWidget(0) : InterfacePtr<IControlView>{};
}

PaletteRef PaletteOf(const IControlView* panel)
{
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    return manager && panel ? manager->GetPaletteRefContainingPanel(panel) : PaletteRef{};
}

/// The dimensions nearest to `wanted` that the panel can take: any for a resizable panel, its own for a fixed one.
ZqPoint ConstrainDimensions(const IControlView& panel, ZqPoint wanted)
{
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (manager && manager->IsPanelResizable(panel.GetWidgetID()))
        return wanted;
    return panel.GetFrame().Dimensions();
}

/// The palette library counts in the display's pixels; panels count in layout units.
TarnSize ToTarnSize(ZqPoint dimensions)
{
    const double scale = GetViewScaleFactorReal();
    return {float(dimensions.x * scale), float(dimensions.y * scale)};
}

/// The size of the frame as a platform rectangle has it, in whole pixels.
TarnSize PreferredSize(const ZqRect& frame)
{
    const double scale = GetViewScaleFactorReal();
    return {float(std::lround(frame.right * scale) - std::lround(frame.left * scale)),
            float(std::lround(frame.bottom * scale) - std::lround(frame.top * scale))};
}

void RaiseGripper(HWND gripper)
{
    SetWindowPos(gripper, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

/// Tells the palette library how small and large the panel's palette may become, and how many states it has.
class TarnPaletteSizer final : public CZqUnknown<ITarnPaletteSizer> {
public:
    using CZqUnknown::CZqUnknown;

    void UpdateTarnPaletteSizes() override
    {
        const InterfacePtr<IControlView> wrapper(this);
        const auto panel = PanelOf(this);
        if (!panel) {
            ASSERT_FAIL("UpdateTarnPaletteSizes couldn't get the panel!");
            return;
        }
        const ZqRect frame = panel->GetFrame();
        const ZqPoint smallest = ConstrainDimensions(*panel, kSmallest);
        const ZqPoint largest = ConstrainDimensions(*panel, kLargest);
        ASSERT_MSG(smallest.x >= -1e-8 && smallest.y >= -1e-8, "Min size is too small!");
        const TarnSize minimum = ToTarnSize(smallest), maximum = ToTarnSize(largest);

        const PaletteRef palette = PaletteOf(panel);
        if (palette.IsValid() && PaletteRefUtils::IsTabPanelContainer(palette))
            SizeTabPanelContainer(palette.control, minimum, PreferredSize(frame), maximum);
        else if (palette.IsValid() && PaletteRefUtils::IsControlBar(palette))
            SizeControlBar(palette.control, minimum, PreferredSize(frame), maximum);
        if (wrapper)
            wrapper->Invalidate();
    }

    void UpdateTarnStateCounts() override
    {
        const auto panel = PanelOf(this);
        ASSERT_MSG(panel, "UpdateTarnStateCounts couldn't get the panel!");
        const PaletteRef palette = PaletteOf(panel);
        if (!palette.IsValid() || !PaletteRefUtils::IsTabPanelContainer(palette))
            return;
        // Panels here show one state: none offers detail levels that would add more.
        const std::int32_t count = 1;
        TARN_CHECKRESULT(TarnPaletteChangeStateCount(palette.control, count));
    }

private:
    static void SizeTabPanelContainer(void* palette, TarnSize minimum, TarnSize preferred, TarnSize maximum)
    {
        TARN_CHECKRESULT(TarnPaletteChangeSizes(palette, &minimum, &preferred, &preferred, &maximum));
        TarnControlRef gripper = nullptr;
        TARN_CHECKRESULT(TarnPaletteGetResizeGripper(palette, &gripper));
        if (gripper)
            RaiseGripper(static_cast<HWND>(gripper));
    }

    // The library draws a bar's gripper itself, in the bar's own window, so there is no window to raise above the
    // panel's.
    static void SizeControlBar(void* bar, TarnSize minimum, TarnSize preferred, TarnSize maximum)
    {
        TARN_CHECKRESULT(TarnControlBarChangeSizes(bar, &minimum, &preferred, &maximum));
    }
};

/// Answers the host's questions about the palette that holds the wrapper's panel.
class TarnHostedPalettePresentation final : public CZqUnknown<IPalettePresentation> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] IControlView* GetPalettePanel() const override { return PanelOf(this).get(); }
    [[nodiscard]] PaletteRef GetPaletteRef() const override { return PaletteOf(GetPalettePanel()); }
    void BringToFront() override { PaletteRefUtils::BringPaletteToFront(GetPaletteRef()); }
    [[nodiscard]] bool IsFloating() const override { return PaletteRefUtils::IsPaletteFloating(GetPaletteRef()); }
};

/// Whether the panel's palette has never been shown, as a restored workspace says.
class PaletteNeverShownFlag final : public CZqUnknown<IPaletteNeverShownFlag> {
public:
    using CZqUnknown::CZqUnknown;

    void SetNeverShown(bool neverShown) override { neverShown_ = neverShown; }
    [[nodiscard]] bool IsNeverShown() const override { return neverShown_; }

private:
    bool neverShown_ = false;
};

REGISTER_IMPLEMENTATION(TarnPaletteSizer, kTarnPaletteSizerImpl);
REGISTER_IMPLEMENTATION(PaletteNeverShownFlag, kPaletteNeverShownFlagImpl);
REGISTER_IMPLEMENTATION(TarnHostedPalettePresentation, kTarnHostedPalettePresentationImpl);

} // namespace

const BossClass kPalettePanelWrapper{kPanelWrapperBoss,
                                     {kPalettePanelWrapperViewImpl, kAnsweredBy<IControlView, IPanelWrapperView>,
                                      kHostedWidgetNodeImpl, kWidgetParentImpl, kTarnHostedPanelControlDataImpl,
                                      kPanelWrapperWindowImpl, kDeferredFitCounterImpl, kTarnPaletteSizerImpl,
                                      kTarnHostedPalettePresentationImpl, kPanelWrapperActiveChildImpl,
                                      kPaletteNeverShownFlagImpl}};
