#include "plugin/tools/manager/ToolInitializer.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/streams/ResourceText.h"
#include "hostlib/tools/IToolCollector.h"
#include "hostlib/tools/ToolMarkers.h"
#include "tests/plugin/tools/manager/ToolManagerFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace tool_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A restricted deployment that leaves the hand tool out.
class NoHandTool final : public CZqUnknown<IRestrictedUIMarker> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool VetoesToolClass(ClassID toolClass) const override { return toolClass == kHand; }
};

const AddIn kRestrictedSession{kSessionBoss, {Implementation<NoHandTool>()}};

/// One definition: class, value, parent, number, group, further number, value, icon, icon's plug-in.
std::string Entry(ClassID toolClass, std::int32_t number, std::int16_t icon = 0, ClassID parent = {})
{
    return "int32 " + std::to_string(ToNumber(toolClass)) + "\nint32 0\nint32 " + std::to_string(ToNumber(parent))
           + "\nint32 " + std::to_string(number) + "\nint32 1\nint32 0\nint32 0\nint16 " + std::to_string(icon)
           + "\nid 1\n";
}

void ParseAll(ToolInitializer& initializer, const std::string& text)
{
    std::string problem;
    const auto bytes = CompileResourceText(text, problem);
    ASSERT_TRUE(bytes) << problem;
    MemoryReadStream stream(*bytes);
    while (stream.IsGood() && stream.GetRemaining() > 0)
        initializer.Parse(stream);
}

TEST_F(ToolManagerTest, TheInitializerRegistersEachDefinedToolAndSetsTheManagerUpAsItCloses)
{
    ToolInitializer initializer;
    initializer.Open(7);
    ParseAll(initializer, Entry(kFrame, 20, -1) + Entry(kHand, 30) + Entry(kSelect, 10) + Entry(ClassID{1}, 40));
    EXPECT_EQ(tools_->GetNumTools(), 2) << "the vetoed class and the unknown one are left out";
    EXPECT_FALSE(tools_->QueryActiveTool(kLayoutType)) << "nothing is chosen before the pass ends";
    initializer.Close(7);

    EXPECT_THAT(TopLevel(), ElementsAre(kSelect, kFrame));
    EXPECT_EQ(Active(), kSelect);
    ToolRecord frame;
    ASSERT_TRUE(tools_->GetToolRecordByClass(kFrame, frame));
    EXPECT_EQ(frame.GetIconID(), 0xFFFFFFFFu) << "a 16-bit icon of 0xFFFF is -1";
    EXPECT_NE(GetUID(frame.QueryTool().get()), kInvalidUID) << "tools live in the application's database";
}

TEST_F(ToolManagerTest, TheInitializerReportsMisuseAndRegistersNothingWithoutAnOpenPass)
{
    ToolInitializer initializer;
    {
        const ExpectedAssertions expected{"PanelInitializer used before Open called",
                                          "PanelInitializer used before Open called"};
        ParseAll(initializer, Entry(kFrame, 20) + Entry(kSelect, 10));
    }
    EXPECT_EQ(tools_->GetNumTools(), 0);

    const ExpectedAssertions expected{"PanelInitializer::Open called while previous session still open",
                                      "GetLocale() not set up correctly!"};
    initializer.Open(7);
    initializer.Open(7);
    initializer.Close(8);
    EXPECT_EQ(tools_->GetNumTools(), 0);
    EXPECT_EQ(tools_->GetNumToolTypes(), 0);
    // Close ran the setup: a tool added now comes too late.
    const ExpectedAssertions late{"can't add tools after calling setup!"};
    Add(kFrame, 1);
}

/// The touch workspace's tools, in the collector on the tool manager's object.
class TouchToolsTest : public ToolManagerTest {
protected:
    [[nodiscard]] InterfacePtr<IToolCollector> Collector() const { return InterfacePtr<IToolCollector>(tools_.get()); }

    [[nodiscard]] std::vector<ClassID> TouchTopLevel() const
    {
        std::vector<ClassID> classes;
        for (std::int32_t i = 0; i < Collector()->GetNumTools(); ++i)
            classes.push_back(Collector()->GetNthToolRecord(i).GetToolClass());
        return classes;
    }

