/*
 * Shows, hides and rearranges palettes, and shows or hides single panels by their action.
 * ResetPalettes is the main entry: depending on the mode it hides what lies outside a reference
 * panel's group, loads the start-up workspace, or builds a testing arrangement, and then forces a
 * layout. The testing arrangement runs in two stages: panels are first split into floating
 * palettes of their own, and those palettes are then stacked in a column. The tab group that the
 * first stage returns tells the second which palette to keep out of the column. Both stages rely
 * on the same nesting, in which a dock holds a pane, the pane a tab group, and the group the
 * palettes of the panels.
 */
#include "plugin/utilities/panel_utilities/PaletteUtils.h"

#include "hostlib/base/ZqReal.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IMonitorInfo.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/IPaletteFactory.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <optional>

namespace {

InterfacePtr<IPanelMgr> Panels()
{
    return FromSingleton<IPanelMgr>(kPanelMgrBoss);
}

/// The group that holds the palette of the panel, or none.
PaletteRef GroupOf(IPanelMgr& panels, const IControlView* panel)
{
    // A panel that sits in no palette gives an empty ref, which callers can compare or test like
    // any other.
    const PaletteRef palette = panels.GetPaletteRefContainingPanel(panel);
    return palette.IsValid() ? PaletteRefUtils::GetParentOfPalette(palette) : PaletteRef{};
}

/// The name of the action, as the menus show it; empty for an action that the application does not know.
ZqString ActionName(ActionID action)
{
    const ApplicationMenus* application = ApplicationMenus::Current();
    if (!application || !application->actions.IsRegistered(action))
        return {};
    return ZqString::Literal(application->actions.GetName(action));
}

/// A palette of `type` in `parent`, from the factory that makes that kind.
PaletteRef MakePalette(PaletteRefType type, const PaletteRef& parent)
{
    // The first factory that accepts the type makes the palette, so service order decides between
    // two that could. An empty ref comes back when none accepts it.
    for (const auto& factory : QueryServices<IPaletteFactory>(kPaletteFactoryService))
        if (factory->CanCreate(type))
            return factory->Create(type, parent, nullptr);
    return {};
}

std::uint32_t ChildCount(const PaletteRef& ref)
{
    return static_cast<std::uint32_t>(PaletteRefUtils::GetChildrenOfPalette(ref).size());
}

/// Whether the panel's palette sits alone in a floating palette of its own already.
bool IsAloneInFloatingGroup(const PaletteRef& palette, const PaletteRef& group)
{
    // Climbs from the group to its pane and dock. A single child is required at all three levels:
    // a second tab in the group, a second group in the pane or a second pane in the dock each make
    // the answer false, and the caller then moves the panel out.
    const PaletteRef pane = PaletteRefUtils::GetParentOfPalette(group);
    const PaletteRef dock = PaletteRefUtils::GetParentOfPalette(pane);
    // The pane of a floating dock stands for the floating palette; it is the tab pane of the floating dock.
    return PaletteRefUtils::IsPaletteFloating(palette) && pane.type == PaletteRefType::kTabGroupCluster
           && PaletteRefUtils::IsFloatingTabbedPaletteDock(dock) && ChildCount(group) == 1 && ChildCount(pane) == 1
           && ChildCount(dock) == 1;
}

/// The one child of a floating palette's level, checked to be of the kind that the split leaves there.
PaletteRef SingleChild(const PaletteRef& parent, const char* notSingle, const char* missing)
{
    const auto children = PaletteRefUtils::GetChildrenOfPalette(parent);
    // More than one child is reported, but the first is still used. Only an empty list or an
    // invalid first child gives an empty ref.
    ASSERT_MSG(children.size() == 1, notSingle);
    if (children.empty() || !children.front().IsValid()) {
        ASSERT_FAIL(missing);
        return {};
    }
    return children.front();
}

/// The one child of a floating palette's level when it is of the kind `isKind` accepts; none, with `wrongKind`
/// reported, when it is not.
std::optional<PaletteRef> SingleChildOfKind(const PaletteRef& parent, bool (*isKind)(const PaletteRef&),
                                            const char* notSingle, const char* missing, const char* wrongKind)
{
    const PaletteRef child = SingleChild(parent, notSingle, missing);
    // A child of the right kind is passed on. The empty optional lets the caller stop descending.
    if (isKind(child))
        return child;
    ASSERT_FAIL(wrongKind);
    return std::nullopt;
}

/// Opens the palette that a floating dock holds, down through its pane and group; false when it holds a toolbar.
bool OpenFloatingDock(const PaletteRef& dock)
{
    // Goes down one level at a time, from dock to pane to group to palette. The return value does
    // not tell whether something was opened; it tells the caller whether the dock takes a place in
    // the column.
    const PaletteRef child = SingleChild(dock,
                                         "ArrangePalettesOnRightSide - FloatingTabbedPaletteDock should have single "
                                         "child tab pane, or SplitPanelsIntoOwnPalettesAndReturnTestingTabGroup is "
                                         "broken",
                                         "Failed to get child from FloatingTabbedPaletteDock");
    // A toolbar is shown where it is. Answering false makes the caller count it as skipped, so it
    // leaves no gap in the column.
    if (PaletteRefUtils::IsToolbar(child)) {
        PaletteRefUtils::ShowHidePalette(child, true);
        return false;
    }
    // Content of another kind is not opened here, yet the dock still gets its place in the column.
    // The same holds for the two early returns below.
    if (child.type != PaletteRefType::kTabGroupCluster && !PaletteRefUtils::IsTabPane(child))
        return true;
    const auto group =
        SingleChildOfKind(child, PaletteRefUtils::IsTabGroup,
                          "ArrangePalettesOnRightSide - FloatingTabbedPaletteDock should have single "
                          "child tab group, or SplitPanelsIntoOwnPalettesAndReturnTestingTabGroup is "
                          "broken",
                          "Failed to get tab group from cluster", "Child of tab group cluster should be tab group!");
    if (!group)
        return true;
    const auto palette = SingleChildOfKind(*group, PaletteRefUtils::IsTabPanelContainer,
                                           "ArrangePalettesOnRightSide - FloatingTabbedPaletteDock should have single "
                                           "child palette, or SplitPanelsIntoOwnPalettesAndReturnTestingTabGroup is "
                                           "broken",
                                           "Child of tab group should be tab panel container!",
                                           "Child of tab group should be tab panel container!");
    if (!palette)
        return true;
    // Closed and hidden are set separately, so both have to be changed for the palette to appear.
    PaletteRefUtils::ChangeIsClosed(*palette, false);
    PaletteRefUtils::ShowHidePalette(*palette, true);
    return true;
}

} // namespace

