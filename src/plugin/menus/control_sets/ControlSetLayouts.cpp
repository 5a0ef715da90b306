#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tools/ToolMarkers.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "plugin/menus/control_sets/CControlSet.h"
#include "plugin/menus/control_sets/ControlSetWidgets.h"
#include "plugin/menus/control_sets/RowPlan.h"
#include "plugin/panels/api/IKit.h"
#include "plugin/utilities/panel_utilities/api/IPalettePanelUtils.h"

#include <algorithm>
#include <cmath>

// The three forms of kit: a row that hides what the palette has no room for, a centred column, and the flush-left
// column of a tab panel. Each places the listed control sets in the list's order and sizes the kit view to them.

namespace {

constexpr double kTolerance = 1e-8;
/// The gap between two placed control sets, and the margin at either end of a kit that asks for margins.
constexpr ZqReal kGap = 11;
constexpr ZqReal kMargin = 5;
/// Without a palette to fit, a row has room for everything.
constexpr ZqReal kUnlimited = 9999.0;
/// The space between the last control set of a row and its customize button, and after the button.
constexpr ZqReal kMenuWidgetLead = 14;
constexpr ZqReal kMenuWidgetTrail = 3;
/// A column's customize button sits below the last set, and the kit ends a little below it.
constexpr ZqReal kColumnMenuWidgetLead = 15;
constexpr ZqReal kColumnMenuWidgetTrail = 4;

bool Contains(const std::vector<std::int32_t>& list, std::int32_t index)
{
    return std::find(list.begin(), list.end(), index) != list.end();
}

bool HasMargins(const IZqUnknown& kit)
{
    const InterfacePtr<IKitMarginFlag> flag(&kit);
    return flag && flag->HasMargins();
}

ZqRect MovedTo(ZqRect rect, ZqReal left, ZqReal top)
{
    rect.MoveTo({left, top});
    return rect;
}

/// The width of the palette that shows the kit, or none when it is in no palette.
std::optional<ZqReal> PaletteWidthOf(IControlView& kit)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    const PaletteRef palette = panels ? panels->GetPaletteRefContainingPanel(&kit) : PaletteRef{};
    // A palette that is closed has no width yet: the kit is laid out again as it opens and its panel is sized. In a
    // restricted session a control bar leaves its kits all the room they ask for.
    if (!palette.IsValid() || (FromSession<IRestrictedUIMarker>() && PaletteRefUtils::IsControlBar(palette))
        || !PaletteRefUtils::IsPaletteVisible(palette))
        return std::nullopt;
    TarnSize size{};
    const TARNResult sized = PaletteRefUtils::IsControlBar(palette) ? TarnControlBarGetSize(palette.control, &size)
                                                                    : TarnPaletteGetSize(palette.control, &size);
    if (sized == kTarnNoError)
        return size.width;
    TarnIntRect bounds{};
    if (TarnWidgetGetGlobalBounds(palette.control, &bounds) == kTarnNoError)
        return bounds.width;
    return std::nullopt;
}

/// Lets go of the keyboard focus when it lies in a control set that is about to hide.
void ReleaseFocusWithin(IControlView& controlSet)
{
    const InterfacePtr<IHostedWidgetNode> hosted(&controlSet);
    auto* node = hosted ? hosted->GetNode() : nullptr;
    auto* root = node ? node->GetRootNode() : nullptr;
    auto* focused = root ? root->GetFocusedNode() : nullptr;
    if (focused && (focused == node || node->IsAncestorOf(*focused)))
        root->SetFocusedNode(nullptr, lumoui::ui::FocusReason::kProgram);
}

/// Has the panel manager refit the palette of the panel above the kit view while that panel shows itself in one of
/// the layouts given.
void RefitPaletteShowing(const IZqUnknown& kit, std::initializer_list<std::int32_t> layouts)
{
    const InterfacePtr<IWidgetParent> parent(&kit);
    const auto above = parent ? parent->QueryParent<IControlView>() : InterfacePtr<IControlView>{};
    const InterfacePtr<IKit> kits(above.get());
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (kits && panels && std::ranges::find(layouts, kits->GetActiveKit()) != layouts.end())
        panels->FitPaletteToPanel(above.get());
}

bool IsUnnamed(IControlView& controlSet)
{
    const InterfacePtr<ITextControlData> text(&controlSet);
    return text && text->GetString().IsEmpty();
}

/// One row: the listed sets from the left, as many as fit the palette, then the customize button.
class ControlSetHorz final : public CControlSet {
public:
    using CControlSet::CControlSet;

    [[nodiscard]] bool GetIsHorizontal() const override { return true; }