    /// A touch pass over the definitions.
    void RegisterTouch(const std::string& definitions)
    {
        ToolInitializer initializer(ToolInitializer::Registry::kTouch);
        initializer.Open(7);
        ParseAll(initializer, definitions);
        initializer.Close(7);
    }
};

TEST_F(TouchToolsTest, ATouchPassFillsTheCollectorAndLeavesTheToolManagersListsAlone)
{
    Add(kSelect, 10);
    tools_->Setup();
    ASSERT_TRUE(Collector());
    EXPECT_EQ(Collector()->GetCollectorNumber(), 7);

    RegisterTouch(Entry(kFrame, 20) + Entry(kSelect, 10) + Entry(kHand, 30) + Entry(kOther, 5, 0, kSelect));
    EXPECT_THAT(TouchTopLevel(), ElementsAre(kSelect, kFrame)) << "sorted, the vetoed hand left out";
    EXPECT_EQ(Collector()->GetNumSubTools(), 1);
    EXPECT_EQ(Collector()->GetNthSubToolRecord(0).GetToolClass(), kOther);
    EXPECT_EQ(Collector()->GetNumToolTypes(), 2);
    EXPECT_EQ(tools_->GetNumTools(), 1);
    EXPECT_EQ(tools_->GetNumToolTypes(), 1);
    EXPECT_EQ(Active(), kSelect);
}

TEST_F(TouchToolsTest, TheCollectorsDefaultsAreFoundAmongTheToolManagersTools)
{
    Add(kSelect, 10);
    tools_->Setup();
    // The other type's default tool is a touch tool only: the tool manager learns the type, with no tool.
    RegisterTouch(Entry(kSelect, 10) + Entry(kOther, 5));
    EXPECT_EQ(Active(), kSelect);
    EXPECT_FALSE(tools_->QueryActiveTool(kOtherType));

    // A second setup lists nothing anew and chooses only the layout tool again.
    const auto before = TouchTopLevel();
    Collector()->Setup();
    EXPECT_EQ(TouchTopLevel(), before);
}

TEST_F(TouchToolsTest, TheCollectorIsSavedWithTheSession)
{
    RegisterTouch(Entry(kFrame, 20) + Entry(kSelect, 10) + Entry(kOther, 5, 0, kSelect));
    Restart();
    ASSERT_TRUE(Collector());
    EXPECT_THAT(TouchTopLevel(), ElementsAre(kSelect, kFrame));
    EXPECT_EQ(Collector()->GetNumSubTools(), 1);
    EXPECT_EQ(Collector()->GetNumToolTypes(), 2);
    const ExpectedAssertions late{"can't add tools after calling setup!"};
    Collector()->AddTool(NewTool(kHand), 1, 1, {}, 0, 0, {});
}

/// The touch selection tool's class, so that the touch set's own definitions have a tool to register here.
constexpr ClassID kTouchSelect{118862};

class TouchSelectTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HasFlag(uint32_t) const override { return false; }
    void Activate() override { }
    void Deactivate() override { }
    [[nodiscard]] ClassID GetToolType() const override { return kLayoutType; }
};

const BossClass kTouchSelectClass{kTouchSelect, {Implementation<TouchSelectTool>()}};

TEST_F(TouchToolsTest, ASessionKeptWithTheDesktopToolsOnlyGetsTheTouchToolsAsItStarts)
{
    // A session from before: its desktop tools were registered, its touch collector never filled.
    Add(kSelect, 10);
    tools_->Setup();
    ASSERT_EQ(Collector()->GetNumTools(), 0);

    const auto startup = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ToolStartupShutdownBoss"));
    ASSERT_TRUE(startup);
    startup->Startup();
    EXPECT_THAT(TouchTopLevel(), Contains(kTouchSelect));
    EXPECT_EQ(tools_->GetNumTools(), 1) << "the desktop's tools are left as they were";

    // Once there, a start registers nothing anew (the collector would refuse it after its setup).
    const auto registered = TouchTopLevel();
    startup->Startup();
    EXPECT_EQ(TouchTopLevel(), registered);
}

} // namespace
} // namespace tool_tests
