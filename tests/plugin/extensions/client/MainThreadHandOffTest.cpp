#include "plugin/extensions/client/api/MainThreadHandOff.h"

#include "platform/lumo/core/Configuration.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using lumocore::appstatemanager::State;

class MainThreadHandOffTest : public MainLoopTest {
protected:
    ~MainThreadHandOffTest() override { lumocore::appstatemanager::SetState(State::kRunning); }
};

TEST_F(MainThreadHandOffTest, AValueSetBeforeTheWaitIsTakenAtOnce)
{
    auto promise = std::make_shared<std::promise<std::string>>();
    promise->set_value("ready");
    const auto start = Clock::now();
    EXPECT_EQ(zekclient::WaitStringFutureWhileAppAlive(promise), "ready");
    EXPECT_LT(Clock::now() - start, 100ms);
    EXPECT_EQ(promise.use_count(), 1); // The waiter let its copy go.
}

TEST_F(MainThreadHandOffTest, AWaiterReturnsWithinOneStepOfTheMainThreadsAnswer)
{
    // A host function on a script's thread asks the main thread, which answers only after a while.
    std::atomic<bool> ranOnMain = false;
    auto waiter = std::async(std::launch::async, [&] {
        return zekclient::PostAndWaitOnMainThread<int>([&] {
            ranOnMain = zekclient::OnMainThread();
            return 42;
        });
    });
    std::this_thread::sleep_for(300ms); // The main thread is busy elsewhere.
    ASSERT_TRUE(loop_->RunUntil([&] { return ranOnMain.load(); }));
    const auto answered = Clock::now();
    EXPECT_EQ(waiter.get(), 42);
    EXPECT_LT(Clock::now() - answered, zekclient::kWaitStep + 100ms);
}

TEST_F(MainThreadHandOffTest, AWaiterGivesUpWhenTheApplicationQuits)
{
    const std::pair<State, const char*> quits[] = {{State::kWillTerminate, "will terminate"},
                                                   {State::kEventLoopFinished, "event loop finished"}};
    for (const auto& [state, what] : quits) {
        SCOPED_TRACE(what);
        lumocore::appstatemanager::SetState(State::kRunning);
        auto promise = std::make_shared<std::promise<std::string>>();
        auto waiter = std::async(std::launch::async,
                                 [promise]() mutable { return zekclient::WaitStringFutureWhileAppAlive(promise); });
        std::this_thread::sleep_for(50ms);
        lumocore::appstatemanager::SetState(state);
        const auto quit = Clock::now();
        EXPECT_EQ(waiter.get(), "");
        EXPECT_LT(Clock::now() - quit, zekclient::kWaitStep + 100ms);
        // The closure's copy keeps the promise alive; setting it later harms nobody.
        promise->set_value("too late");
    }
}

TEST_F(MainThreadHandOffTest, AfterTheLoopHasGoneAQuittingApplicationKeepsNoClosure)
{
    // A closure kept for a loop that will never come would outlive the module whose code it runs.
    lumocore::threads::RegisterMainThread(nullptr);
    lumocore::appstatemanager::SetState(State::kEventLoopFinished);
    auto held = std::make_shared<int>(0);
    zekclient::PostToMainThread([held] { ++*held; });
    EXPECT_EQ(held.use_count(), 1);
    // A waiter on a script's thread whose closure was dropped still gets the default.
    auto waiter =
        std::async(std::launch::async, [] { return zekclient::PostAndWaitOnMainThread<int>([] { return 7; }); });
    EXPECT_EQ(waiter.get(), 0);
    lumocore::threads::RegisterMainThread(loop_);
}

TEST_F(MainThreadHandOffTest, OnTheMainThreadThePostAndWaitRunsAtOnceAndAFailedBuildGivesTheDefault)
{
    // Before the mend this waited for a closure that the waiting main thread itself would have had to run.
    const auto start = Clock::now();
    EXPECT_EQ(zekclient::PostAndWaitOnMainThread<std::string>([] { return std::string("at once"); }), "at once");
    EXPECT_LT(Clock::now() - start, 100ms);
    EXPECT_EQ(zekclient::PostAndWaitOnMainThread<std::string>([]() -> std::string { throw std::runtime_error("x"); }),
              "");

    std::atomic<bool> tried = false;
    auto failing = std::async(std::launch::async, [&] {
        return zekclient::PostAndWaitOnMainThread<std::vector<int>>([&]() -> std::vector<int> {
            tried = true;
            throw std::runtime_error("the record could not be built");
        });
    });
    ASSERT_TRUE(loop_->RunUntil([&] { return tried.load(); }));
    EXPECT_THAT(failing.get(), testing::IsEmpty());
}

TEST_F(MainThreadHandOffTest, ABuildThatThrowsSomethingOtherThanAStandardExceptionStillGivesTheDefault)
{
    EXPECT_EQ(zekclient::PostAndWaitOnMainThread<int>([]() -> int { throw 7; }), 0);

    std::atomic<bool> tried = false;
    auto failing = std::async(std::launch::async, [&] {
        return zekclient::PostAndWaitOnMainThread<std::string>([&]() -> std::string {
            tried = true;
            throw "not a std::exception";
        });
    });
    EXPECT_NO_THROW(EXPECT_TRUE(loop_->RunUntil([&] { return tried.load(); })));
    const bool answered = failing.wait_for(1s) == std::future_status::ready;
    if (!answered)
        lumocore::appstatemanager::SetState(State::kWillTerminate); // Lets the waiter go rather than hang the test.
    EXPECT_TRUE(answered);
    EXPECT_EQ(failing.get(), "");
}

} // namespace
