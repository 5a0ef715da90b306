/*
 * Feeds small panel resources, written as text and compiled to bytes, through
 * PanelResourceInitializer, then asks the panel manager what was registered. Parse drives an
 * initializer in the order it needs: Open, ParseResource, Close. EntryWithAction derives further
 * entries from the one in kEntry, so that two panels in a test do not share an action or a view.
 * Where an entry is expected to be rejected or corrected, an ExpectedAssertions object encloses
 * the parse.
 */
#include "plugin/panels/setup/PanelResources.h"
#include "hostlib/streams/MemoryStreams.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

// A view resource that any panel can be made from.
constexpr const char* kEntry = R"(
    int16 30104   # view
    id 1          # its plug-in
    bool16 0      # not resizable
    id 4000       # action
    key Kit panel # name
    key           # no other menu
    real 0
    int16 0       # no icon
    id 0
    id 0          # kind
)";

std::string Resource(const std::string& text)
{
    // A text that does not compile fails the test with the compiler's message, and the helper goes
    // on with empty bytes instead of reading an empty optional.
    std::string problem;
    const auto bytes = CompileResourceText(text, problem);
    EXPECT_TRUE(bytes) << problem;
    return bytes.value_or("");
}

void Parse(PanelResourceInitializer::Kind kind, const std::string& text)
{
    PanelResourceInitializer initializer(kind);
    initializer.Open(0);
    MemoryReadStream stream(Resource(text));
    initializer.ParseResource(stream);
    initializer.Close();
}

/// The entry with another action and, since the registry knows a panel by its view's widget id, another view.
std::string EntryWithAction(std::uint32_t action, std::uint32_t view = 30104)
{
    // The view is replaced before the action is searched for, and each search takes the first
    // match, so the view's number must not contain 4000. EntryWithAction(4001, 30103) changes
    // "int16 30104" to "int16 30103" and "id 4000" to "id 4001".
    std::string entry = kEntry;
    entry.replace(entry.find("30104"), 5, std::to_string(view));
    return entry.replace(entry.find("4000"), 4, std::to_string(action));
}

TEST_F(PanelMgrTest, AKitResourceAdoptsItsPanelsAsTheBarsItNames)
{
    const struct {
        const char* kit;
        std::uint32_t view;
        PaletteRefType type;
    } kits[] = {{"int16 1", 30103, PaletteRefType::kToolbar},
                {"int16 2", 30104, PaletteRefType::kControlBar},
                {"int16 4", 30100, PaletteRefType::kTabPanelContainer}};
    // Incremented before each use: the three kits take 4001 to 4003 and the illegal one 4004.
    std::uint32_t action = 4000;
    for (const auto& kit : kits) {
        Parse(PanelResourceInitializer::Kind::kKits,
              std::string(kit.kit) + "\nint32 1\n" + EntryWithAction(++action, kit.view));
        IControlView* panel = Manager().GetPanelFromActionID(ActionID{action});
        ASSERT_TRUE(panel) << kit.kit;
        EXPECT_EQ(Manager().GetPaletteRefContainingPanel(panel).type, kit.type) << kit.kit;
        EXPECT_GT(panel->GetFrame().Width(), 0) << "a view from a resource starts at its content's size";
    }
    {
        const ExpectedAssertions expected{"Illegal kit type"};
        Parse(PanelResourceInitializer::Kind::kKits, "int16 3\nint32 1\n" + EntryWithAction(++action, 30101));
    }
    // The illegal kit type 3 costs an assertion, not the panel: it is adopted as a tab panel.
    IControlView* panel = Manager().GetPanelFromActionID(ActionID{action});
    ASSERT_TRUE(panel);
    EXPECT_EQ(Manager().GetPaletteRefContainingPanel(panel).type, PaletteRefType::kTabPanelContainer);
}

TEST_F(PanelMgrTest, APanelResourceSkipsAnEntryWhoseViewCannotBeMade)
{
    std::string broken = kEntry;
    broken.replace(broken.find("30104"), 5, "29999");
    const std::string second = EntryWithAction(4001);
    {
        const ExpectedAssertions expected{"Cannot create the appropriate control view",
                                          "Could not create panel from Panel resource"};
        Parse(PanelResourceInitializer::Kind::kPanels, "int32 2\n" + broken + second);
    }
    // The broken entry kept action 4000, while the entry behind it was still read from the right
    // place.
    EXPECT_FALSE(Manager().HasPanelWithActionID(ActionID{4000}));
    ASSERT_TRUE(Manager().HasPanelWithActionID(ActionID{4001}));
    EXPECT_EQ(Manager().GetPaletteRefContainingPanel(Manager().GetPanelFromActionID(ActionID{4001})).type,
              PaletteRefType::kTabPanelContainer);

    Parse(PanelResourceInitializer::Kind::kPanels, "int32 0\n");
    // The one panel counted is 4001 from the parse before.
    EXPECT_EQ(Manager().GetPanelCount(), 1) << "an empty resource adopts nothing";
}

TEST(PanelResources, ATextThatIsNotAResourceIsRefusedWithItsLine)
{
    std::string problem;
    EXPECT_FALSE(CompileResourceText("int32 1\nint16 seven\n", problem));
    EXPECT_EQ(problem, "line 2: cannot read 'int16 seven'");
    EXPECT_FALSE(CompileResourceText("word 1\n", problem));
    // Sixteen bits hold at most 65535, even unsigned.
    EXPECT_FALSE(CompileResourceText("int16 70000\n", problem)) << "a value too large for its type";
}

TEST_F(PanelMgrTest, AnInitializerOpenedTwiceSaysSo)
{
    PanelResourceInitializer initializer(PanelResourceInitializer::Kind::kPanels);
    initializer.Open(0);
    {
        const ExpectedAssertions expected{"PanelInitializer::Open called while previous session still open"};
        initializer.Open(0);
    }
    initializer.Close();
}

} // namespace