    void LayoutControlSets(std::vector<std::int32_t> list) override
    {
        const InterfacePtr<IControlView> kit(this);
        if (!Children() || !kit)
            return;
        if (!IsInitialized())
            InitControlSet(true);
        list = WithoutUnknown(list);
        const ZqRect kitFrame = kit->GetFrame();
        IControlView* menuWidget = GetMenuWidget();

        RowPlan::Input input{.controlSetCount = GetNumControlSets(),
                             .menuWidth = menuWidget ? menuWidget->GetFrame().Width() : 0,
                             .available = kUnlimited,
                             .margins = HasMargins(*this)};
        if (const auto width = PaletteWidthOf(*kit); width && *width > kTolerance)
            input.available = *width;
        for (const std::int32_t index : list) {
            IControlView* cs = GetNthControlSet(index);
            input.listed.push_back({cs->GetFrame().Width(), cs == menuWidget});
        }
        const RowPlan plan = RowPlan::Make(input);

        bool changed = false;
        std::vector<IControlView*> shown;
        std::vector<IControlView*> hidden;
        for (std::int32_t i = 0; i < input.controlSetCount; ++i) {
            if (!Contains(list, i))
                hidden.push_back(GetNthControlSet(i));
        }
        for (std::size_t k = 0; k < list.size(); ++k) {
            IControlView* cs = GetNthControlSet(list[k]);
            if (!plan.left[k]) {
                hidden.push_back(cs);
                continue;
            }
            const ZqRect rect =
                MovedTo(cs->GetFrame(), *plan.left[k], (kitFrame.Height() - cs->GetFrame().Height()) * 0.5);
            changed = changed || !cs->IsVisible() || cs->GetFrame() != rect;
            cs->SetFrame(rect, true);
            shown.push_back(cs);
        }
        const ZqReal x = PlaceMenuWidget(menuWidget, plan.placedAny ? plan.end : kitFrame.right, kitFrame.Height(),
                                         input.available, shown);
        kit->SetFrame({0, 0, x, kitFrame.bottom}, true);
        for (IControlView* cs : hidden) {
            changed = changed || cs->IsVisible();
            ReleaseFocusWithin(*cs);
            cs->Hide();
        }
        // What lies right of the first set that moved is drawn again.
        if (!list.empty() && changed)
            kit->Invalidate();
        for (IControlView* view : shown)
            view->Show(true);
        // The palette of a panel shown as one of its bar layouts follows the kit's new width.
        if (FromSession<IRestrictedUIMarker>())
            RefitPaletteShowing(*this, {IKit::kVerticalWideKit, IKit::kHorizontalKit});
        UpdateSeparators();
        RecordVisibleControlSets();
    }

private:
    /// Puts the button behind the placed sets, or flush right when it is a control set itself, and answers where the
    /// kit ends.
    static ZqReal PlaceMenuWidget(IControlView* menuWidget, ZqReal x, ZqReal kitHeight, ZqReal available,
                                  std::vector<IControlView*>& shown)
    {
        if (!menuWidget)
            return x;
        ZqRect rect = menuWidget->GetFrame();
        if (!IsControlSetWidget(menuWidget)) {
            x += kMenuWidgetLead;
            rect = MovedTo(rect, x, std::ceil((kitHeight - rect.Height()) * 0.5));
            x = rect.right + kMenuWidgetTrail;
        } else {
            if (std::abs(available - kUnlimited) >= kTolerance)
                rect = MovedTo(rect, available - rect.Width(), rect.top);
            x = rect.right;
        }
        menuWidget->SetFrame(rect, true);
        if (std::find(shown.begin(), shown.end(), menuWidget) == shown.end())
            shown.push_back(menuWidget);
        return x;
    }
};

/// The column layouts: the listed sets top down, and every unnamed one, which always shows.
class ColumnLayout : public CControlSet {
public:
    using CControlSet::CControlSet;

    [[nodiscard]] bool GetIsHorizontal() const override { return false; }

