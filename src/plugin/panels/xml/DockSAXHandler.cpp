/*
 * Rebuilds a dock and its panes from workspace XML. The dock's start tag finds the dock at the
 * given location or creates it and makes it the active top-level palette, from which the pane tags
 * take their container; elements not handled here go to the base reader. End tags destroy panes
 * that stayed empty and clear the references, so a pane must be nested in its dock. Unless
 * extension_ is set, a dock that already exists is emptied first by floating what it holds.
 */
#include "plugin/panels/xml/DockSAXHandler.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

#include <vector>

using namespace PaletteWorkspaceDefs;
using namespace PaletteXML;

namespace {

// The words left, top, right and bottom give 1 to 4. Other text is read as a number, with 2, the
// value for top, as the fallback.
std::int32_t ReadDockLocation(const SAXAttributes& attributes)
{
    const std::string location = GetAttributeString(attributes, kDockLocationXMLAttributeName);
    if (location == kLeftLocationXMLAttributeValue)
        return 1;
    if (location == kTopLocationXMLAttributeValue)
        return 2;
    if (location == kRightLocationXMLAttributeValue)
        return 3;
    if (location == kBottomLocationXMLAttributeValue)
        return 4;
    return GetAttributeInt(attributes, kDockLocationXMLAttributeName, 2);
}

/// Every tab group of the pane goes into a floating palette of its own.
void FloatTabGroups(TarnControlRef pane)
{
    // Where no cluster can be made the group stays in the pane; the check after the loop then
    // finds the pane occupied and returns before destroying it with the group inside.
    for (TarnControlRef group : ChildrenOf(pane)) {
        const PaletteRef cluster = CreatePalette(PaletteRefType::kTabGroupCluster, {}, nullptr);
        if (cluster.IsValid())
            PaletteRefUtils::ReparentPalette({PaletteRefType::kTabGroup, group}, cluster);
    }
    if (!ChildrenOf(pane).empty())
        return ASSERT_FAIL("Tab pane should be empty!");
    // The file makes the panes it wants; an empty one would only take room.
    TARN_CHECKRESULT(::TarnWidgetDestroy(pane));
}

/// What an earlier layout left in the dock floats, so that no panel is lost while the file fills the dock again.
void EmptyDock(const PaletteRef& dock)
{
    // The children are copied into a list before the walk, because floating and destroying them
    // changes the dock's own. The walk goes from the last child to the first.
    const std::vector<TarnControlRef> children = ChildrenOf(dock.control);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (TarnIsTabPane(*it)) {
            FloatTabGroups(*it);
        } else if (TarnIsControlBarPane(*it)) {
            // The bars are floated one by one, and the pane is destroyed only once it holds
            // nothing, so a bar that would not float is not lost along with it.
            for (TarnControlRef bar : ChildrenOf(*it))
                FloatPalette(PaletteRefUtils::GetPaletteRefFromTarnPalette(bar));
            if (!ChildrenOf(*it).empty())
                ASSERT_FAIL("ControlBarPane pane should be empty!");
            else
                TARN_CHECKRESULT(::TarnWidgetDestroy(*it));
        } else {
            FloatPalette(PaletteRefUtils::GetPaletteRefFromTarnPalette(*it));
        }
    }
}

PaletteRef NthTabPane(const PaletteRef& dock, std::int32_t index)
{
    // The count goes up for tab panes only, so other children do not shift the index: in a dock
    // holding a bar pane and then two tab panes, index 1 is the second tab pane, the third child.
    std::int32_t seen = 0;
    for (TarnControlRef child : ChildrenOf(dock.control))
        if (TarnIsTabPane(child) && seen++ == index)
            return {PaletteRefType::kTabPane, child};
    ASSERT_FAIL("GetNthTabPane: index exceeds number of tabPanes.");
    return {};
}

// NthTabPane reports an index that is too high, so BeginTabPane compares against this count before
// asking it.
std::int32_t CountTabPanes(const PaletteRef& dock)
{
    std::int32_t count = 0;
    for (TarnControlRef child : ChildrenOf(dock.control))
        count += TarnIsTabPane(child) ? 1 : 0;
    return count;
}

} // namespace

