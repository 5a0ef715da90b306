/*
 * Arrange docks the bars first, then moves the group of tab panels from its floating palette into
 * the right dock, and lastly shows the palettes with the first tab in front. Panels are found
 * through the table and actions of SamplePanels, so those must be registered beforehand. A palette
 * reference that is not valid stands for something missing, and the step concerned is then left
 * out while the others go on.
 */
#include "host/panels/StartLayout.h"

#include "host/panels/SamplePanels.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"

namespace StartLayout {

namespace {

using PaletteRefUtils::DockLocation;

PaletteRef ContainerOf(IPanelMgr& panels, ActionID action)
{
    IControlView* view = panels.GetPanelFromActionID(action);
    // A panel that was not made gives a default reference, which Dock turns away by its validity
    // check.
    return view ? panels.GetPaletteRefContainingPanel(view) : PaletteRef{};
}

/// Opens a bar and puts it in `parent`, where it is already unless it is new.
void Dock(const PaletteRef& bar, const PaletteRef& parent)
{
    if (!bar.IsValid() || !parent.IsValid())
        return;
    // Moving is skipped for a bar already in place, but opening is not: a bar that was closed in
    // the right place is opened too.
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

void ArrangeBars(IPanelMgr& panels)
{
    for (const auto& panel : SamplePanels::All()) {
        const PaletteRef bar = ContainerOf(panels, panel.action);
        if (panel.kind == PaletteRefType::kToolbar) {
            Dock(bar, PaletteRefUtils::FindDockByLocation(DockLocation::kLeft));
        } else if (panel.kind == PaletteRefType::kControlBar && bar.IsValid()) {
            const PaletteRef top = PaletteRefUtils::FindDockByLocation(DockLocation::kTop);
            const PaletteRef parent = PaletteRefUtils::GetParentOfPalette(bar);
            // A bar that already sits in a control bar pane keeps it, so arranging again adds no
            // second pane. The check that the bar is valid comes earlier because a pane made for a
            // missing bar would stay in the dock empty.
            Dock(bar, parent.type == PaletteRefType::kControlBarPane ? parent : NewControlBarPane(top));
        }
    }
}

const SamplePanels::Panel* FirstTab()
{
    for (const auto& panel : SamplePanels::All()) {
        if (panel.kind == PaletteRefType::kTabPanelContainer)
            return &panel;
    }
    return nullptr;
}

/// The floating dock that holds a container.
TarnControlRef FloatingDockOf(const PaletteRef& container)
{
    TarnControlRef widget = container.control;
    // The climb starts at the container itself and goes up parent by parent until it meets a dock.
    // It gives null when the parents run out or one cannot be read.
    while (widget && !TarnIsDock(widget)) {
        TarnControlRef parent = nullptr;
        if (TarnWidgetGetParent(widget, &parent) != kTarnNoError)
            return nullptr;
        widget = parent;
    }
    return widget;
}

PaletteRef NewTabPane(const PaletteRef& dock)
{
    TarnControlRef pane = nullptr;
    TARN_CHECKRESULT(TarnTabPaneCreate(dock.control, nullptr, TarnTabPaneMode_Expanded, &pane));
    return {PaletteRefType::kTabPane, pane};
}

/// The tab panels share the floating tab group that they were adopted into; it moves into the right dock. The
/// floating palette that held it stays, closed, with an empty group: its window still holds the panels' windows.
void DockTabs(IPanelMgr& panels)
{
    const SamplePanels::Panel* first = FirstTab();
    const PaletteRef tab = first ? ContainerOf(panels, first->action) : PaletteRef{};
    const PaletteRef group = PaletteRefUtils::GetParentOfPalette(tab);
    // A group that is docked already is left where it is, so only a floating one is moved.
    if (!group.IsValid() || !PaletteRefUtils::IsPaletteFloating(group))
        return;
    const PaletteRef cluster = PaletteRefUtils::GetParentOfPalette(group);
    const PaletteRef right = PaletteRefUtils::FindDockByLocation(DockLocation::kRight);
    if (!cluster.IsValid() || !right.IsValid())
        return;
    // The empty group is put in before the real one leaves, so that the cluster is not without a
    // group during the move.
    TarnControlRef placeholder = nullptr;
    TARN_CHECKRESULT(TarnTabGroupCreate(cluster.control, nullptr, &placeholder));
    // If the move fails, the floating palette is not closed, since it still holds the tab panels.
    if (!PaletteRefUtils::ReparentPalette(group, NewTabPane(right)))
        return;
    if (TarnControlRef floating = FloatingDockOf(cluster))
        TARN_CHECKRESULT(TarnWidgetChangeIsClosed(floating, true));
}

} // namespace

void Arrange(IPanelMgr& panels)
{
    // Showing the first tab comes last, after its group has reached its dock and the palette
    // system has been shown.
    ArrangeBars(panels);
    DockTabs(panels);
    PaletteRefUtils::ShowHideEntirePaletteSystem(1);
    if (const SamplePanels::Panel* first = FirstTab())
        panels.ShowPanel(first->action, false);
}

} // namespace StartLayout
