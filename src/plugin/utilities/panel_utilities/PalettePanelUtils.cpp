/*
 * Finds panels through the panel manager and acts on them: it builds and schedules commands that
 * hide or destroy a panel, switches detail levels, searches for list widgets and resizes a panel
 * with its palette. Calls that take a widget id mostly pass through QueryPanelControlData, which
 * sees visible panels, and DetailOf builds on it for the option methods. The command methods share
 * PanelCommand, and their callers can either take the command or have it scheduled at once.
 * Missing objects along the way generally end a call quietly with an empty, zero or failure
 * result.
 */
#include "plugin/utilities/panel_utilities/PalettePanelUtils.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/control_data/IListWidgetData.h"
#include "hostlib/widgets/panels/IPanelDetailLevel.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/IPalettePresentation.h"
#include "plugin/panels/api/PanelCommandIDs.h"

namespace {

InterfacePtr<IPanelMgr> Panels()
{
    return FromSingleton<IPanelMgr>(kPanelMgrBoss);
}

} // namespace

// Climbs from the panel to its container and on to the tab group, then counts that group's
// children. A panel outside a tab group gives 0, not 1.
std::uint32_t PalettePanelUtils::GetTabGroupPanelCount(IControlView* panel)
{
    const auto panels = Panels();
    if (!panel || !panels)
        return 0;
    const PaletteRef container = panels->GetPaletteRefContainingPanel(panel);
    if (!container.IsValid())
        return 0;
    const PaletteRef group = PaletteRefUtils::GetParentOfPalette(container);
    if (!PaletteRefUtils::IsTabGroup(group))
        return 0;
    std::uint32_t count = 0;
    // Asks the Tarn library directly through the group's control handle. The count starts at 0
    // because the call fills it in through a pointer.
    TARN_CHECKRESULT(::TarnWidgetGetChildCount(group.control, &count));
    return count;
}

// Makes the command without scheduling it, so the caller decides when it runs. An invalid UID is
// reported, but a command is still built.
InterfacePtr<ICommand> PalettePanelUtils::CreateDestroyPanelCmd(UID panel)
{
    ASSERT_MSG(panel != kInvalidUID, "PalettePanelUtils::CreateDestroyPanelCmd - panelUID is invalid");
    return PanelCommand(kDestroyPanelCmdBoss, panel);
}

// kFailure means that no command could be made. Otherwise the result is whatever scheduling it
// returns.
ErrorCode PalettePanelUtils::DestroyPanel(UID panel)
{
    const auto command = CreateDestroyPanelCmd(panel);
    return command ? CmdUtils::ScheduleCommand(command.get()) : kFailure;
}

// The counterpart of CreateDestroyPanelCmd with another command class. The command is likewise
// handed over unscheduled.
InterfacePtr<ICommand> PalettePanelUtils::CreateHidePanelCmd(UID panel)
{
    ASSERT_MSG(panel != kInvalidUID, "PalettePanelUtils::CreateHidePanelCmd - panelUID is invalid");
    return PanelCommand(kHidePanelCmdBoss, panel);
}

ErrorCode PalettePanelUtils::HidePanel(UID panel)
{
    const auto command = CreateHidePanelCmd(panel);
    return command ? CmdUtils::ScheduleCommand(command.get()) : kFailure;
}

// Looks among visible panels, so a hidden panel gives an empty result even when its widget id is
// known. DetailOf inherits this.
InterfacePtr<IPanelControlData> PalettePanelUtils::QueryPanelControlData(WidgetID widget)
{
    const auto panels = Panels();
    IControlView* panel = panels ? panels->GetVisiblePanelFromWidgetID(widget) : nullptr;
    return InterfacePtr<IPanelControlData>(panel);
}

// The panel's wrapper is its container: it carries the panel in whichever palette holds it.
InterfacePtr<IPanelControlData> PalettePanelUtils::QueryPanelContainer(WidgetID widget)
{
    // Unlike QueryPanelControlData, this lookup does not ask for a visible panel.
    const auto panels = Panels();
    IControlView* panel = panels ? panels->GetPanelFromWidgetID(widget) : nullptr;
    const InterfacePtr<IWidgetParent> parent(panel);
    const auto wrapper = parent ? parent->QueryParent<IPalettePresentation>() : InterfacePtr<IPalettePresentation>{};
    return InterfacePtr<IPanelControlData>(wrapper.get());
}

void PalettePanelUtils::StepPanelDetail(WidgetID widget)
{
    if (const auto levels = DetailOf(widget))
        levels->StepDetailLevel();
}

// Names what ShowHideOptions would do next: level 0 reads "Show Options" and level 1 reads "Hide
// Options". Empty when the panel is not visible or has no detail levels.
ZqString PalettePanelUtils::GetCurrentOptionString(WidgetID widget)
{
    const auto levels = DetailOf(widget);
    if (!levels)
        return {};
    const std::int32_t level = levels->GetDetailLevel();
    ASSERT_MSG(level <= 1, "Can't use standard GetCurrentOptionString call if panel has more than 2 detail levels.");
    return ZqString(level == 0 ? "Show Options" : "Hide Options");
}

