#include "libs/rhm/queues/TaskQueue.h"
#include "libs/rhm/queues/Win32TaskQueueProvider.h"
#include "platform/windows/messages/Messages.h"
#include "tests/libs/rhm/support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

using namespace CorvaneRHM;

namespace {

/// Takes every message off the calling thread's queue, as a message loop would, without waiting.
void takeMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) { }
}

/// Looks at the messages of the calling thread without taking any.
void lookAtMessages()
{
    MSG message;
    (void)PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

class MainQueue : public testing::Test {
protected:
    // The test's thread asks first, so it is the main thread; looking at its queue makes sure it has one.
    MainQueue() { lookAtMessages(); }

    std::shared_ptr<TaskQueue> queue = defaultTaskQueueProvider()->mainQueue();
};

} // namespace

TEST_F(MainQueue, RunsJobsInOrderOnlyWhenTheThreadTakesItsMessages)
{
    std::vector<int> ran;
    queue->dispatch([&ran] { ran.push_back(1); });
    queue->dispatch([&ran] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty()) << "never inside dispatch";
    lookAtMessages();
    EXPECT_TRUE(ran.empty()) << "looking without taking runs nothing";
    takeMessages();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    takeMessages();
    EXPECT_EQ(ran.size(), 2U) << "each job runs once";
}

TEST_F(MainQueue, RunsJobsFromOtherThreadsOnTheMainThread)
{
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread([&] { queue->dispatch([&ranOn] { ranOn = std::this_thread::get_id(); }); }).join();
    takeMessages();
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainQueue, IsOneQueueForEveryProvider)
{
    EXPECT_EQ(defaultTaskQueueProvider()->mainQueue(), queue);
    EXPECT_EQ(Win32TaskQueueProvider::create()->mainQueue(), queue);
}

TEST_F(MainQueue, LogsAJobsExceptionAndRunsTheNext)
{
    const RecordingLogger logger(RHM_LOG_LEVEL_ERROR);
    bool next = false;
    queue->dispatch([] { throw std::logic_error("broken"); });
    queue->dispatch([&next] { next = true; });
    takeMessages();
    EXPECT_TRUE(next);
    const auto entries = logger.entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].tag, "hookGetMsgProcCallback");
    EXPECT_EQ(entries[0].message, "rhm-cpp v9.19.0 Exception caught in task dispatch: broken");
}
