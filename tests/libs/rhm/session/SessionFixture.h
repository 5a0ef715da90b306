/*
 * Sets up a session whose network side and clock are both in the test's hands. A test calls
 * start() first, since the session is null until then; send(), or make() and invoke(), then puts
 * in a request, attempt() fetches what reached the platform for the test to answer, and advance()
 * makes delays run out. Completions are gathered in an Outcome, which the handler and the test
 * share.
 */
#pragma once

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/session/EnhancedHTTPSessionImpl.h"
#include "platform/display/clock/Clock.h"
#include "tests/libs/rhm/support/ScriptedPlatformSession.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

/// An enhanced session over a scripted platform session, on virtual time: the test answers each attempt and moves
/// the clock, and resume() runs a queue pass at once.
class SessionFixture : public testing::Test {
protected:
    struct Outcome {
        std::mutex mutex;
        std::condition_variable done;
        int completions = 0;
        std::shared_ptr<CorvaneRHM::HTTPResponse> response;
        std::shared_ptr<CorvaneRHM::Error> error;
        std::thread::id thread;

        // False means that nothing completed within patience, which runs on real time even though
        // the session's clock is virtual.
        bool waitForCompletion(std::chrono::milliseconds patience = std::chrono::seconds(10))
        {
            std::unique_lock lock(mutex);
            return done.wait_for(lock, patience, [this] { return completions > 0; });
        }
        int count()
        {
            const std::lock_guard lock(mutex);
            return completions;
        }
    };

    void start(const CorvaneRHM::EnhancedHTTPSessionSettings& settings = {},
               const std::string& base = "https://api.example.test/v1/")
    {
        session = std::make_shared<CorvaneRHM::EnhancedHTTPSessionImpl>(platform, base, settings);
    }

    void TearDown() override
    {
        // Records hold the session; let every queued one go so that nothing is left holding anything.
        if (session)
            session->resume();
        // Comes after the pass, which may hand further attempts to the platform, and runs even if
        // the test never called start().
        platform->releaseHandlers();
    }

    std::shared_ptr<CorvaneRHM::HTTPRequest> make(const std::string& url = "items", const std::string& method = "GET")
    {
        return session->request(method, url);
    }

    std::shared_ptr<Outcome> invoke(const std::shared_ptr<CorvaneRHM::HTTPRequest>& request)
    {
        auto outcome = std::make_shared<Outcome>();
        request->invoke(
            [outcome](const std::shared_ptr<CorvaneRHM::HTTPResponse>& response,
                      const std::shared_ptr<CorvaneRHM::Error>& error) {
                {
                    const std::lock_guard lock(outcome->mutex);
                    ++outcome->completions;
                    outcome->response = response;
                    outcome->error = error;
                    outcome->thread = std::this_thread::get_id();
                }
                outcome->done.notify_all();
            },
            nullptr);
        return outcome;
    }

    std::shared_ptr<Outcome> send(const std::string& url = "items") { return invoke(make(url)); }

    /// Lets time pass and runs a pass, as the queue timer would.
    void advance(int milliseconds)
    {
        display::Clock::Advance(std::chrono::milliseconds(milliseconds));
        session->resume();
    }

    // Asks the platform to wait for index + 1 attempts: attempt(2) needs three. Gives null if it
    // returns fewer, so a test can also check that no such attempt was made.
    ScriptedPlatformSession::AttemptPtr attempt(std::size_t index)
    {
        const auto all = platform->waitForAttempts(index + 1);
        if (all.size() <= index)
            return nullptr;
        return all[index];
    }

    // Declared first, so that it is destroyed last, after the fixture has let go of the session
    // and the platform.
    display::VirtualTime virtualTime;
    std::shared_ptr<ScriptedPlatformSession> platform = std::make_shared<ScriptedPlatformSession>();
    std::shared_ptr<CorvaneRHM::EnhancedHTTPSessionImpl> session;
};