void PaletteUtils::ShowHidePalettes(bool all)
{
    PaletteRefUtils::ShowHidePalettes(all ? PaletteRefUtils::ShowHideLevel::kAll
                                          : PaletteRefUtils::ShowHideLevel::kAllButToolbars);
}

void PaletteUtils::InvalidateAllPalettes()
{
    TARN_CHECKRESULT(::TarnWorkspaceInvalidateUI());
}

// Runs the step for one mode and then the layout. An unknown mode, or a missing panel manager,
// goes straight to the layout.
void PaletteUtils::ResetPalettes(std::int32_t mode)
{
    if (const auto panels = Panels()) {
        if (mode == kKeepReferenceGroup)
            HideOutsideReferenceGroup(*panels);
        else if (mode == kDefaultWorkspace && !LoadDefaultWorkspace(*panels))
            return;
        else if (mode == kTestingArrangement)
            ArrangeForTesting(*panels);
    }
    ForcePaletteSystemToPerformLayout();
}

// Without a panel manager no panel counts as shown.
bool PaletteUtils::IsPanelShownByAction(const ActionID& action)
{
    const auto panels = Panels();
    return panels && panels->IsPanelShown(action);
}

void PaletteUtils::HidePanelByAction(ActionID action)
{
    if (const auto panels = Panels())
        panels->HidePanelByActionID(action);
}

// Passes the activate flag on to the panel manager, and does nothing when there is none.
void PaletteUtils::ShowPanelByAction(ActionID action, bool activate)
{
    if (const auto panels = Panels())
        panels->ShowPanel(action, activate);
}

void PaletteUtils::HideOutsideReferenceGroup(IPanelMgr& panels)
{
    const InterfacePtr<IPrivatePanelMgr> registry(&panels);
    // The group to keep is settled before anything is hidden. If the reference panel is in no
    // palette this is an empty ref, and palettes in any real group are then hidden.
    const PaletteRef kept = GroupOf(panels, panels.GetPanelFromActionID(kReferencePanelAction));
    IDataBase* dataBase = GetDataBase(&panels);
    if (!registry || !dataBase)
        return;
    for (std::int32_t i = panels.GetPanelCount() - 1; i >= 0; --i) {
        UID uid = kInvalidUID;
        WidgetID widget{};
        // Panels that have not been instantiated are passed over before the database is asked for
        // their view, so a reset does not build views just to hide them.
        if (!panels.GetNthPanelInfo(i, uid, {.widget = &widget}) || !registry->IsPanelInstantiated(widget))
            continue;
        const InterfacePtr<IControlView> panel(dataBase->Instantiate(uid).get());
        if (!panel)
            continue;
        const PaletteRef palette = panels.GetPaletteRefContainingPanel(panel.get());
        // The comparison is by group, so other panels that share the reference panel's tab group
        // stay as they are.
        if (palette.IsValid() && PaletteRefUtils::GetParentOfPalette(palette) != kept)
            PaletteRefUtils::ShowHidePalette(palette, false);
    }
}

