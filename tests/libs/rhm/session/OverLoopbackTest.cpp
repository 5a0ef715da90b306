// The enhanced session over the WinHTTP session, against servers on 127.0.0.1 with a certificate made for the test.

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "libs/rhm/session/EnhancedHTTPSessionImpl.h"
#include "libs/rhm/session/HTTPSessionFactory.h"
#include "platform/display/clock/Clock.h"
#include "tests/libs/rhm/support/RecordingLogger.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"
#include "tests/platform/windows/winhttp/server/TestCertificate.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <random>
#include <thread>

using namespace CorvaneRHM;
using namespace std::chrono_literals;

namespace {

// What one request's completion handler reports. The handler's thread writes it while the test's
// thread waits, so the mutex guards the fields; completions counts every call, which lets a test
// notice a second one.
struct Outcome {
    std::mutex mutex;
    std::condition_variable done;
    int completions = 0;
    std::shared_ptr<HTTPResponse> response;
    std::shared_ptr<Error> error;

    // Returns false if patience runs out first. The count is the condition, so a completion that
    // came before the wait is not missed, and a later wait returns at once.
    bool wait(std::chrono::milliseconds patience = 20s)
    {
        std::unique_lock lock(mutex);
        return done.wait_for(lock, patience, [this] { return completions > 0; });
    }
};

// Starts the request and returns without waiting for it. The handler shares ownership of the
// outcome, so a completion that comes after the test has let go of it still writes to live memory.
std::shared_ptr<Outcome> invoke(const std::shared_ptr<HTTPRequest>& request)
{
    auto outcome = std::make_shared<Outcome>();
    request->invoke(
        [outcome](const std::shared_ptr<HTTPResponse>& response, const std::shared_ptr<Error>& error) {
            const std::lock_guard lock(outcome->mutex);
            ++outcome->completions;
            outcome->response = response;
            outcome->error = error;
            outcome->done.notify_all();
        },
        nullptr);
    return outcome;
}

/// A port of 127.0.0.1 on which nothing listens.
int closedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address was zeroed, so the port asked for is 0 and the kernel picks a free one;
    // getsockname then tells which. Without a listen call, a connection to it is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

/// Waits, in real time, for what the server threads do.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds patience = 10s)
{
    // Measured on steady_clock, so a test that holds the display clock still does not stop this
    // wait. The condition is checked before the deadline and again about every 2 ms, so it must
    // bear being called many times.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Runs a TLS server with its own certificate and names that certificate in SSL_CERT_FILE, so that
// the client side accepts it. The members are built in the order folder, certificate, server, each
// from the one before, and all of them before the constructor body asks for the file's path.
class OverLoopback : public testing::Test {
protected:
    OverLoopback() { setenv("SSL_CERT_FILE", certificate.pemFile().c_str(), 1); }
    ~OverLoopback() override { unsetenv("SSL_CERT_FILE"); }

    std::shared_ptr<EnhancedHTTPSessionImpl> start(const EnhancedHTTPSessionSettings& settings = {})
    {
        // The server's root is the base URL, so a test that asks for "slow" reaches the handler of
        // /slow.
        auto session = std::dynamic_pointer_cast<EnhancedHTTPSessionImpl>(
            createEnhancedHTTPSession(secure.url("/"), "", "rhm-tests/1.0", settings));
        EXPECT_NE(session, nullptr);
        EXPECT_EQ(session->sessionKind(), 5) << "over the WinHTTP session";
        return session;
    }

    TempFolder folder;
    TestCertificate certificate{folder.Path()};
    LoopbackServer secure{&certificate};
};

} // namespace

TEST_F(OverLoopback, RunsFiveRequestsAtOnce)
{
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<int> inFlight = 0;
    std::atomic<int> most = 0;
    secure.on("/slow", [&](const ServerRequest&) {
        const int now = ++inFlight;
        // Raises the highest count seen without a lock. A failed exchange reloads seen: with now
        // at 3 and most at 2 it stores 3, but if another handler has put in 4 meanwhile, seen
        // becomes 4 and the loop ends.
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) { }
        std::unique_lock lock(mutex);
        // Holds the answer back until the test releases it; the 10 s limit lets the handler return
        // even if the release never comes.
        released.wait_for(lock, 10s, [&] { return release; });
        --inFlight;
        return ServerResponse{200, "OK", {}, "done"};
    });
    const auto session = start();
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 6; ++i)
        outcomes.push_back(invoke(session->request("GET", "slow?n=" + std::to_string(i))));

    ASSERT_TRUE(eventually([&] { return inFlight == 5; }));
    EXPECT_EQ(session->pendingRequestCount(), 1);
    {
        // Set under the mutex: otherwise a handler that has just tested release but is not yet
        // asleep could miss the notification and sit out its 10 s.
        const std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    for (const auto& outcome : outcomes) {
        ASSERT_TRUE(outcome->wait());
        ASSERT_NE(outcome->response, nullptr) << errorToString(outcome->error);
        EXPECT_EQ(outcome->response->getData(), "done");
    }
    EXPECT_EQ(most.load(), 5);
}

