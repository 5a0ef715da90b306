#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/trackers/ITrackerRegister.h"
#include "hostlib/trackers/TrackerIds.h"
#include "plugin/tools/trackers/CTrackerFactory.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/plugin/tools/trackers/FakeTracker.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

// Page items: a frame, a text frame that derives from it, and a class that nothing derives from.
constexpr auto kFrame = IdFromName<ClassID>("TestFrameBoss");
constexpr auto kTextFrame = IdFromName<ClassID>("TestTextFrameBoss");
constexpr auto kGuide = IdFromName<ClassID>("TestGuideBoss");
constexpr auto kUndeclared = IdFromName<ClassID>("TestUndeclaredBoss");
constexpr ClassID kPointerTool{118800};
constexpr ClassID kRotateTool{30310};
constexpr auto kFirstTracker = IdFromName<ClassID>("TestFirstTrackerBoss");
constexpr auto kSecondTracker = IdFromName<ClassID>("TestSecondTrackerBoss");
constexpr auto kNoTracker = IdFromName<ClassID>("TestNotATrackerBoss");

const BossClass kFrameClass{kFrame, {}};
const BossClass kTextFrameClass{kTextFrame, kFrame, {}};
const BossClass kGuideClass{kGuide, {}};
const BossClass kFirstTrackerClass{kFirstTracker, {Implementation<FakeTracker<1>>()}};
const BossClass kSecondTrackerClass{kSecondTracker, {Implementation<FakeTracker<2>>()}};
const BossClass kNoTrackerClass{kNoTracker, {}};

/// A provider of trackers, counting how often it was asked to install them.
class FrameTrackers final : public CZqUnknown<ITrackerRegister> {
public:
    using CZqUnknown::CZqUnknown;
    static inline int calls = 0;
    void Register(ITrackerFactory& factory) override
    {
        ++calls;
        factory.InstallTracker(kFrame, kPointerTool, kFirstTracker);
    }
};
const BossClass kFrameTrackersProvider{IdFromName<ClassID>("TestFrameTrackersBoss"),
                                       {kTrackerRegisterProviderImpl, Implementation<FrameTrackers>()}};

/// 0 for none, else the mark of the tracker class found.
int Found(const ITrackerFactory& factory, ClassID tracked, ClassID tool)
{
    const auto tracker = factory.QueryTracker(tracked, tool);
    EXPECT_EQ(factory.IsTrackerRegistered(tracked, tool), tracker != nullptr);
    return tracker ? tracker->GetTrackingCursor() : 0;
}

class TrackerFactoryTest : public testing::Test {
protected:
    TrackerFactoryTest() { session.Open(folder / "Session.tydb"); }
    ~TrackerFactoryTest() override
    {
        if (session.IsOpen())
            session.Close();
    }

    static InterfacePtr<ITrackerFactory> Registry() { return FromSingleton<ITrackerFactory>(kTrackerRegistryBoss); }

    TempFolder folder;
    SessionOnFile session;
};

TEST_F(TrackerFactoryTest, TheLastInstalledOfEqualKeysWinsUntilItIsRemoved)
{
    const auto registry = Registry();
    ASSERT_TRUE(registry);
    registry->InstallTracker(kFrame, kPointerTool, kFirstTracker);
    registry->InstallTracker(kFrame, kPointerTool, kSecondTracker);
    EXPECT_EQ(Found(*registry, kFrame, kPointerTool), 2);

    registry->RemoveTracker(kFrame, kPointerTool);
    EXPECT_EQ(Found(*registry, kFrame, kPointerTool), 1);
    registry->RemoveTracker(kFrame, kPointerTool);
    EXPECT_EQ(Found(*registry, kFrame, kPointerTool), 0);
    // Removing what is not there changes nothing.
    registry->RemoveTracker(kFrame, kPointerTool);
}

