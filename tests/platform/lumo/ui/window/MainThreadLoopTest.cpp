/*
 * Checks how calls posted with AsyncCallFromMainThread relate to the life of a UI_MainThreadLoop:
 * they wait in order until the main thread dispatches messages, and go unrun when the loop that
 * took them ends. The tests run on virtual time, so delays pass by dispatching for a span and not
 * by sleeping.
 */
#include "platform/display/clock/Clock.h"
#include "platform/lumo/ui/window/UI_MainThreadLoop.h"
#include "platform/windows/messages/IdleHook.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace lumoui::ui {
namespace {

using namespace std::chrono_literals;
using lumocore::threads::AsyncCallFromMainThread;
using testing::ElementsAre;

TEST(MainThreadLoopTest, CallsFromAnyThreadRunInOrderInTheMainThreadsLoop)
{
    const display::VirtualTime time;
    const UI_MainThreadLoop loop;
    EXPECT_TRUE(lumocore::threads::CurrentThreadIsMainThread());

    std::vector<int> ran;
    std::vector<bool> onMain;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // `i` is captured by value because the worker's loop is over by the time the calls
            // run.
            AsyncCallFromMainThread([&, i] {
                ran.push_back(i);
                onMain.push_back(lumocore::threads::CurrentThreadIsMainThread());
            });
        }
    });
    // After the join all three calls are posted, and the vectors are touched by the main thread
    // alone, so they need no lock.
    worker.join();
    EXPECT_TRUE(ran.empty());

    windows::DispatchPendingMessages();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
    EXPECT_THAT(onMain, ElementsAre(true, true, true));
}

TEST(MainThreadLoopTest, ADelayedCallWaitsForItsTime)
{
    const display::VirtualTime time;
    const UI_MainThreadLoop loop;
    int calls = 0;
    AsyncCallFromMainThread([&] { ++calls; }, 100);

    windows::DispatchMessagesFor(99ms);
    EXPECT_EQ(calls, 0);
    // 99 ms and 2 ms make 101, just past the delay of 100; the further 200 ms show that the call
    // doesn't repeat.
    windows::DispatchMessagesFor(2ms);
    EXPECT_EQ(calls, 1);
    windows::DispatchMessagesFor(200ms);
    EXPECT_EQ(calls, 1);
}

TEST(MainThreadLoopTest, CallsMadeBeforeTheLoopRunOnceItIsThere)
{
    const display::VirtualTime time;
    std::vector<std::string> ran;
    AsyncCallFromMainThread([&] { ran.push_back("early"); });
    const UI_MainThreadLoop loop;
    AsyncCallFromMainThread([&] {
        ran.push_back("late");
        // Posted from within a running call, yet the same dispatch below still runs it.
        AsyncCallFromMainThread([&] { ran.push_back("again"); });
    });
    windows::DispatchPendingMessages();
    EXPECT_THAT(ran, ElementsAre("early", "late", "again"));
}

TEST(MainThreadLoopTest, ALoopThatGoesDropsItsCallsAndEndsTheRegistration)
{
    const display::VirtualTime time;
    int calls = 0;
    {
        const UI_MainThreadLoop loop;
        AsyncCallFromMainThread([&] { ++calls; });
        AsyncCallFromMainThread([&] { ++calls; }, 10);
    }
    EXPECT_EQ(lumocore::threads::GetRegisteredMainThread(), nullptr);
    windows::DispatchMessagesFor(50ms);
    EXPECT_EQ(calls, 0);
}

TEST(MainThreadLoopTest, CallsPostedAfterTheLoopWentAreDroppedWhenAskedAndNeverRun)
{
    const display::VirtualTime time;
    int calls = 0;
    // What a call holds goes with it, while the code that made it is still there to take it apart.
    auto held = std::make_shared<int>(0);
    {
        const UI_MainThreadLoop loop;
    }
    AsyncCallFromMainThread([&calls, held] { ++calls; });
    // One count is `held` itself and the other the copy in the waiting call; discarding the call
    // destroys its captures and leaves 1.
    EXPECT_EQ(held.use_count(), 2);
    lumocore::threads::DiscardWaitingCalls();
    EXPECT_EQ(held.use_count(), 1);

    // A later loop must not pick up what was discarded before it began.
    const UI_MainThreadLoop next;
    windows::DispatchPendingMessages();
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace lumoui::ui