// Searches depth first: the panel itself, then each child followed by what lies below it. The
// first visible list ends the search. The optional value is 1 when that list has its updates
// suspended and 0 when it has not.
WidgetID PalettePanelUtils::FindVisibleListWidget(IPanelControlData* panel, std::int32_t* value)
{
    // Cleared before the null check, so the caller reads 0 even when there is no panel to search.
    if (value)
        *value = 0;
    if (!panel)
        return WidgetID{};
    const auto listIn = [value](IControlView& widget) -> WidgetID {
        const InterfacePtr<IListWidgetData> list(&widget);
        if (!list)
            return WidgetID{};
        if (value)
            *value = list->AreUpdatesSuspended() ? 1 : 0;
        return widget.GetWidgetID();
    };
    // Being invisible rules out only the panel itself as a result. Its children are still
    // examined.
    if (const InterfacePtr<IControlView> self{panel}; self && self->IsVisible())
        if (const WidgetID found = listIn(*self); found != WidgetID{})
            return found;
    for (std::int32_t i = 0; i < panel->Length(); ++i) {
        // A hidden child is passed over together with everything inside it, so a visible flag
        // deeper down does not count.
        const auto child = panel->GetWidget(i);
        if (!child || !child->IsVisible())
            continue;
        if (const WidgetID found = listIn(*child); found != WidgetID{})
            return found;
        // A child without IPanelControlData has no children to descend into, and the loop moves on
        // to its sibling.
        if (const InterfacePtr<IPanelControlData> inner{child.get()})
            if (const WidgetID found = FindVisibleListWidget(inner.get(), value); found != WidgetID{})
                return found;
    }
    return WidgetID{};
}

WidgetID PalettePanelUtils::FindVisibleListWidgetInPanel(WidgetID panel, std::int32_t* value)
{
    // The early return below bypasses FindVisibleListWidget, which would otherwise clear the
    // value.
    if (value)
        *value = 0;
    const auto panels = Panels();
    if (!panels || !panels->IsPanelWithWidgetIDShown(panel))
        return WidgetID{};
    // A missing view leaves this pointer empty, and FindVisibleListWidget answers an empty id for
    // that.
    const InterfacePtr<IPanelControlData> children(panels->GetPanelFromWidgetID(panel));
    return FindVisibleListWidget(children.get(), value);
}

void PalettePanelUtils::ShowHideOptions(WidgetID widget)
{
    const auto levels = DetailOf(widget);
    if (!levels)
        return;
    const std::int32_t level = levels->GetDetailLevel();
    ASSERT_MSG(level <= 1, "Can't use standard ShowHideOptions call if panel has more than 2 detail levels.");
    // Level 1 goes to 0 and level 0 goes to 1, so two calls in a row restore the starting level.
    levels->SetDetailLevel(level == 1 ? 0 : 1);
}

// Adds the delta to the current size, so negative values shrink. A frame of 200 by 300 with a
// delta of (10, -20) becomes 210 by 280. A panel inside a palette has its wrapper changed by the
// same amount.
void PalettePanelUtils::ResizePanelBy(IControlView* view, ZqPoint delta)
{
    if (!view)
        return;
    const InterfacePtr<IWidgetParent> parent(view);
    const auto wrapper = parent ? parent->QueryParent<IPalettePresentation>() : InterfacePtr<IPalettePresentation>{};
    const auto grown = [delta](IControlView& resized) {
        const ZqRect frame = resized.GetFrame();
        resized.Resize({frame.Width() + delta.x, frame.Height() + delta.y}, true);
    };
    // With no palette around the view there is nothing else to keep in step, so the view alone is
    // resized.
    if (!wrapper) {
        grown(*view);
        return;
    }
    const InterfacePtr<IControlView> container(wrapper);
    IControlView* palettePanel = wrapper->GetPalettePanel();
    ASSERT_MSG(palettePanel, "thePalettePanel");
    // Checked before anything is resized, so the wrapper and the view change together or not at
    // all.
    if (!container || !palettePanel)
        return;
    // The wrapper and the view both get their new size before the palette is fitted, because the
    // fitting has to see the final sizes. The redraw request comes last.
    grown(*container);
    grown(*view);
    if (const auto panels = Panels())
        panels->FitPaletteToPanel(palettePanel);
    container->Invalidate(false);
}

// Because the lookup needs a visible panel, stepping or toggling the options of a hidden panel
// does nothing.
InterfacePtr<IPanelDetailLevel> PalettePanelUtils::DetailOf(WidgetID widget)
{
    return InterfacePtr<IPanelDetailLevel>(QueryPanelControlData(widget).get());
}

InterfacePtr<ICommand> PalettePanelUtils::PanelCommand(ClassID command, UID panel)
{
    const auto panels = Panels();
    auto made = CmdUtils::CreateCommand(command);
    if (!made || !panels)
        return made;
    // A UID has meaning only within its database, so the item list pairs it with the panel
    // manager's own.
    made->SetItemList(UIDList(GetDataBase(panels.get()), {panel}));
    return made;
}

REGISTER_IMPLEMENTATION(PalettePanelUtils, kPalettePanelUtilsImpl);

namespace {

// Puts these services on the utilities boss next to the others added there.
const AddIn kUtilsPalettePanels{kUtilsBoss, {kPalettePanelUtilsImpl}};

} // namespace