bool PaletteUtils::LoadDefaultWorkspace(IPanelMgr& panels)
{
    // The workspace interface is asked of the panel manager object itself. Both a missing
    // interface and a failed load are reported and answered with false.
    const InterfacePtr<IPaletteWorkspace> workspace(&panels);
    if (workspace && workspace->LoadStartupWorkspace(true))
        return true;
    ASSERT_FAIL("Error loading default workspace.");
    return false;
}

void PaletteUtils::ArrangeForTesting(IPanelMgr& panels)
{
    // Everything is hidden while the panels move. The palettes show again before they are placed, since a new one
    // has no size to place until it has been laid out shown; nothing is drawn before the arrangement is made.
    PaletteRefUtils::ShowHideEntirePaletteSystem(0);
    // The split must come before the arrangement, since the arrangement lists the top-level
    // palettes that the split has created. The returned group is empty when no panel belongs to
    // the testing palette.
    const PaletteRef testingGroup = SplitPanelsIntoOwnPalettesAndReturnTestingTabGroup(panels);
    PaletteRefUtils::ShowHideEntirePaletteSystem(1);
    ArrangePalettesOnRightSide(panels, testingGroup);
}

// Visits the panels by index and chooses a target container for each: the shared testing one, a
// new one, or none when the panel already stands alone. Panels with a target are moved into its
// tab group.
PaletteRef PaletteUtils::SplitPanelsIntoOwnPalettesAndReturnTestingTabGroup(IPanelMgr& panels)
{
    PaletteRef testingContainer;
    PaletteRef testingGroup;
    for (std::int32_t i = 0; i < panels.GetPanelCount(); ++i) {
        UID uid = kInvalidUID;
        ActionID action{};
        // Entries without a UID or an action are passed over, since the view is looked up by
        // action below.
        if (!panels.GetNthPanelInfo(i, uid, {.action = &action}) || uid == kInvalidUID || action == ActionID{})
            continue;
        IControlView* panel = panels.GetPanelFromActionID(action);
        if (!panel)
            continue;
        const PaletteRef palette = panels.GetPaletteRefContainingPanel(panel);
        const PaletteRef group = PaletteRefUtils::GetParentOfPalette(palette);
        // Toolbars and control bars are not held by a tab group and stay where they are. Anything
        // else that ends up here is reported and left alone too.
        if (!palette.IsValid() || !PaletteRefUtils::IsTabGroup(group)) {
            ASSERT_MSG(PaletteRefUtils::IsToolbar(palette) || PaletteRefUtils::IsControlBar(palette),
                       "Unknown kind of palette");
            continue;
        }
        // Stays empty for a panel already alone in its floating palette, and the validity test
        // below then leaves that panel in place.
        PaletteRef target;
        if (ActionName(action).Contains(ZqString::Literal(kTestingActionMark))) {
            // The shared container is made when the first testing panel turns up, and later ones
            // reuse it. With no such panel nothing is created and the function returns an empty
            // group.
            if (!testingGroup.IsValid()) {
                testingContainer = NewFloatingTabGroupContainerPalette();
                testingGroup = NewTabGroupPalette(testingContainer);
            }
            target = testingContainer;
        } else if (!IsAloneInFloatingGroup(palette, group)) {
            target = NewFloatingTabGroupContainerPalette();
            // A new container holds nothing, and a panel is moved into a tab group, not into the
            // container, so the group has to be made first.
            NewTabGroupPalette(target);
        }
        if (!target.IsValid())
            continue;
        // Reading the group back from the container serves both branches, and also catches a group
        // that could not be made.
        const auto groups = PaletteRefUtils::GetChildrenOfPalette(target);
        if (groups.empty() || !groups.front().IsValid()) {
            ASSERT_FAIL("Failed to get tab group from tab group cluster");
            continue;
        }
        panels.MovePanel(groups.front(), panel);
        // Hides the level above the container, not the container itself.
        PaletteRefUtils::ShowHidePalette(PaletteRefUtils::GetParentOfPalette(target), false);
    }
    return testingGroup;
}