TEST_F(OverLoopback, HonoursRetryAfterAndKeepsTheRequestId)
{
    std::atomic<int> calls = 0;
    secure.on("/flaky", [&](const ServerRequest&) {
        if (++calls == 1)
            return ServerResponse{503, "Service Unavailable", {{"Retry-After", "2"}}, "busy"};
        return ServerResponse{501, "Not Implemented", {}, "never"};
    });
    // Created before the session, so that the retry delay is counted on the clock the test moves.
    const display::VirtualTime virtualTime;
    const auto session = start();
    const auto outcome = invoke(session->request("GET", "flaky"));

    ASSERT_TRUE(eventually([&] { return session->pendingRequestCount() == 1; })) << "the 503 is retried";
    // Retry-After asks for 2 s, or 2000 ms: at 1999 ms a queue pass must start nothing, and 1 ms
    // later the next pass must start the retry.
    display::Clock::Advance(1999ms);
    session->resume();
    EXPECT_EQ(session->activeRequestCount(), 0U) << "not before Retry-After";
    display::Clock::Advance(1ms);
    session->resume();
    EXPECT_EQ(session->activeRequestCount(), 1U);

    ASSERT_TRUE(outcome->wait());
    ASSERT_NE(outcome->response, nullptr) << errorToString(outcome->error);
    EXPECT_EQ(outcome->response->getStatusCode(), 501) << "501 is final";
    const auto requests = secure.requests();
    ASSERT_EQ(requests.size(), 2U);
    const auto firstId = requests[0].header("x-request-id");
    ASSERT_TRUE(firstId.has_value());
    // The id is the session's id and a number, 0 for this first request; the retry must repeat it
    // and not take a new one.
    EXPECT_EQ(*firstId, session->sessionId() + ".0");
    EXPECT_EQ(requests[1].header("x-request-id"), firstId);
}

TEST_F(OverLoopback, TheBearerTokenGoesOnlyToHttpsAndNeverFurther)
{
    const RecordingLogger logger;
    LoopbackServer plain;
    LoopbackServer elsewhere(&certificate);
    plain.on("/p", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "plain"}; });
    elsewhere.on("/land", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "landed"}; });
    const std::string away = "https://localhost:" + std::to_string(elsewhere.port()) + "/land";
    secure.on("/jump", [&](const ServerRequest&) { return ServerResponse{302, "Found", {{"Location", away}}, ""}; });
    secure.on("/me", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "me"}; });

    const auto session = start();
    session->setAuthorizationToken("tok-s3cret-1234");
    const auto overPlain = invoke(session->request("GET", plain.url("/p")));
    const auto overTls = invoke(session->request("GET", "me"));
    const auto redirected = invoke(session->request("GET", "jump"));
    for (const auto& outcome : {overPlain, overTls, redirected}) {
        ASSERT_TRUE(outcome->wait());
        ASSERT_NE(outcome->response, nullptr) << errorToString(outcome->error);
    }
    EXPECT_EQ(redirected->response->getData(), "landed");

    ASSERT_EQ(plain.requests().size(), 1U);
    EXPECT_FALSE(plain.requests()[0].header("authorization").has_value());
    ASSERT_EQ(elsewhere.requests().size(), 1U);
    EXPECT_FALSE(elsewhere.requests()[0].header("authorization").has_value()) << "not through a redirect";
    bool sawToken = false;
    // Either of the two requests to this server may supply the match; one is enough to show that
    // the tokens missing above are not due to the token never being sent.
    for (const auto& request : secure.requests())
        sawToken = sawToken || request.header("authorization") == std::optional<std::string>("Bearer tok-s3cret-1234");
    EXPECT_TRUE(sawToken);

    // An empty log would pass the search below without proving anything.
    EXPECT_FALSE(logger.entries().empty());
    EXPECT_EQ(logger.text().find("s3cret"), std::string::npos) << logger.text();
}

