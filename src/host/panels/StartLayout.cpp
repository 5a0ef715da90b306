#include "host/panels/StartLayout.h"

#include "host/panels/SamplePanels.h"
#include "hostlib/widgets/IPanelMgr.h"
#include "hostlib/widgets/PaletteRefUtils.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"

namespace StartLayout {

namespace {

using PaletteRefUtils::DockLocation;

PaletteRef ContainerOf(IPanelMgr& panels, ActionID action)
{
    IControlView* view = panels.GetPanelFromActionID(action);
    return view ? panels.GetPaletteRefContainingPanel(view) : PaletteRef{};
}

/// Opens a bar and puts it in `parent`, where it is already unless it is new.
void Dock(const PaletteRef& bar, const PaletteRef& parent)
{
    if (!bar.IsValid() || !parent.IsValid())
        return;
    if (PaletteRefUtils::GetParentOfPalette(bar) != parent)
        PaletteRefUtils::ReparentPalette(bar, parent);
    PaletteRefUtils::ChangeIsClosed(bar, false);
}

PaletteRef NewControlBarPane(const PaletteRef& dock)
{
    TarnControlRef pane = nullptr;
    TARN_CHECKRESULT(TarnControlBarPaneCreate(dock.control, nullptr, &pane));
    return {PaletteRefType::kControlBarPane, pane};
}

PaletteRef NewTabPane(const PaletteRef& dock)
{
    TarnControlRef pane = nullptr;
    TARN_CHECKRESULT(TarnTabPaneCreate(dock.control, nullptr, TarnTabPaneMode_Expanded, &pane));
    return {PaletteRefType::kTabPane, pane};
}

void ArrangeBars(IPanelMgr& panels)
{
    for (const auto& panel : SamplePanels::All()) {
        const PaletteRef bar = ContainerOf(panels, panel.action);
        if (panel.kind == PaletteRefType::kToolbar) {
            Dock(bar, PaletteRefUtils::FindDockByLocation(DockLocation::kLeft));
        } else if (panel.kind == PaletteRefType::kControlBar && bar.IsValid()) {
            const PaletteRef top = PaletteRefUtils::FindDockByLocation(DockLocation::kTop);
            const PaletteRef parent = PaletteRefUtils::GetParentOfPalette(bar);
            Dock(bar, parent.type == PaletteRefType::kControlBarPane ? parent : NewControlBarPane(top));
        }
    }
}

/// The tab panels share the tab group that they were adopted into; it moves into the right dock.
void ArrangeTabs(IPanelMgr& panels)
{
    const SamplePanels::Panel* first = nullptr;
    for (const auto& panel : SamplePanels::All()) {
        if (panel.kind == PaletteRefType::kTabPanelContainer && !first)
            first = &panel;
    }
    const PaletteRef tab = first ? ContainerOf(panels, first->action) : PaletteRef{};
    const PaletteRef group = PaletteRefUtils::GetParentOfPalette(tab);
    if (!group.IsValid() || !PaletteRefUtils::IsPaletteFloating(group))
        return;
    const PaletteRef cluster = PaletteRefUtils::GetParentOfPalette(group);
    const PaletteRef right = PaletteRefUtils::FindDockByLocation(DockLocation::kRight);
    if (!right.IsValid() || !PaletteRefUtils::ReparentPalette(group, NewTabPane(right)))
        return;
    // The floating palette that held the group while the manager started is left empty.
    std::uint32_t left = 0;
    if (cluster.IsValid() && TARNWidgetGetChildCount(cluster.control, &left) == kTarnNoError && left == 0)
        TARN_CHECKRESULT(TarnWidgetDestroy(cluster.control));
    panels.ShowPanel(first->action, false);
}

} // namespace

void Arrange(IPanelMgr& panels)
{
    ArrangeBars(panels);
    ArrangeTabs(panels);
    PaletteRefUtils::ShowHideEntirePaletteSystem(1);
}

} // namespace StartLayout