// Places the palettes from top to bottom in the order of the top-level list. Palettes that do not
// belong in the column are counted in skipped so that the others close up.
void PaletteUtils::ArrangePalettesOnRightSide(IPanelMgr& panels, const PaletteRef& testingGroup)
{
    const auto monitors = FromApplication<IMonitorInfo>();
    // Moving a palette to the front reorders the top level, so the order is taken once, before.
    const auto palettes = PaletteRefUtils::GetTopLevelPalettes();
    // The check for an empty list also protects the division by the palette count below.
    if (!monitors || palettes.empty())
        return;
    const RECT area = monitors->GetPaletteAreaRect();
    // For an area from (0, 0) to (1920, 1080), x is 1920 - 35 - 208 = 1677 and top is 35. With ten
    // palettes the step is (1080 - 70) / 10 = 101, where the 70 leaves 35 free at both ends.
    const std::int32_t x = TruncateZqRealToInt32(ZqReal(area.right) - 35 - 208);
    const std::int32_t top = TruncateZqRealToInt32(ZqReal(area.top) + 35);
    // Divides by the number of all top-level palettes, including those skipped later, so skipping
    // shortens the column and does not widen the spacing.
    const std::int32_t step =
        TruncateZqRealToInt32(ZqReal(area.bottom - area.top - 70) / ZqReal(static_cast<std::int32_t>(palettes.size())));

    // Two levels above the tab group, which is the top-level palette compared in the loop. In the
    // split the same name stands for the level between, the group's direct container.
    const PaletteRef testingContainer =
        PaletteRefUtils::GetParentOfPalette(PaletteRefUtils::GetParentOfPalette(testingGroup));
    std::int32_t skipped = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(palettes.size()); ++i) {
        const PaletteRef& palette = palettes[static_cast<std::size_t>(i)];
        // Invalid refs, the application's own container and the testing palette take no place in
        // the column.
        if (!palette.IsValid() || palette == PaletteRefUtils::GetApplicationContainer()
            || (testingContainer.IsValid() && palette == testingContainer)) {
            ++skipped;
            continue;
        }
        if (PaletteRefUtils::IsFloatingTabbedPaletteDock(palette)) {
            if (!OpenFloatingDock(palette)) {
                ++skipped;
                continue;
            }
        } else if (PaletteRefUtils::IsDock(palette) && !PaletteRefUtils::IsFloatingDocumentDock(palette)) {
            // A dock that does not float keeps its position. Its children are shown, but it takes
            // no place in the column.
            ++skipped;
            for (const PaletteRef& child : PaletteRefUtils::GetChildrenOfPalette(palette))
                PaletteRefUtils::ShowHidePalette(child, true);
            continue;
        }
        // Subtracting the skipped ones gives consecutive places. With a top of 35 and a step of
        // 101, the palette at i = 3 after two skips lands in place 1, at 35 + 101 = 136.
        PaletteRefUtils::SetPalettePosition(palette, x, top + (i - skipped) * step);
        // Bringing each one forward in turn leaves later palettes in front of earlier ones where
        // they overlap.
        PaletteRefUtils::BringPaletteToFront(palette);
    }
    // The testing palette was left out of the column, so it gets its fixed position here.
    PaletteRefUtils::SetPalettePosition(testingContainer, 350, 100);
    // Done after the palettes have been placed, with activation requested, so the arrangement
    // finishes on the reference panel.
    panels.ShowPanel(kReferencePanelAction, true);
}

// The empty parent ref asks the factory for a palette that is not placed inside another.
PaletteRef PaletteUtils::NewFloatingTabGroupContainerPalette()
{
    return MakePalette(PaletteRefType::kTabGroupCluster, {});
}

// An invalid container gives an empty ref without asking a factory, so a failed container can be
// passed straight in.
PaletteRef PaletteUtils::NewTabGroupPalette(const PaletteRef& container)
{
    return container.IsValid() ? MakePalette(PaletteRefType::kTabGroup, container) : PaletteRef{};
}

// Does nothing when the panel manager utilities are not available.
void PaletteUtils::ForcePaletteSystemToPerformLayout()
{
    if (const Utils<IPrivatePanelMgrUtils> utilities; utilities)
        utilities->PerformLayout();
}

REGISTER_IMPLEMENTATION(PaletteUtils, kPaletteUtilsImpl);

namespace {

// Adds this implementation to the utilities boss, using the id it is registered with.
const AddIn kUtilsPalettes{kUtilsBoss, {kPaletteUtilsImpl}};

} // namespace
