/*
 * Builds the tab strip, places its tabs, paints its ground and base line, and answers tooltips for
 * it. Resize measures the child tabs, has layout_ turn the widths into left edges and moves the
 * frames; Draw and TabAt then read those frames, not the layout. Both need a selected tab: without
 * one Draw stops after the ground and TabAt finds nothing. The strip's tip sends the point through
 * TabAt to the tip of the tab found there, which answers with that tab's text.
 */
#include "plugin/panels/tabs/TabAreaView.h"

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "hostlib/widgets/views/LmControlEventHandler.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "plugin/panels/tabs/PanelTabIDs.h"
#include "plugin/panels/tabs/PanelTabLook.h"
#include "plugin/panels/tabs/PanelTabView.h"
#include "plugin/panels/tabs/TabAreaTip.h"

#include <cmath>
#include <vector>

namespace {

/// The strip's ground, and the base line's colour.
constexpr std::int32_t kStripColor = 2;
constexpr lumoui::ColorRGBA kBaseLineColor{0, 0, 0, 1};
/// The ground and the base line lie at the large tabs' height, whatever the tab height.
constexpr float kBaseLineY = TabAreaLayout::kLargeTabHeight;
// Keeps a difference of rounding size between the tab's edge and the area's from drawing a sliver
// of base line.
constexpr ZqReal kEpsilon = 1e-8;

void CheckIsTab(const IControlView& tab, const char* report)
{
    if (tab.GetWidgetID() != kOldPanelTabWidgetID)
        ASSERT_FAIL(report);
}

// The point is cut to whole units and the right and bottom edges lie outside: for a frame from 0
// to 50, x 49.9 counts as 49 and hits, while 50 misses and belongs to a neighbour that starts
// there.
bool Hits(const ZqRect& frame, ZqPoint point)
{
    const ZqReal x = std::trunc(point.x), y = std::trunc(point.y);
    return x >= frame.left && x < frame.right && y >= frame.top && y < frame.bottom;
}

} // namespace

InterfacePtr<IControlView> TabAreaView::Make()
{
    auto view = CreateObject<IControlView>(kTabAreaBoss);
    const InterfacePtr<IHostedWidgetNode> hosted(view.get());
    // The caller gets a finished strip or an empty pointer: a boss whose view is of another class,
    // or that has no node interface, is given up before anything is set on it.
    if (!dynamic_cast<TabAreaView*>(view.get()) || !hosted)
        return {};
    hosted->SetNode(lumoui::MakeRef<lumoui::ui::UI_Node>());
    view->SetWidgetID(kTabAreaWidgetID);
    view->Show(true);
    view->Enable(true, false);
    view->DoPostCreate();
    return view;
}

void TabAreaView::Resize(ZqPoint dimensions, bool invalidate)
{
    const ZqPoint strip{dimensions.x, TabAreaLayout::StripHeight(panel_tab_look::LargeTabs())};
    LmHostedWidgetView::Resize(strip, invalidate);
    const InterfacePtr<IPanelControlData> tabs(this);
    // With fewer than two tabs the strip itself has been resized, but a lone tab keeps its frame
    // and layout_ keeps the figures of its last layout.
    if (!tabs || tabs->Length() < 2)
        return;
    std::vector<ZqReal> widths;
    for (std::int32_t i = 0; i < tabs->Length(); ++i) {
        const auto tab = tabs->GetWidget(i);
        CheckIsTab(*tab, "tab->GetWidgetID() == kOldPanelTabWidgetID");
        widths.push_back(tab->GetFrame().Width());
    }
    // Lay cuts each width to a whole number before summing, so widths of 60.7, 50 and 40 give left
    // edges 0, 60 and 110. It answers with an empty list when the cut widths add up to zero, and
    // the loop then moves no tab.
    const std::vector<ZqReal> lefts = layout_.Lay(widths);
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        const auto tab = tabs->GetWidget(std::int32_t(i));
        CheckIsTab(*tab, "tab->GetWidgetID() == kOldPanelTabWidgetID");
        const ZqRect frame = tab->GetFrame();
        // The tab moves to the computed left edge at the top of the strip but keeps its own uncut
        // width and height.
        tab->SetFrame(ZqRect::FromSize({lefts[i], 0}, frame.Width(), frame.Height()), true);
    }
}

std::optional<std::int32_t> TabAreaView::SelectedTabIndex() const
{
    const InterfacePtr<IPanelControlData> tabs(this);
    for (std::int32_t i = 0; tabs && i < tabs->Length(); ++i) {
        const auto tab = tabs->GetWidget(i);
        if (tab->GetWidgetID() != kOldPanelTabWidgetID)
            ASSERT_FAIL("widgetView->GetWidgetID() == kOldPanelTabWidgetID");
        if (const InterfacePtr<IBooleanControlData> state(tab.get()); state && state->IsSelected())
            return i;
    }
    // A strip without any tabs ends up here too, so a caller that may run before tabs are added
    // sets off the report.
    ASSERT_FAIL("selectedTabIndex >= 0");
    return std::nullopt;
}

