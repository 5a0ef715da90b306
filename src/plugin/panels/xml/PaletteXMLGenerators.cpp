/*
 * Writes the elements that describe live palettes, reading each widget's state from the Tarn
 * library and its panel from the panel manager at the moment of writing. A begin step puts out an
 * element with its attributes and a content step then adds what lies inside it, so the two must
 * run in that order. Each writer must be given its palette first; without a valid one the begin
 * steps write nothing. The dock writer walks the widgets below it, writes panes itself and hands
 * single bars to the tabless writer, while tab groups and panels go through helpers shared by the
 * writers.
 */
#include "plugin/panels/xml/PaletteXMLGenerators.h"

#include "hostlib/widgets/IControlView.h"
#include "hostlib/xml/XMLWriter.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

#include <algorithm>
#include <vector>

using namespace PaletteWorkspaceDefs;
using namespace PaletteXML;

namespace {

// An unlisted location gives an empty view, which DockXMLGenerator::GenerateBeginTag takes as the
// sign to write the location's number instead of a word.
std::string_view DockLocationValue(PaletteRefUtils::DockLocation location)
{
    switch (location) {
    case PaletteRefUtils::DockLocation::kLeft:
        return kLeftLocationXMLAttributeValue;
    case PaletteRefUtils::DockLocation::kTop:
        return kTopLocationXMLAttributeValue;
    case PaletteRefUtils::DockLocation::kRight:
        return kRightLocationXMLAttributeValue;
    case PaletteRefUtils::DockLocation::kBottom:
        return kBottomLocationXMLAttributeValue;
    default:
        return {};
    }
}

// Takes the host's numbering that GetToolbarSizeVariant returns, not the library's own variant
// constants. Everything but 1 and 3 falls through to vertical narrow, so a new number would be
// written as narrow unless it gets a case here.
std::string_view ToolbarShapeValue(std::int32_t variant)
{
    if (variant == 1)
        return kToolbarShape_VerticalWide_AttributeValue;
    if (variant == 3)
        return kToolbarShape_Horizontal_AttributeValue;
    return kToolbarShape_VerticalNarrow_AttributeValue;
}

} // namespace

// --- Control bars and toolbars ---

void TablessPaletteXMLGenerator::GenerateBeginTag(XMLWriter& stream)
{
    const PaletteRef palette = PaletteOrReport("TablessPaletteXMLGenerator::GenerateContent - no palette!");
    if (!palette.IsValid())
        return;
    // A palette of neither kind is reported and gets no element, which leaves four possible tags
    // below: toolbar or control bar, each floating or docked.
    const bool toolbar = PaletteRefUtils::IsToolbar(palette);
    if (!toolbar && !PaletteRefUtils::IsControlBar(palette))
        return ASSERT_FAIL("TablessPaletteXMLGenerator: palette is not a Tarn tool or control bar.\n");
    const bool floating = PaletteRefUtils::IsPaletteFloating(palette);
    Push(stream, toolbar ? (floating ? kToolbarXMLTag : kDockedToolbarXMLTag)
                         : (floating ? kControlBarXMLTag : kDockedControlBarXMLTag));
    // Position is written for floating bars alone; the docked tags go without it. Size is kept for
    // floating control bars but not for toolbars, which carry their shape instead.
    if (floating) {
        // The position is that of the floating dock around the bar, not of the bar widget. When no
        // floating dock is found both coordinates are written as 0 and not left out, because
        // ReadPalettePlacement takes a missing coordinate as a request to centre the palette.
        const auto position = GetPalettePosition(palette);
        stream.Attribute(kXCoordXMLAttributeName, position ? position->first : 0);
        stream.Attribute(kYCoordXMLAttributeName, position ? position->second : 0);
        if (!toolbar) {
            TarnSize size;
            TARN_CHECKRESULT(::TarnControlBarGetSize(palette.control, &size));
            // The library gives the size in floating point and the cast drops the fraction, so
            // 240.8 is written as 240.
            stream.Attribute(kWidthXMLAttributeName, static_cast<std::int32_t>(size.width));
            stream.Attribute(kHeightXMLAttributeName, static_cast<std::int32_t>(size.height));
        }
    }
    if (toolbar) {
        stream.Attribute(kToolbarShapeXMLAttributeName, ToolbarShapeValue(GetToolbarSizeVariant(palette)));
    }
    stream.Attribute(kIsClosedXMLAttributeName, BoolText(PaletteRefUtils::GetIsClosed(palette)));
}

