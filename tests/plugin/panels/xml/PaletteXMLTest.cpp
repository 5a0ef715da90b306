/*
 * Builds layouts of docks, groups and floating bars, writes them with the older palette generators
 * and reads such text back through the workspace reader. Results are checked by comparing whole
 * texts, by asking the manager for a panel's container, or by walking the Tarn controls directly.
 * Panels are the link between text and live layout: they must be adopted before a read, which
 * finds them by the widget ID in the file. Each test starts by adopting the panels it needs.
 */
#include "hostlib/xml/SAXServices.h"
#include "hostlib/xml/XMLWriter.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/system/Monitors.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/xml/PaletteXMLGenerators.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

using Type = PaletteRefType;

/// The older palette elements, written by each kind's writer and read back by the readers of a workspace file.
class PaletteXMLTest : public PanelMgrTest {
protected:
    // Looks the container up anew at each call. Reading or moving can put a panel into another
    // container, so a reference kept from before may be out of date.
    PaletteRef Container(std::uint32_t widget)
    {
        return Manager().GetPaletteRefContainingPanel(Manager().GetPanelFromWidgetID(WidgetID{widget}));
    }

    static PaletteRef MakeDock(std::int32_t location)
    {
        // The location is the dock's edge as a number: the tests below find 1 as the left edge and
        // 3 as the right.
        const CreationParameters parameters{Type::kDock, location};
        return PaletteXML::CreatePalette(Type::kDock, {}, &parameters);
    }

    // A group hangs in a pane and the pane in the dock, so a pane is made first. Two calls for one
    // dock give two panes, not two groups in one pane.
    static PaletteRef MakeGroupIn(const PaletteRef& dock)
    {
        const CreationParameters expanded{Type::kTabPane, 1};
        const PaletteRef pane = PaletteXML::CreatePalette(Type::kTabPane, dock, &expanded);
        return PaletteXML::CreatePalette(Type::kTabGroup, pane, nullptr);
    }

    /// Every dock and floating bar as the older elements, inside one root.
    std::string WriteLayout()
    {
        // Writes in a fixed order: the docks by location from 1 to 4, then floating docks in the
        // order of the workspace's children, then floating bars in the order of the manager's
        // entries. Comparing two results as text relies on that order being the same both times.
        XMLWriter stream;
        stream.BeginElement("palettes");
        for (int location = 1; location <= 4; ++location) {
            const PaletteRef dock = PaletteRefUtils::FindDockByLocation(PaletteRefUtils::DockLocation(location));
            if (!dock.IsValid())
                continue;
            DockXMLGenerator generator;
            generator.SetPaletteRef(dock);
            generator.Generate(stream);
        }
        TarnControlRef workspace = WhileTarnSends::Workspace();
        std::uint32_t count = 0;
        TarnWidgetGetChildCount(workspace, &count);
        for (std::uint32_t index = 0; index < count; ++index) {
            TarnControlRef dock = nullptr, pane = nullptr;
            TarnWidgetGetChild(workspace, index, &dock);
            std::int32_t location = -1;
            TarnDockGetLocation(dock, &location);
            // The child is fetched in the middle of the condition, so the pane is looked at only
            // once the call has filled it in. Floating docks with no child, or whose first child
            // is not a tab pane, are passed over.
            if (location != TarnDockLocation_Floating || TarnWidgetGetChild(dock, 0, &pane) != kTarnNoError
                || !TarnIsTabPane(pane))
                continue;
            FloatingPaletteXMLGenerator generator;
            generator.SetPaletteRef(PaletteRefUtils::GetPaletteRefFromTarnPalette(pane));
            generator.Generate(stream);
        }
        for (const PanelEntry& entry : Manager().GetEntries()) {
            const PaletteRef bar = PaletteXML::LivePalette(entry.container);
            // Only floating bars and toolbars are written here. A docked bar is already part of
            // the text of its dock and would otherwise appear twice.
            if ((PaletteRefUtils::IsControlBar(bar) || PaletteRefUtils::IsToolbar(bar))
                && PaletteRefUtils::IsPaletteFloating(bar)) {
                TablessPaletteXMLGenerator generator;
                generator.SetPaletteRef(bar);
                generator.Generate(stream);
            }
        }
        return stream.Finish();
    }