// Frames are in the coordinates of the area's window, where the area lies at its own origin.
void TabAreaView::Draw(lumoui::scrivet::Scrivet& context)
{
    if (!IsVisible())
        return;
    const auto saved = context.Save();
    const ZqRect area = GetInnerContentFrame();
    // The ground is painted before the selection is looked up, so that a strip with no selected
    // tab still has its background.
    context.FillRect({0, 0, float(area.Width()), kBaseLineY}, panel_tab_look::ColorOf(kStripColor));
    const auto selected = SelectedTabIndex();
    const InterfacePtr<IPanelControlData> tabs(this);
    if (!selected || !tabs)
        return;
    // With an area from 0 to 300 and the selected tab from 60 to 110, the line is drawn from 0 to
    // 60 and from 110 to 300, one unit high at y 23. A selected tab that reaches an edge of the
    // area gets no line on that side.
    const ZqRect tab = tabs->GetWidget(*selected)->GetFrame();
    // The line lies along the strip's last row, on either side of the selected tab.
    if (tab.left > area.left + kEpsilon)
        context.DrawRule({float(area.left), kBaseLineY - 1, float(tab.left - area.left), 1}, kBaseLineColor);
    if (area.right > tab.right + kEpsilon)
        context.DrawRule({float(tab.right), kBaseLineY - 1, float(area.right - tab.right), 1}, kBaseLineColor);
}

InterfacePtr<IControlView> TabAreaView::TabAt(ZqPoint point) const
{
    const InterfacePtr<IPanelControlData> tabs(this);
    if (!tabs || !SelectedTabIndex())
        return {};
    // One candidate is added for each child, hidden ones included, so that the index TabUnderPoint
    // gives back is also the child index for GetWidget.
    std::vector<TabForTip> candidates;
    for (std::int32_t i = 0; i < tabs->Length(); ++i) {
        const auto tab = tabs->GetWidget(i);
        const InterfacePtr<IBooleanControlData> state(tab.get());
        candidates.push_back({tab->GetFrame(), tab->IsVisible(), state && state->IsSelected()});
    }
    const auto found = TabUnderPoint(candidates, point);
    return found ? tabs->GetWidget(std::int32_t(*found)) : InterfacePtr<IControlView>{};
}

namespace {

/// The strip's tip is the tip of the tab under the point.
class TabAreaPanelTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint where) const override
    {
        const InterfacePtr<IControlView> view(this);
        const auto* area = dynamic_cast<const TabAreaView*>(view.get());
        // Testing the strip first also keeps TabAt, which reports a missing selection, from being
        // asked about points outside the strip.
        if (!area || !area->IsVisible() || !Hits(view->GetFrame(), where))
            return {};
        const auto tab = area->TabAt(where);
        const InterfacePtr<ITip> tip(tab.get());
        return tip ? tip->GetTipText(where) : ZqString{};
    }
};

/// A tab's tip is its title.
class PanelTabWidgetTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint) const override
    {
        // The title is read anew for each request, so a changed title needs no update here.
        const InterfacePtr<ITextControlData> text(this);
        return text ? text->GetString() : ZqString{};
    }
};

/// The strip handles events as any hosted widget does.
class TabAreaEventHandler final : public LmControlEventHandler {
public:
    using LmControlEventHandler::LmControlEventHandler;
};

REGISTER_IMPLEMENTATION(TabAreaView, kTabAreaViewImpl);
REGISTER_IMPLEMENTATION(TabAreaPanelTip, kTabAreaPanelTipImpl);
REGISTER_IMPLEMENTATION(TabAreaEventHandler, kTabAreaEventHandlerImpl);
REGISTER_IMPLEMENTATION(PanelTabView, kPanelTabViewImpl);
REGISTER_IMPLEMENTATION(PanelTabWidgetTip, kPanelTabWidgetTipImpl);

} // namespace

// Make creates its view from this boss, and its cast to TabAreaView relies on kTabAreaViewImpl
// being in the list.
const BossClass kTabArea{
    kTabAreaBoss, kPanelWidgetBoss, {kTabAreaViewImpl, kTabAreaPanelTipImpl, kTabAreaEventHandlerImpl}};
const BossClass kPanelTab{kPanelTabBoss, kButtonWidgetBoss, {kPanelTabViewImpl, kPanelTabWidgetTipImpl}};