    void LayoutControlSets(std::vector<std::int32_t> list) final
    {
        const InterfacePtr<IControlView> kit(this);
        if (!Children() || !kit)
            return;
        const bool centred = IsCentred();
        if (!IsInitialized())
            InitControlSet(centred);
        const ZqRect kitFrame = kit->GetFrame();
        bool placedAny = false;
        const ZqReal placedTo = PlaceColumn(std::move(list), centred, placedAny);
        const ZqReal y = KitBottom(kitFrame, placedTo, placedAny);
        WillResize(*kit, y - kitFrame.Height());
        kit->SetFrame({0, 0, kitFrame.right, y}, true);
        UpdateSeparators();
        DidResize();
        RecordVisibleControlSets();
    }

protected:
    /// A centred column also carries the customize button.
    [[nodiscard]] virtual bool IsCentred() const = 0;
    /// Where the kit ends, given where the last placed set ends and whether any was placed.
    virtual ZqReal KitBottom(const ZqRect& kitFrame, ZqReal y, bool placedAny) = 0;
    /// Before the kit view takes its new height, `change` being the difference.
    virtual void WillResize(IControlView&, ZqReal) { }
    /// Once the kit view has its new height and its separators.
    virtual void DidResize() { }

private:
    /// Places the sets and answers how far down the last one ends; `centred` centres them across the kit.
    ZqReal PlaceColumn(std::vector<std::int32_t> list, bool centred, bool& placedAny)
    {
        const InterfacePtr<IControlView> kit(this);
        list = WithoutUnknown(list);
        const ZqReal kitWidth = kit->GetFrame().Width();
        const bool margins = HasMargins(*this);
        const std::int32_t count = GetNumControlSets();
        ZqReal y = 0;
        placedAny = false;
        std::size_t k = 0;
        for (std::int32_t i = 0; i < count; ++i) {
            IControlView* cs = GetNthControlSet(i);
            if (!cs)
                continue;
            const bool listed = k < list.size() && Contains(list, i);
            if (!listed && !IsUnnamed(*cs)) {
                ReleaseFocusWithin(*cs);
                cs->Hide();
                continue;
            }
            if (listed) {
                if (IControlView* next = GetNthControlSet(list[k]))
                    cs = next;
                ++k;
            }
            y += placedAny ? kGap : (margins ? kMargin : 0);
            placedAny = true;
            ZqRect rect = cs->GetFrame();
            rect = MovedTo(rect, centred ? (kitWidth - rect.Width()) * 0.5 - 1 : 0, y);
            cs->SetFrame(rect, true);
            cs->Show(true);
            y = rect.bottom;
        }
        if (placedAny && margins)
            y += kMargin;
        return y;
    }
};

class ControlSetVert final : public ColumnLayout {
public:
    using ColumnLayout::ColumnLayout;

protected:
    [[nodiscard]] bool IsCentred() const override { return true; }

    /// Below the last set comes the customize button, centred; a kit with nothing placed keeps its height.
    ZqReal KitBottom(const ZqRect& kitFrame, ZqReal y, bool placedAny) override
    {
        if (const auto button = Children()->FindWidget(kKitMenuWidgetID, kSearchAllLevels)) {
            ZqRect rect = button->GetFrame();
            y += kColumnMenuWidgetLead;
            rect = MovedTo(rect, (kitFrame.Width() - rect.Width()) * 0.5 + 1, y);
            button->SetFrame(rect, true);
            y = rect.bottom + kColumnMenuWidgetTrail;
        }
        return placedAny ? y : kitFrame.bottom;
    }

    /// The palette of a panel shown as its wide column follows the kit's new height.
    void DidResize() override { RefitPaletteShowing(*this, {IKit::kVerticalWideKit}); }
};

class ControlSetTabPanel final : public ColumnLayout {
public:
    using ColumnLayout::ColumnLayout;

protected:
    [[nodiscard]] bool IsCentred() const override { return false; }

    /// A tab panel has no customize button of its own and folds away when nothing is placed.
    ZqReal KitBottom(const ZqRect&, ZqReal y, bool placedAny) override { return placedAny ? y : 0; }

    /// The tab panel grows or shrinks with its kit, and its palette with it.
    void WillResize(IControlView& kit, ZqReal change) override
    {
        if (const Utils<IPalettePanelUtils> panels; panels)
            panels->ResizePanelBy(&kit, {0, change});
    }
};

constexpr ImplementationOf<IControlSet> kControlSetHorzImpl{67342};
constexpr ImplementationOf<IControlSet> kControlSetVertImpl{67343};
constexpr ImplementationOf<IControlSet> kControlSetTabPanelImpl{91183};

} // namespace

REGISTER_IMPLEMENTATION(ControlSetHorz, kControlSetHorzImpl);
REGISTER_IMPLEMENTATION(ControlSetVert, kControlSetVertImpl);
REGISTER_IMPLEMENTATION(ControlSetTabPanel, kControlSetTabPanelImpl);
const BossClass kControlSetRowKit{
    kControlSetRowKitBoss, kPanelWidgetBoss, {kControlSetHorzImpl, kKeptTextControlDataImpl, kKitMarginFlagImpl}};
const BossClass kControlSetColumnKit{
    kControlSetColumnKitBoss, kPanelWidgetBoss, {kControlSetVertImpl, kKeptTextControlDataImpl, kKitMarginFlagImpl}};
const BossClass kControlSetTabPanelKit{kControlSetTabPanelKitBoss,
                                       kPanelWidgetBoss,
                                       {kControlSetTabPanelImpl, kKeptTextControlDataImpl, kKitMarginFlagImpl}};