    static ErrorCode Read(std::string_view document)
    {
        // A new reader for each document, so nothing carries over from one read to the next. It is
        // held here until the parse is done, as the handler list has only a plain pointer to it.
        const auto reader = CreatePaletteWorkspaceReader();
        SAXContentHandler* const handlers[] = {reader.get()};
        return SAXServices::Parse(document, "palettes.xml", handlers);
    }
};

TEST_F(PaletteXMLTest, DocksAndFloatingBarsWrittenAndReadBackGiveTheSameText)
{
    Adopt(201);
    Adopt(202);
    Adopt(203, Type::kControlBar, "Bar");
    Adopt(204, Type::kToolbar, "Tools");
    Adopt(205, Type::kControlBar, "Docked");
    Adopt(206, Type::kTabPanelContainer, "Floating");
    const PaletteRef right = MakeDock(3);
    const PaletteRef group = MakeGroupIn(right);
    Manager().MovePanel(group, Manager().GetPanelFromWidgetID(WidgetID{201}));
    Manager().MovePanel(group, Manager().GetPanelFromWidgetID(WidgetID{202}));
    PaletteRefUtils::ReparentPalette(Container(205), MakeDock(4));
    PaletteXML::SetPalettePosition(Container(206), 260, 140);
    // Floated first and positioned after, so that the position applies to the floating bar; the
    // toolbar below is treated the same way.
    PaletteXML::FloatPalette(Container(203));
    PaletteXML::SetPalettePosition(Container(203), 120, 80);
    PaletteXML::FloatPalette(Container(204));
    PaletteXML::SetPalettePosition(Container(204), 500, 90);
    PaletteRefUtils::SetToolbarSizeVariant(Container(204), PaletteRefUtils::ToolbarSizeVariant::kHorizontal);
    for (std::uint32_t widget : {203u, 204u, 205u})
        PaletteRefUtils::ShowHidePalette(Container(widget), true);

    const std::string first = WriteLayout();
    EXPECT_NE(first.find("<dock location=\"right\">"), std::string::npos) << first;
    // The line break and the six spaces are part of the match, so this check also depends on the
    // writer's default indentation.
    EXPECT_NE(first.find("<docked-control-bar closed=\"false\">\n      <panel id=\"205\""), std::string::npos) << first;
    EXPECT_NE(first.find("<control-bar x=\"120\" y=\"80\" width="), std::string::npos) << first;
    EXPECT_NE(first.find("<tab-group-cluster x=\"260\" y=\"140\" closed=\"false\">"), std::string::npos) << first;
    EXPECT_NE(first.find("<toolbar x=\"500\" y=\"90\" shape=\"horizontal\" closed=\"false\">"), std::string::npos)
        << first;

    // The user moves things about, then the file is read.
    PaletteXML::SetPalettePosition(Container(203), 700, 600);
    // Each change undoes something the text recorded: a position, a toolbar shape, a docked bar.
    // If one of them were left as it was, the final comparison would not show that the reader
    // restores it.
    PaletteRefUtils::SetToolbarSizeVariant(Container(204), PaletteRefUtils::ToolbarSizeVariant::kVerticalWide);
    PaletteXML::FloatPalette(Container(205));
    PaletteXML::SetPalettePosition(Container(206), 30, 30);
    ASSERT_EQ(Read(first), kSuccess);
    // Equality of the whole text covers all the changes at once: bar 203 has to return from 700,
    // 600 to 120, 80, for example, and bar 205 from floating to its dock.
    EXPECT_EQ(WriteLayout(), first);
}