void TablessPaletteXMLGenerator::GenerateContent(XMLWriter& stream, std::int32_t value)
{
    (void)value;
    const PaletteRef palette = PaletteOrReport("TablessPaletteXMLGenerator::GenerateContent - no palette!");
    PanelMgr* manager = ThePanelMgr();
    if (!palette.IsValid() || !manager)
        return;
    // The begin step does not pass on its outcome, so the kind is tested again; otherwise a
    // palette refused there would still have its panel written here, with no bar element around
    // it.
    if (!PaletteRefUtils::IsToolbar(palette) && !PaletteRefUtils::IsControlBar(palette))
        return;
    IControlView* panel = manager->GetPanelFromPaletteContainer(palette);
    if (!panel)
        return ASSERT_FAIL("TablessPaletteXMLGenerator::GenerateContent() - Could not locate our panelView in this "
                           "Tabless Palette.  This is unexpected!");
    GeneratePanel(stream, panel);
}

// --- Docks ---

void DockXMLGenerator::GenerateBeginTag(XMLWriter& stream)
{
    const PaletteRef palette = PaletteOrReport("DockXMLGenerator::GenerateContent - no palette!");
    if (!palette.IsValid())
        return;
    if (!TarnIsDock(palette.control))
        ASSERT_FAIL("DockXMLGenerator: palette is not a Tarn dock.\n");
    const auto location = PaletteRefUtils::GetDockLocation(palette);
    Push(stream, kDockXMLTag);
    // A known location is written as a word. For any other, the failure is reported and the
    // enumerator's number goes out under the same attribute name, so the dock element still
    // carries a location.
    if (const std::string_view value = DockLocationValue(location); !value.empty()) {
        stream.Attribute(kDockLocationXMLAttributeName, value);
    } else {
        ASSERT_FAIL("DockXMLGenerator::GenerateBeginTag: unrecognized Tarn dock location.");
        stream.Attribute(kDockLocationXMLAttributeName, static_cast<std::int32_t>(location));
    }
}

void DockXMLGenerator::GenerateContent(XMLWriter& stream, std::int32_t value)
{
    (void)value;
    const PaletteRef palette = PaletteOrReport("DockXMLGenerator::GenerateContent - no palette!");
    if (!palette.IsValid())
        return;
    if (!TarnIsDock(palette.control))
        ASSERT_FAIL("DockXMLGenerator: palette is not a Tarn dock.\n");
    // Children are written in the order the library lists them. Each is first turned into a typed
    // reference, because the type decides the route: panes get an element of their own around
    // their contents, single bars go straight to the tabless writer, and any other kind is
    // reported and left out while the loop goes on.
    for (TarnControlRef widget : ChildrenOf(palette.control)) {
        const PaletteRef child = PaletteRefUtils::GetPaletteRefFromTarnPalette(widget);
        if (child.type == PaletteRefType::kTabPane) {
            GenerateTabPaneBeginTag(stream, child);
            GenerateTabPaneContent(stream, child, 0);
            GenerateTabPaneEndTag(stream, child);
        } else if (child.type == PaletteRefType::kControlBarPane) {
            GenerateControlBarPaneBeginTag(stream, child);
            GenerateControlBarPaneContent(stream, child, 0);
            GenerateControlBarPaneEndTag(stream, child);
        } else if (child.type == PaletteRefType::kControlBar || child.type == PaletteRefType::kToolbar) {
            GenerateChild(stream, child);
        } else {
            ASSERT_FAIL("DockXMLGenerator::GenerateContent: child palette type is not supposed to be here.\n");
        }
    }
}

// Uses a new writer for each bar, so the dock writer keeps its own palette while its children are
// written.
void DockXMLGenerator::GenerateChild(XMLWriter& stream, const PaletteRef& child)
{
    // The child's writer learns its palette as every caller of a writer must tell it.
    TablessPaletteXMLGenerator generator;
    generator.SetPaletteRef(child);
    generator.Generate(stream);
}