TEST_F(OverLoopback, FailuresGiveTheirCodes)
{
    secure.on("/late", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, "too late"};
        response.delayMs = 3000;
        return response;
    });
    secure.on("/private", [](const ServerRequest&) { return ServerResponse{401, "Unauthorized", {}, ""}; });
    EnhancedHTTPSessionSettings settings;
    // With timeouts left unretried, the first one is the final result; the server answers after
    // 3000 ms, past the limit of 1 set below.
    settings.retryTimeouts = false;
    const auto session = start(settings);
    session->setAuthorizationToken("t");

    const auto late = session->request("GET", "late");
    late->setTimeout(1);
    const auto timedOut = invoke(late);
    const auto refused = invoke(session->request("GET", "https://127.0.0.1:" + std::to_string(closedPort()) + "/"));
    const auto unauthorized = invoke(session->request("GET", "private"));

    const std::pair<std::shared_ptr<Outcome>, int> expected[] = {{timedOut, 76}, {refused, 77}, {unauthorized, 48}};
    for (const auto& [outcome, code] : expected) {
        ASSERT_TRUE(outcome->wait());
        EXPECT_TRUE(isRHMErrorWithCode(outcome->error, code)) << code << ": " << errorToString(outcome->error);
        EXPECT_EQ(outcome->completions, 1);
    }
}

TEST_F(OverLoopback, ACancelledRequestNeverCompletes)
{
    secure.on("/wait", [](const ServerRequest&) {
        ServerResponse response{200, "OK", {}, "waited"};
        response.delayMs = 300;
        return response;
    });
    secure.on("/next", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "next"}; });
    const auto session = start();
    const auto request = session->request("GET", "wait");
    const auto cancelled = invoke(request);
    // Cancel only once the server has the request, so that the test covers one in flight and not
    // one still queued.
    ASSERT_TRUE(eventually([&] { return secure.requests().size() == 1; }));
    std::dynamic_pointer_cast<HTTPTransferContext>(request)->cancel();

    const auto next = invoke(session->request("GET", "next"));
    ASSERT_TRUE(next->wait());
    EXPECT_FALSE(cancelled->wait(600ms)) << "past the time its answer would have come";
    // The cancelled request must give its slot back even though its handler never ran.
    EXPECT_EQ(session->activeRequestCount(), 0U);
}

