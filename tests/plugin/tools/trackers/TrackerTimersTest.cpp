#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/trackers/TrackerIds.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/clock/Clock.h"
#include "tests/plugin/tools/trackers/FakeTracker.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/PumpMessages.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const BossClass kTrackerBoss{IdFromName<ClassID>("TestTimedTrackerBoss"),
                             {kMouseTrackerImpl, kPatientUserTimerImpl.As(kPatientUserTimerIID),
                              kDynamicPauseTimerImpl.As(kDynamicPauseTimerIID)}};

constexpr uint32_t kTracking = IIdleTaskManager::kMouseTracking;

class TrackerTimersTest : public testing::Test {
protected:
    InterfacePtr<ITrackerTimer> Timer(ZqIID iid = ITrackerTimer::kIID)
    {
        return InterfacePtr<ITrackerTimer>(boss.get(), iid);
    }
    void MoveMouse(display::Point to)
    {
        input.MoveMouse(to);
        PumpMessages(display);
    }
    void RunDue(std::chrono::milliseconds later)
    {
        display::Clock::Advance(later);
        idle->RunIdleTasks();
    }

    display::OffscreenDisplay display;
    display::InputInjector input{display};
    ExecutionContext context;
    InterfacePtr<IIdleTaskManager> idle = FromSession<IIdleTaskManager>();
    InterfacePtr<IControllingUnknown> boss = CreateBoss(kTrackerBoss.bossClass);
    FakeTracker<1> tracker{nullptr};
};

TEST_F(TrackerTimersTest, TheMouseTrackerCallsOnlyWhileTheMouseRestsOutsideTheView)
{
    const auto timer = Timer();
    timer->StartTimer(&tracker, 10, 250, 50);
    EXPECT_TRUE(idle->HasTask(timer.get()));
    EXPECT_STREQ(timer->TaskName(), "MouseTracker");

    // A moved mouse is only noted.
    MoveMouse({40, 30});
    tracker.over = false;
    EXPECT_EQ(timer->RunTask(kTracking, {}), 250u);
    EXPECT_THAT(tracker.outside, IsEmpty());

    // At rest outside: the tracker hears where, at the short interval.
    EXPECT_EQ(timer->RunTask(kTracking, {}), 50u);
    EXPECT_EQ(timer->RunTask(kTracking, {}), 50u);
    ASSERT_EQ(tracker.outside.size(), 2u);
    EXPECT_EQ(tracker.outside[0].x, 40);
    EXPECT_EQ(tracker.outside[0].y, 30);

    // At rest over the view, or with no view: nothing.
    for (const std::optional<bool> over : {std::optional(true), std::optional<bool>()}) {
        tracker.over = over;
        EXPECT_EQ(timer->RunTask(kTracking, {}), 250u);
    }
    EXPECT_EQ(tracker.outside.size(), 2u);

    timer->StopTimer();
    EXPECT_FALSE(idle->HasTask(timer.get()));
}

TEST_F(TrackerTimersTest, WithoutTheTrackingFlagTheMouseTrackerSamplesNothing)
{
    const auto timer = Timer();
    timer->StartTimer(&tracker, 0, 250, 50);
    tracker.over = false;
    MoveMouse({5, 5});
    EXPECT_EQ(timer->RunTask(0, {}), IIdleTask::kOnFlagChange);
    // The location was not taken in, so this sample sees a move rather than a rest.
    EXPECT_EQ(timer->RunTask(kTracking, {}), 250u);
    EXPECT_THAT(tracker.outside, IsEmpty());
    timer->StopTimer();
}

TEST_F(TrackerTimersTest, AMouseTrackerRunWithoutATrackerIsReported)
{
    const auto timer = Timer();
    MoveMouse({0, 0});
    const ExpectedAssertions expected{"fTracker"};
    EXPECT_EQ(timer->RunTask(kTracking, {}), 250u);
}

TEST_F(TrackerTimersTest, EachOneShotTimerCallsItsTrackerOnceAfterItsDelay)
{
    struct Case {
        ZqIID iid;
        const char* name;
        uint32_t code;
    };
    for (const auto& [iid, name, code] :
         {Case{kPatientUserTimerIID, "PatientUserTimer", 128}, Case{kDynamicPauseTimerIID, "DynamicPauseTimer", 256}}) {
        FakeTracker<1> called(nullptr);
        const auto timer = Timer(iid);
        ASSERT_TRUE(timer) << name;
        EXPECT_STREQ(timer->TaskName(), name);
        timer->StartTimer(&called, 100, 0, 0);
        RunDue(99ms);
        EXPECT_THAT(called.timers, IsEmpty()) << name;
        RunDue(1ms);
        RunDue(1s);
        EXPECT_THAT(called.timers, ElementsAre(code)) << name;

        // Armed again, then stopped before its time.
        timer->StartTimer(&called, 100, 0, 0);
        timer->StopTimer();
        RunDue(1s);
        EXPECT_THAT(called.timers, ElementsAre(code)) << name;
    }
}

} // namespace