TEST_F(TrackerFactoryTest, AClassWithoutAnEntryTakesItsNearestAncestorsForTheSameTool)
{
    const auto registry = Registry();
    registry->InstallTracker(kFrame, kPointerTool, kFirstTracker);
    registry->InstallTracker(kTextFrame, kRotateTool, kSecondTracker);

    struct Case {
        ClassID tracked;
        ClassID tool;
        int expected;
    };
    for (const auto& [tracked, tool, expected] : {
             Case{kTextFrame, kPointerTool, 1},  // inherited from the frame
             Case{kTextFrame, kRotateTool, 2},   // its own
             Case{kFrame, kRotateTool, 0},       // a derived class's entry never serves its ancestor
             Case{kGuide, kPointerTool, 0},      // an unrelated class
             Case{kUndeclared, kPointerTool, 0}, // a class that the object model does not know
             Case{kInvalidClass, kPointerTool, 0},
         })
        EXPECT_EQ(Found(*registry, tracked, tool), expected) << static_cast<uint32_t>(tracked);
}

TEST_F(TrackerFactoryTest, ARegisteredClassThatMakesNoTrackerIsReported)
{
    const auto registry = Registry();
    registry->InstallTracker(kGuide, kPointerTool, kNoTracker);
    const ExpectedAssertions expected{"theTracker != NULL"};
    EXPECT_EQ(registry->QueryTracker(kGuide, kPointerTool), nullptr);
}

TEST_F(TrackerFactoryTest, ReadingBackKeepsTheLastInstalledOfEqualKeysFirst)
{
    const auto writtenBoss = CreateObject<ITrackerFactory>(kTrackerRegistryBoss);
    auto& written = static_cast<CTrackerFactory&>(*writtenBoss);
    written.InstallTracker(kGuide, kPointerTool, kFirstTracker);
    written.InstallTracker(kFrame, kRotateTool, kFirstTracker);
    written.InstallTracker(kFrame, kRotateTool, kSecondTracker);
    MemoryWriteStream out;
    written.ReadWrite(out);

    const auto readBoss = CreateObject<ITrackerFactory>(kTrackerRegistryBoss);
    auto& read = static_cast<CTrackerFactory&>(*readBoss);
    MemoryReadStream in(out.GetBytes());
    read.ReadWrite(in);
    ASSERT_EQ(read.GetEntries().size(), 3u);
    // The entry installed last is still the one found, and removing it uncovers the one before.
    EXPECT_EQ(Found(read, kFrame, kRotateTool), 2);
    read.RemoveTracker(kFrame, kRotateTool);
    EXPECT_EQ(Found(read, kFrame, kRotateTool), 1);
    EXPECT_EQ(Found(read, kGuide, kPointerTool), 1);
}

TEST_F(TrackerFactoryTest, ACountThatTheStreamCannotHoldReadsAsAnEmptyTable)
{
    MemoryWriteStream out;
    int32_t count = 1000;
    uint32_t id = 7;
    out.Xfer(count, id, id, id);
    const auto readBoss = CreateObject<ITrackerFactory>(kTrackerRegistryBoss);
    auto& read = static_cast<CTrackerFactory&>(*readBoss);
    MemoryReadStream in(out.GetBytes());
    read.ReadWrite(in);
    EXPECT_TRUE(read.GetEntries().empty());
}

TEST_F(TrackerFactoryTest, TheProvidersFillTheTableOnceAndItIsKeptWithTheSession)
{
    FrameTrackers::calls = 0;
    Registry()->RegisterTrackers();
    Registry()->RegisterTrackers();
    EXPECT_EQ(FrameTrackers::calls, 1);
    EXPECT_EQ(Found(*Registry(), kTextFrame, kPointerTool), 1);

    session.Close();
    session.Open(folder / "Session.tydb");
    Registry()->RegisterTrackers();
    EXPECT_EQ(FrameTrackers::calls, 1);
    EXPECT_EQ(Found(*Registry(), kFrame, kPointerTool), 1);
}

} // namespace