// Leaves the tab pane element open: the pane's content must follow and GenerateTabPaneEndTag must
// close it on the same stream. XML allows attributes only in the start tag, so they all have to be
// written before the first tab group.
void DockXMLGenerator::GenerateTabPaneBeginTag(XMLWriter& stream, const PaletteRef& pane)
{
    if (!TarnIsTabPane(pane.control))
        ASSERT_FAIL("DockXMLGenerator: tabPaneRef is not a Tarn tab pane.\n");
    std::int32_t mode = 1;
    TARN_CHECKRESULT(::TarnTabPaneGetMode(pane.control, &mode));
    float iconic = 0;
    TARN_CHECKRESULT(::TarnTabPaneGetPreferredIconicLength(pane.control, &iconic));
    // Layout mode 0 is written as automatic flow and any other number as manual. With the preset
    // 0, a query that sets nothing also reads as automatic flow.
    std::int32_t layout = 0;
    TARN_CHECKRESULT(::TarnTabPaneGetLayoutMode(pane.control, &layout));
    stream.BeginElement(kTabPaneXMLTag);
    stream.Attribute(kTabPaneModeXMLAttributeName, mode == TarnTabPaneMode_Expanded
                                                       ? kTabPaneMode_Expanded_AttributeValue
                                                       : kTabPaneMode_Icon_AttributeValue);
    stream.Attribute(kTabPaneIconModeWidthXMLAttributeName, static_cast<std::int32_t>(iconic));
    stream.Attribute(kTabPaneLayoutModeXMLAttributeName, layout == 0 ? kTabPaneLayoutMode_AutoFlow_AttributeValue
                                                                     : kTabPaneLayoutMode_Manual_AttributeValue);
}

// The pane's element was opened with BeginElement directly, so it is closed directly too; Push is
// kept for the writer's own outer element.
void DockXMLGenerator::GenerateTabPaneEndTag(XMLWriter& stream, const PaletteRef& pane)
{
    (void)pane;
    stream.EndElement();
}

void DockXMLGenerator::GenerateTabPaneContent(XMLWriter& stream, const PaletteRef& pane, std::int32_t value)
{
    (void)value;
    for (TarnControlRef widget : ChildrenOf(pane.control)) {
        // A child of the wrong kind is reported and passed over, so one stray widget does not cost
        // the groups after it.
        if (!TarnIsTabGroup(widget)) {
            ASSERT_FAIL("DockXMLGenerator: child of a tabPane is not a tabGroup.\n");
            continue;
        }
        GenerateTabGroup(stream, {PaletteRefType::kTabGroup, widget});
    }
}

// The pane element has no attributes; it records just which bars stand together.
void DockXMLGenerator::GenerateControlBarPaneBeginTag(XMLWriter& stream, const PaletteRef& pane)
{
    if (!TarnIsControlBarPane(pane.control))
        ASSERT_FAIL("DockXMLGenerator: controlBarPaneRef is not a Tarn controlbar pane.\n");
    stream.BeginElement(kControlBarPaneXMLTag);
}

void DockXMLGenerator::GenerateControlBarPaneEndTag(XMLWriter& stream, const PaletteRef& pane)
{
    (void)pane;
    stream.EndElement();
}

void DockXMLGenerator::GenerateControlBarPaneContent(XMLWriter& stream, const PaletteRef& pane, std::int32_t value)
{
    (void)value;
    for (TarnControlRef widget : ChildrenOf(pane.control)) {
        if (!TarnIsControlBar(widget)) {
            ASSERT_FAIL("DockXMLGenerator: child of a ControlBarPane is not a ControlBar.\n");
            continue;
        }
        // A bar in a pane goes through the same tabless writer as a bar lying directly in the
        // dock, so both have the same form and differ only in the pane element around them.
        GenerateChild(stream, {PaletteRefType::kControlBar, widget});
    }
}

// --- Floating tab palettes ---