// A control bar pane element without its feature set falls through to the base reader. EndElement
// tests the same condition, so that the begin and end of an element are handled by the same class;
// a tag added to one method needs its counterpart in the other.
void DockSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    if (name == kDockXMLTag)
        BeginDock(attributes);
    else if (name == kDockedControlBarXMLTag)
        BeginControlBar(attributes);
    else if (name == kDockedToolbarXMLTag)
        BeginToolbar(attributes);
    else if (name == kTabPaneXMLTag)
        BeginTabPane(attributes);
    else if (name == kControlBarPaneXMLTag && HasControlBarPaneFeatureSet())
        BeginControlBarPane();
    else if (name == kDrawerXMLTag)
        activeDrawerPanel_ = GetAttributeInt(attributes, kActiveDrawerPanelXMLAttributeName, 0);
    else
        TablessPaletteSAXHandler::StartElement(name, attributes);
}

void DockSAXHandler::EndElement(std::string_view name)
{
    if (name == kDockXMLTag)
        EndDock();
    else if (name == kDockedControlBarXMLTag)
        EndControlBar();
    else if (name == kDockedToolbarXMLTag)
        EndToolbar();
    else if (name == kTabPaneXMLTag)
        EndTabPane();
    else if (name == kControlBarPaneXMLTag && HasControlBarPaneFeatureSet())
        EndControlBarPane();
    else if (name == kDrawerXMLTag)
        EndDrawer();
    else
        TablessPaletteSAXHandler::EndElement(name);
}

PaletteRef DockSAXHandler::GetActivePanelParent()
{
    return IsTabGroupInProgress() ? GetActiveTabGroup() : TablessPaletteSAXHandler::GetActivePanelParent();
}

// The question is whether a group is in progress, not whether it is valid. When a group could not
// be created, its panels get an empty reference as their parent rather than the one the base
// reader would choose outside a group.
PaletteRef DockSAXHandler::GetParentForPanel(IControlView* panel)
{
    return IsTabGroupInProgress() ? GetActiveTabGroup() : TablessPaletteSAXHandler::GetParentForPanel(panel);
}

void DockSAXHandler::BeginDock(const SAXAttributes& attributes)
{
    dockLocation_ = ReadDockLocation(attributes);
    creation_ = {PaletteRefType::kDock, dockLocation_};
    PaletteRef dock = PaletteRefUtils::FindDockByLocation(static_cast<PaletteRefUtils::DockLocation>(dockLocation_));
    if (dock.IsValid()) {
        // With extension_ set, what the dock holds stays in place and the elements that follow add
        // to it.
        if (!extension_)
            EmptyDock(dock);
    } else {
        dock = CreatePalette(PaletteRefType::kDock, {}, &creation_);
        if (!dock.IsValid())
            ASSERT_FAIL("DockSAXHandler::BeginDock: failed to create the dock");
        else
            TARN_CHECKRESULT(::TarnWidgetShow(dock.control));
    }
    // Set even when creation failed: the panes that follow then see an invalid container instead
    // of an earlier dock, and EndDock reports the loss.
    SetActiveTopLevelPalette(dock);
    activeDock_ = dock;
}

void DockSAXHandler::EndDock()
{
    if (!GetActiveTopLevelPalette().IsValid())
        return ASSERT_FAIL("DockSAXHandler::EndDock: what happened to the dock?");
    SetActiveTopLevelPalette({});
    activeDock_ = {};
}