TEST_F(OverLoopback, ManyRequestsFromSeveralThreadsCancelledAtRandomEachCompleteOnce)
{
    secure.on("/item", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "x"}; });
    const auto session = start();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 250;
    // A request leaves the session's count before its completion handler runs, and a cancel that comes too late lets
    // one run still: the handlers may outlast the count, so what they write outlasts the test.
    const auto completions = std::make_shared<std::vector<std::atomic<int>>>(kThreads * kPerThread);
    std::vector<std::atomic<bool>> cancelled(kThreads * kPerThread);
    std::vector<std::thread> clients;
    for (int t = 0; t < kThreads; ++t) {
        clients.emplace_back([&, t] {
            std::mt19937 random(static_cast<unsigned>(t) + 1);
            std::vector<std::pair<int, std::shared_ptr<HTTPTransferContext>>> mine;
            for (int i = 0; i < kPerThread; ++i) {
                const int index = t * kPerThread + i;
                // A success adds 1 and a failure 100, so the final check tells them apart: 1 is
                // right, 2 is a double completion and 100 an error.
                mine.emplace_back(index, session->request("GET", "item")
                                             ->invoke(
                                                 [completions, index](const std::shared_ptr<HTTPResponse>& response,
                                                                      const std::shared_ptr<Error>& error) {
                                                     (*completions)[index].fetch_add(response && !error ? 1 : 100);
                                                 },
                                                 nullptr));
                if (random() % 5 == 0) {
                    // One time in five, on average, this cancels one of the thread's requests so
                    // far, which may be queued, running, finished or cancelled already. The flag
                    // is set in each case, since the test can't know whether the cancel came in
                    // time.
                    const auto& [victim, context] = mine[random() % mine.size()];
                    cancelled[victim] = true;
                    context->cancel();
                }
            }
        });
    }
    for (auto& client : clients)
        client.join();
    // Waits for the requests that were not cancelled to complete and for the session to be empty;
    // a cancelled one may never complete, so it is not waited for.
    ASSERT_TRUE(eventually(
        [&] {
            for (std::size_t i = 0; i < completions->size(); ++i) {
                if (!cancelled[i] && (*completions)[i].load() == 0)
                    return false;
            }
            return session->activeRequestCount() == 0 && session->pendingRequestCount() == 0;
        },
        120s));
    for (std::size_t i = 0; i < completions->size(); ++i) {
        // A cancelled request may have finished first, so both 0 and 1 are right; an error would
        // give 100 and fail.
        if (cancelled[i])
            EXPECT_LE((*completions)[i].load(), 1) << i;
        else
            EXPECT_EQ((*completions)[i].load(), 1) << i;
    }
}

TEST_F(OverLoopback, ARequestThePlatformRefusesToBuildFailsWithoutHoldingItsSlot)
{
    secure.on("/ok", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "fine"}; });
    EnhancedHTTPSessionSettings settings;
    // With a single slot, the second request can run only if the refused one gives its slot back.
    settings.maxConcurrentRequests = 1;
    const auto session = start(settings);

    // The platform request takes a body file or a result file, not both.
    const auto both = session->request("PUT", "ok");
    both->setDataFile((folder / "body").string(), {});
    both->setResultFile((folder / "result").string());
    const auto caller = std::this_thread::get_id();
    std::thread::id completedOn;
    auto refused = std::make_shared<Outcome>();
    both->invoke(
        [refused, &completedOn](const std::shared_ptr<HTTPResponse>& response, const std::shared_ptr<Error>& error) {
            const std::lock_guard lock(refused->mutex);
            completedOn = std::this_thread::get_id();
            ++refused->completions;
            refused->response = response;
            refused->error = error;
            refused->done.notify_all();
        },
        nullptr);
    const auto next = invoke(session->request("GET", "ok"));

    ASSERT_TRUE(refused->wait());
    EXPECT_TRUE(isRHMErrorWithCode(refused->error, 47)) << errorToString(refused->error);
    EXPECT_NE(refused->error->getDescription().find("Can't set both dataFile and resultFile"), std::string::npos);
    {
        const std::lock_guard lock(refused->mutex);
        // The refusal must reach the handler on another thread, not from inside invoke() on the
        // caller's own.
        EXPECT_NE(completedOn, caller);
    }
    ASSERT_TRUE(next->wait()) << "the one slot was freed";
    ASSERT_NE(next->response, nullptr) << errorToString(next->error);
    EXPECT_EQ(next->response->getData(), "fine");
}

TEST_F(OverLoopback, MalformedTextEndsInOneCompletion)
{
    secure.on("/ok", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "fine"}; });
    const auto session = start();
    const auto badHeader = session->request("GET", "ok");
    badHeader->setHeader("x-bad", "\xff\xfe\xc3");
    // If written out as it stands, this value would end its line and start a second header; the
    // last loop checks that no request arrived with one.
    badHeader->setHeader("x-split", "a\r\nx-injected: 1");
    const auto badUrl = session->request("GET", "ok?\xff\xfe");
    // Both requests are started before the first wait. Whether they end in a response or an error
    // is left open; what counts is exactly one completion.
    for (const auto& outcome : {invoke(badHeader), invoke(badUrl)}) {
        ASSERT_TRUE(outcome->wait());
        EXPECT_EQ(outcome->completions, 1);
        EXPECT_TRUE(outcome->response || outcome->error);
    }
    for (const auto& request : secure.requests())
        EXPECT_FALSE(request.header("x-injected").has_value());
}