TEST_F(PaletteXMLTest, ReadsPlacementDefaultsAndEnumeratedValuesInBothForms)
{
    Adopt(211, Type::kControlBar, "Bar");
    Adopt(212, Type::kControlBar, "Becomes a toolbar");
    // A row is centred when its saved position is not used: the first lacks y and the second is
    // marked never shown, while the third has all it needs and stays at 40. A variant of 0 means
    // that no shape is checked. The rows run in turn on the same two panels, so 212 is a control
    // bar only until the first toolbar row; an unknown word as shape gives variant 1.
    struct Row {
        std::string element;
        std::uint32_t widget;
        bool centred;
        std::int32_t variant;
    } const rows[] = {
        {R"(<control-bar x="40"><panel id="211"/></control-bar>)", 211, true, 0},
        {R"(<control-bar x="40" y="50" never-shown="true"><panel id="211"/></control-bar>)", 211, true, 0},
        {R"(<control-bar x="40" y="50"><panel id="211"/></control-bar>)", 211, false, 0},
        // A toolbar made while reading takes its saved shape, in words or as a number.
        {R"(<toolbar x="10" y="20" shape="horizontal"><panel id="212"/></toolbar>)", 212, false, 3},
        {R"(<toolbar x="10" y="20" shape="2"><panel id="212"/></toolbar>)", 212, false, 2},
        {R"(<toolbar x="10" y="20" shape="sideways"><panel id="212"/></toolbar>)", 212, false, 1},
    };
    MONITORINFO monitor;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    for (const Row& row : rows) {
        ASSERT_EQ(Read(row.element), kSuccess) << row.element;
        const PaletteRef bar = Container(row.widget);
        ASSERT_TRUE(PaletteRefUtils::IsPaletteFloating(bar)) << row.element;
        // A bar without a position reads as -1, which is neither 40 nor 10, so a row that expects
        // its saved place fails.
        const auto [x, y] = PaletteXML::GetPalettePosition(bar).value_or(std::pair{-1, -1});
        if (row.centred)
            EXPECT_GT(x, monitor.rcWork.left + 100) << row.element;
        else
            EXPECT_TRUE(x == 40 || x == 10) << row.element;
        if (row.variant != 0) {
            ASSERT_TRUE(PaletteRefUtils::IsToolbar(bar)) << row.element;
            EXPECT_EQ(PaletteXML::GetToolbarSizeVariant(bar), row.variant) << row.element;
        }
    }
}

TEST_F(PaletteXMLTest, ADockForAnOccupiedEdgeFloatsWhatWasThereAndDropsEmptyPanes)
{
    Adopt(221);
    Adopt(222);
    const PaletteRef left = MakeDock(1);
    // Each panel gets a group in a pane of its own, so the left dock holds two panes before the
    // read.
    Manager().MovePanel(MakeGroupIn(left), Manager().GetPanelFromWidgetID(WidgetID{221}));
    Manager().MovePanel(MakeGroupIn(left), Manager().GetPanelFromWidgetID(WidgetID{222}));

    // The document names 222 but not 221, and its second pane holds only an unknown panel. One
    // panel must therefore stay at the edge, the other must float, and one of the two written
    // panes must go.
    ASSERT_EQ(Read(R"(<dock location="left">
                        <tab-pane mode="icon" icon-width="36"><tab-group><panel id="222"/></tab-group></tab-pane>
                        <tab-pane><tab-group><panel id="999"/></tab-group></tab-pane>
                      </dock>)"),
              kSuccess);
    EXPECT_EQ(PaletteRefUtils::GetDockLocation(Container(222)), PaletteRefUtils::DockLocation::kLeft);
    EXPECT_EQ(PaletteRefUtils::GetDockLocation(Container(221)), PaletteRefUtils::DockLocation::kFloating)
        << "what the dock held before is not lost";
    std::uint32_t panes = 0;
    // Asks the dock made at the start of the test, so the check also shows that the reader fills
    // the dock already at that edge.
    TarnWidgetGetChildCount(left.control, &panes);
    EXPECT_EQ(panes, 1u) << "a pane whose panels are unknown is not kept";
    TarnControlRef pane = nullptr;
    TarnWidgetGetChild(left.control, 0, &pane);
    std::int32_t mode = 0;
    TarnTabPaneGetMode(pane, &mode);
    EXPECT_EQ(mode, TarnTabPaneMode_Iconic);
}