void DockSAXHandler::BeginTabPane(const SAXAttributes& attributes)
{
    const PaletteRef container = GetActiveTopLevelPalette();
    if (!container.IsValid())
        ASSERT_FAIL("DockSAXHandler::BeginTabPane: no container?");
    const std::string mode = GetAttributeString(attributes, kTabPaneModeXMLAttributeName);
    // The two known words give 1 for expanded and 2 for icon. Other text is read as a number, and
    // a missing attribute falls back to 1.
    tabPaneMode_ = mode == kTabPaneMode_Expanded_AttributeValue ? 1
                   : mode == kTabPaneMode_Icon_AttributeValue
                       ? 2
                       : GetAttributeInt(attributes, kTabPaneModeXMLAttributeName, 1);
    tabPaneIconWidth_ = GetAttributeInt(attributes, kTabPaneIconModeWidthXMLAttributeName, 0);
    activeTabPane_ = {};
    // An existing pane is reused only with extension_ set and an index that is in range. With two
    // tab panes, index 1 picks the second, while index 2 leaves activeTabPane_ empty and the next
    // step creates a pane.
    if (extension_ && container.IsValid() && HasAttribute(attributes, kTabPaneIndexXMLAttributeName)) {
        const std::int32_t index = GetAttributeInt(attributes, kTabPaneIndexXMLAttributeName, -1);
        if (index >= 0 && index < CountTabPanes(container))
            activeTabPane_ = NthTabPane(container, index);
    }
    if (!activeTabPane_.IsValid() && container.IsValid()) {
        creation_ = {PaletteRefType::kTabPane, tabPaneMode_};
        activeTabPane_ = CreatePalette(PaletteRefType::kTabPane, container, &creation_);
        if (!activeTabPane_.IsValid())
            ASSERT_FAIL("DockSAXHandler::BeginTabPane: failed to create the tab pane");
    }
    if (!activeTabPane_.IsValid())
        return;
    // A reused pane gets these settings just as a new one does. A width of 0, which is also the
    // default for a missing attribute, leaves the pane's own width alone.
    if (tabPaneIconWidth_ != 0)
        TARN_CHECKRESULT(
            ::TarnTabPaneChangePreferredIconicLength(activeTabPane_.control, static_cast<float>(tabPaneIconWidth_)));
    // There is no numeric fallback here, unlike for the pane mode: an unknown word leaves the
    // layout mode unchanged.
    if (const auto layout = attributes.Get(kTabPaneLayoutModeXMLAttributeName)) {
        if (*layout == kTabPaneLayoutMode_AutoFlow_AttributeValue)
            TARN_CHECKRESULT(::TarnTabPaneChangeLayoutMode(activeTabPane_.control, 0));
        else if (*layout == kTabPaneLayoutMode_Manual_AttributeValue)
            TARN_CHECKRESULT(::TarnTabPaneChangeLayoutMode(activeTabPane_.control, 1));
    }
}

void DockSAXHandler::EndTabPane()
{
    // A pane can end up empty when the file names only panels that are not installed, since
    // EndTabGroup destroys each group left without children. A pane that was reused is tested in
    // the same way.
    if (const PaletteRef pane = LivePalette(activeTabPane_); pane.IsValid() && ChildrenOf(pane.control).empty())
        TARN_CHECKRESULT(::TarnWidgetDestroy(pane.control));
    activeTabPane_ = {};
}

void DockSAXHandler::BeginControlBarPane()
{
    const PaletteRef container = GetActiveTopLevelPalette();
    if (!container.IsValid())
        ASSERT_FAIL("DockSAXHandler::BeginControlBarPane: no container?");
    // Only the type is set; the rest of creation_ keeps what the last dock or tab pane element
    // stored there.
    creation_.type = PaletteRefType::kControlBarPane;
    activeControlBarPane_ = CreatePalette(PaletteRefType::kControlBarPane, container, &creation_);
    if (!activeControlBarPane_.IsValid())
        ASSERT_FAIL("DockSAXHandler::BeginControlBarPane: failed to create the controlbar pane");
}

void DockSAXHandler::EndControlBarPane()
{
    // An empty bar pane is destroyed as an empty tab pane is, but it is reported as well.
    if (const PaletteRef pane = LivePalette(activeControlBarPane_);
        pane.IsValid() && ChildrenOf(pane.control).empty()) {
        ASSERT_FAIL("DockSAXHandler::EndControlBarPane - Workspace contains (or results in) an empty controlbar pane!");
        TARN_CHECKRESULT(::TarnWidgetDestroy(pane.control));
    }
    activeControlBarPane_ = {};
}

// The start tag only records the panel's ID. Showing it waits for the end tag, when the elements
// nested in the drawer have been read and the panel's container can be looked up in its final
// place.
void DockSAXHandler::EndDrawer()
{
    const std::int32_t widget = activeDrawerPanel_;
    // Reset ahead of the early returns, so that the ID does not outlive its drawer element.
    activeDrawerPanel_ = 0;
    PanelMgr* manager = ThePanelMgr();
    if (widget == 0 || !manager)
        return;
    // The user's preference decides: with drawers turned off, or no preferences to ask, the
    // recorded panel is not opened.
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    if (!preferences || !preferences->GetDrawers())
        return;
    IControlView* panel = manager->GetPanelFromWidgetID(WidgetID{static_cast<std::uint32_t>(widget)});
    if (const PaletteRef container = LivePalette(manager->GetPaletteRefContainingPanel(panel)); container.IsValid())
        TARN_CHECKRESULT(::TarnPaletteShow(container.control, true));
}