namespace {

/// Whether the cluster's tab groups are all closed, as the cluster element says of them all.
bool AreAllGroupsClosed(const PaletteRef& cluster)
{
    const std::vector<TarnControlRef> groups = ChildrenOf(cluster.control);
    // all_of is true for an empty range, so without the first test a cluster that holds no groups
    // would be written as closed.
    return !groups.empty() && std::ranges::all_of(groups, [](TarnControlRef group) {
        return PaletteRefUtils::GetIsClosed({PaletteRefType::kTabGroup, group});
    });
}

} // namespace

void FloatingPaletteXMLGenerator::GenerateBeginTag(XMLWriter& stream)
{
    const PaletteRef palette = PaletteOrReport("FloatingPaletteXMLGenerator::GenerateContent - no palette!");
    PanelMgr* manager = ThePanelMgr();
    if (!palette.IsValid() || !manager)
        return;
    // A cluster's element stays open for the groups that the content step adds, whereas a tab
    // panel container is written whole by GeneratePanel in this step.
    if (palette.type == PaletteRefType::kTabGroupCluster) {
        Push(stream, kTabGroupClusterXMLTag);
        const auto position = GetPalettePosition(palette);
        stream.Attribute(kXCoordXMLAttributeName, position ? position->first : 0);
        stream.Attribute(kYCoordXMLAttributeName, position ? position->second : 0);
        // One open group makes the whole cluster open: with two of three groups closed, the
        // attribute is false.
        stream.Attribute(kIsClosedXMLAttributeName, BoolText(AreAllGroupsClosed(palette)));
        return;
    }
    if (!PaletteRefUtils::IsTabPanelContainer(palette))
        return;
    IControlView* panel = manager->GetPanelFromPaletteContainer(palette);
    if (!panel)
        return ASSERT_FAIL("FloatingPaletteXMLGenerator::GenerateBeginTag: Tarn palette has no coresponding Tessary "
                           "panel.");
    GeneratePanel(stream, panel);
}

void FloatingPaletteXMLGenerator::GenerateContent(XMLWriter& stream, std::int32_t value)
{
    (void)value;
    const PaletteRef palette = PaletteOrReport("FloatingPaletteXMLGenerator::GenerateContent - no palette!");
    // A tab panel container has nothing left to write at this point, so the step is for clusters
    // alone.
    if (palette.type != PaletteRefType::kTabGroupCluster)
        return;
    for (TarnControlRef group : ChildrenOf(palette.control))
        if (TarnIsTabGroup(group))
            GenerateTabGroup(stream, {PaletteRefType::kTabGroup, group});
}

void FloatingPaletteXMLGenerator::GenerateEndTag(XMLWriter& stream)
{
    (void)PaletteOrReport("FloatingPaletteXMLGenerator::GenerateContent - no palette!");
    // Only the cluster element was opened here; a tab panel container's panel element is already closed.
    Pop(stream);
}

// --- Palette leaves ---

void PaletteLeafXMLGenerator::GenerateBeginTag(XMLWriter& stream)
{
    const PaletteRef palette = PaletteOrReport("PaletteLeafXMLGenerator::GenerateBeginTag - no palette!");
    PanelMgr* manager = ThePanelMgr();
    if (!palette.IsValid() || !manager)
        return;
    IControlView* panel = manager->GetPanelFromPaletteContainer(palette);
    // A container without a panel gets no element and no report here, unlike in the bar and
    // floating writers, which treat it as a failure.
    if (!panel)
        return;
    const WidgetID widget = panel->GetWidgetID();
    Push(stream, kTarnPaletteLeafXMLTag);
    // The detour through an unsigned 32-bit type keeps the number from being written as negative:
    // an ID with the bits 0x80000001 comes out as 2147483649.
    stream.Attribute(kIDXMLAttributeName, static_cast<std::int64_t>(static_cast<std::uint32_t>(widget)));
    const auto& entries = manager->GetEntries();
    const auto entry = std::ranges::find(entries, widget, &PanelEntry::widgetID);
    // The name is optional. A panel with no entry in the manager's list, or with an empty name
    // there, is identified by its ID alone.
    if (entry != entries.end() && !entry->name.IsEmpty())
        stream.Attribute(kNameXMLAttributeName, entry->name.GetUTF8String());
}