TEST_F(PaletteXMLTest, AClusterIsPlacedClosesItsGroupsByDefaultAndLeavesNothingWhenEmpty)
{
    Adopt(231);
    ASSERT_EQ(Read(R"(<palettes>
                      <tab-group-cluster x="150" y="160"><tab-group><panel id="231"/></tab-group></tab-group-cluster>
                      <tab-group-cluster x="10" y="10"><tab-group><panel id="998"/></tab-group></tab-group-cluster>
                      </palettes>)"),
              kSuccess);
    // The file gives this cluster a position but no closed attribute, and the missing attribute
    // counts as closed. That state is asked of the group, the parent of the panel's container.
    const PaletteRef container = Container(231);
    EXPECT_EQ(PaletteXML::GetPalettePosition(container), (std::pair{150, 160}));
    EXPECT_TRUE(PaletteRefUtils::GetIsClosed(PaletteRefUtils::GetParentOfPalette(container)));

    // Counts the floating docks that have content. The second cluster names only an unknown panel,
    // and a shell left over from it would appear in this walk as a floating dock with no children.
    std::uint32_t floating = 0;
    TarnControlRef workspace = WhileTarnSends::Workspace();
    std::uint32_t count = 0;
    TarnWidgetGetChildCount(workspace, &count);
    for (std::uint32_t index = 0; index < count; ++index) {
        TarnControlRef dock = nullptr;
        TarnWidgetGetChild(workspace, index, &dock);
        std::int32_t location = -1;
        TarnDockGetLocation(dock, &location);
        std::uint32_t children = 0;
        TarnWidgetGetChildCount(dock, &children);
        floating += location == TarnDockLocation_Floating && children > 0 ? 1 : 0;
        EXPECT_FALSE(location == TarnDockLocation_Floating && children == 0) << "an empty floating palette is left";
    }
    // The cluster of panel 231 must be among them. Without this check the loop would also pass on
    // a workspace with no floating dock at all.
    EXPECT_GE(floating, 1u);
}

TEST_F(PaletteXMLTest, AWriterClosesOnlyWhatItOpened)
{
    Adopt(241);
    // With an indentation of 0 the output comes on one line, as the expected text at the end has
    // it.
    XMLWriter stream(0);
    stream.BeginElement("outer");
    {
        // A single call raises the same text twice, so it is listed twice.
        const ExpectedAssertions expected{"TablessPaletteXMLGenerator::GenerateContent - no palette!",
                                          "TablessPaletteXMLGenerator::GenerateContent - no palette!"};
        TablessPaletteXMLGenerator missing;
        missing.Generate(stream);
    }
    {
        const ExpectedAssertions expected{"palette is not a Tarn tool or control bar"};
        TablessPaletteXMLGenerator wrongKind;
        // The container of 241 is a tab panel container, which this writer does not handle: it
        // raises the assertion and adds nothing to the stream.
        wrongKind.SetPaletteRef(Container(241));
        wrongKind.Generate(stream);
    }
    // The floating writer writes the panel of a tab panel container, and nothing for another palette.
    FloatingPaletteXMLGenerator panel;
    panel.SetPaletteRef(Container(241));
    panel.Generate(stream);
    FloatingPaletteXMLGenerator group;
    group.SetPaletteRef(PaletteRefUtils::GetParentOfPalette(Container(241)));
    group.Generate(stream);
    // Written after all the other writers to show that "outer" is still open. One that had closed
    // an element it never opened would leave "inner" outside it.
    stream.BeginElement("inner");
    stream.EndElement();
    // The only content besides "inner" is the panel from the one call that suited its palette.
    // "outer" is never closed by the test, so Finish does that.
    EXPECT_EQ(stream.Finish(), "<outer><panel id=\"241\" name=\"Panel\"/><inner/></outer>\n");
}

} // namespace

namespace {

TEST_F(PaletteXMLTest, APanelNamedInAKindOfPaletteItHasNoLayoutForStaysWhereItIs)
{
    Adopt(251);
    Adopt(252, Type::kControlBar, "Bar");
    // Both references are taken before the read, so the checks compare the very same containers
    // and not just their kinds.
    const PaletteRef tabPanel = Container(251);
    const PaletteRef bar = Container(252);
    ASSERT_EQ(Read(R"(<palettes>
                        <control-bar x="10" y="10"><panel id="251"/></control-bar>
                        <tab-group-cluster x="20" y="20" closed="false"><tab-group><panel id="252"/></tab-group>
                        </tab-group-cluster>
                      </palettes>)"),
              kSuccess);
    EXPECT_EQ(Container(251), tabPanel);
    EXPECT_EQ(Container(252), bar);
    // Counts the entries whose live container is a control bar. Only 252 may count: a second one
    // would mean that panel 251 had been moved into the bar its element asks for.
    std::size_t bars = 0;
    for (const PanelEntry& entry : Manager().GetEntries())
        bars += PaletteRefUtils::IsControlBar(PaletteXML::LivePalette(entry.container)) ? 1 : 0;
    EXPECT_EQ(bars, 1u);
}

} // namespace
