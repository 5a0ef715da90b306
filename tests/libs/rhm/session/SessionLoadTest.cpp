/*
 * Six client threads make requests on one session at the same time, and now and then each cancels
 * one of its own, while the platform session beneath answers from another thread. The test then
 * waits until the session counts no active and no pending request, or a deadline passes, and
 * compares the tallies: a request left alone completes once, a cancelled one at most once.
 */
#include "tests/libs/rhm/session/SessionFixture.h"

#include <atomic>
#include <random>

using namespace CorvaneRHM;
using namespace std::chrono_literals;

namespace {

class SessionLoad : public SessionFixture {
protected:
    // With true the scripted session answers attempts from its own thread; with false the test
    // would have to answer each one itself.
    SessionLoad() { platform = std::make_shared<ScriptedPlatformSession>(true); }
};

} // namespace

TEST_F(SessionLoad, EveryRequestNotCancelledCompletesExactlyOnce)
{
    start();
    constexpr int kThreads = 6;
    constexpr int kPerThread = 500;
    constexpr int kTotal = kThreads * kPerThread;
    // Both vectors get their full size here because atomics cannot be moved when a vector grows.
    // Each request has its own slot: thread 2, request 7 uses 2 * 500 + 7 = 1007.
    std::vector<std::atomic<int>> completions(kTotal);
    std::vector<std::atomic<bool>> cancelled(kTotal);
    std::atomic<int> finished = 0;

    std::vector<std::thread> clients;
    for (int t = 0; t < kThreads; ++t) {
        clients.emplace_back([&, t] {
            // The thread's number is the seed, so the random draws repeat from run to run; only
            // the interleaving of the threads varies.
            std::mt19937 random(static_cast<unsigned>(t));
            std::vector<std::pair<int, std::shared_ptr<HTTPTransferContext>>> mine;
            for (int i = 0; i < kPerThread; ++i) {
                const int index = t * kPerThread + i;
                auto request = session->request("GET", "items/" + std::to_string(index));
                auto context = request->invoke(
                    [&, index](const std::shared_ptr<HTTPResponse>&, const std::shared_ptr<Error>&) {
                        completions[index].fetch_add(1);
                        finished.fetch_add(1);
                    },
                    nullptr);
                mine.emplace_back(index, std::move(context));
                // Cancel some of those still in flight, at random, a little after they were made.
                if (random() % 4 == 0) {
                    // The list holds at least the request just added, so the modulus is not zero.
                    // The victim may also have finished, or been cancelled before.
                    const auto& [victim, victimContext] = mine[random() % mine.size()];
                    cancelled[victim] = true;
                    victimContext->cancel();
                }
            }
        });
    }
    for (auto& client : clients)
        client.join();

    int expected = 0;
    // The clients have been joined, so the flags no longer change.
    for (int i = 0; i < kTotal; ++i)
        expected += cancelled[i] ? 0 : 1;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline
           && (session->activeRequestCount() > 0 || session->pendingRequestCount() > 0)) {
        std::this_thread::sleep_for(5ms); // the answering thread works through what is left
    }
    EXPECT_EQ(session->activeRequestCount(), 0U);
    EXPECT_EQ(session->pendingRequestCount(), 0);

    int cancelledCompletions = 0;
    for (int i = 0; i < kTotal; ++i) {
        if (cancelled[i]) {
            EXPECT_LE(completions[i].load(), 1) << i; // it may have finished before the cancel came
            cancelledCompletions += completions[i].load();
        } else {
            EXPECT_EQ(completions[i].load(), 1) << i;
        }
    }
    EXPECT_EQ(finished.load(), expected + cancelledCompletions);
}
