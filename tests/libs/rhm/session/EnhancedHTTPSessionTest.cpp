#include "tests/libs/rhm/session/SessionFixture.h"

#include "tests/libs/rhm/support/RecordingLogger.h"

#include <atomic>

using namespace CorvaneRHM;

namespace {

using EnhancedSession = SessionFixture;

EnhancedHTTPSessionSettings fixedFirstDelay(std::uint32_t milliseconds)
{
    EnhancedHTTPSessionSettings settings;
    settings.minInitialRetryDelayMs = milliseconds;
    settings.maxInitialRetryDelayMs = milliseconds;
    return settings;
}

} // namespace

TEST_F(EnhancedSession, RunsFiveRequestsAtOnceAndTheSixthWhenOneEnds)
{
    start();
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 6; ++i)
        outcomes.push_back(send("items/" + std::to_string(i)));

    EXPECT_EQ(platform->attempts().size(), 5U);
    EXPECT_EQ(session->activeRequestCount(), 5U);
    EXPECT_EQ(session->pendingRequestCount(), 1);

    ScriptedPlatformSession::answer(attempt(0), cannedResponse(200));
    ASSERT_NE(attempt(5), nullptr);
    EXPECT_EQ(attempt(5)->url, "https://api.example.test/v1/items/5");
    EXPECT_EQ(outcomes[0]->count(), 1);
    EXPECT_EQ(session->activeRequestCount(), 5U);

    for (std::size_t i = 1; i < 6; ++i)
        ScriptedPlatformSession::answer(attempt(i), cannedResponse(200));
    for (const auto& outcome : outcomes)
        EXPECT_EQ(outcome->count(), 1);
}

TEST_F(EnhancedSession, RetriesAServerErrorWithDoublingDelaysUntilTheBudgetIsSpent)
{
    start(fixedFirstDelay(100));
    const auto outcome = send();

    // 100 + 200 + ... + 6400: the budget of 10000 ms is checked before each retry, so the last one passes it.
    std::uint32_t delay = 100;
    for (std::size_t retry = 1; retry <= 7; ++retry, delay *= 2) {
        ScriptedPlatformSession::answer(attempt(retry - 1), cannedResponse(503));
        advance(static_cast<int>(delay) - 1);
        EXPECT_EQ(platform->attempts().size(), retry) << "retry " << retry << " went out early";
        advance(1);
        ASSERT_EQ(platform->waitForAttempts(retry + 1).size(), retry + 1) << "retry " << retry;
    }
    EXPECT_EQ(outcome->count(), 0);
    ScriptedPlatformSession::answer(attempt(7), cannedResponse(503));
    ASSERT_EQ(outcome->count(), 1);
    EXPECT_EQ(outcome->response->getStatusCode(), 503);
    EXPECT_EQ(outcome->error, nullptr);
    advance(60000);
    EXPECT_EQ(platform->attempts().size(), 8U);
}

TEST_F(EnhancedSession, TheFirstRetryWaitsARandomDelayWithinItsBounds)
{
    start();
    const auto outcome = send();
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(500));
    advance(24);
    EXPECT_EQ(platform->attempts().size(), 1U);
    advance(976);
    EXPECT_NE(attempt(1), nullptr);
    ScriptedPlatformSession::answer(attempt(1), cannedResponse(200));
}

TEST_F(EnhancedSession, HonoursRetryAfterAndDoublesFromIt)
{
    start(fixedFirstDelay(100));
    const auto outcome = send();
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(503, {{"Retry-After", "2"}}));
    advance(1999);
    EXPECT_EQ(platform->attempts().size(), 1U);
    advance(1);
    ASSERT_NE(attempt(1), nullptr);

    ScriptedPlatformSession::answer(attempt(1), cannedResponse(503));
    advance(3999);
    EXPECT_EQ(platform->attempts().size(), 2U);
    advance(1);
    ASSERT_NE(attempt(2), nullptr);
    ScriptedPlatformSession::answer(attempt(2), cannedResponse(200));
    EXPECT_EQ(outcome->count(), 1);
}

TEST_F(EnhancedSession, ARetryAfterThatIsNoPositiveNumberFallsBackToTheComputedDelay)
{
    for (const char* value : {"0", "-5", "Wed, 21 Oct 2015 07:28:00 GMT", "99999999999", "  ", "x1"}) {
        start(fixedFirstDelay(100));
        const auto before = platform->attempts().size();
        const auto outcome = send();
        ScriptedPlatformSession::answer(attempt(before), cannedResponse(503, {{"Retry-After", value}}));
        advance(100);
        ASSERT_NE(attempt(before + 1), nullptr) << value;
        ScriptedPlatformSession::answer(attempt(before + 1), cannedResponse(200));
        EXPECT_EQ(outcome->count(), 1) << value;
    }
}

TEST_F(EnhancedSession, RetriesOnlyTheStatusesMeantForIt)
{
    const std::pair<std::int32_t, bool> statuses[] = {
        {500, true},  {502, true},  {503, true},  {599, true},  {429, true},  {423, true},
        {501, false}, {507, false}, {404, false}, {200, false}, {600, false}, {401, false},
    };
    EnhancedHTTPSessionSettings settings = fixedFirstDelay(25);
    settings.handleAuthorization = false;
    for (const auto& [status, retried] : statuses) {
        start(settings);
        const auto before = platform->attempts().size();
        const auto outcome = send();
        ScriptedPlatformSession::answer(attempt(before), cannedResponse(status));
        EXPECT_EQ(outcome->count(), retried ? 0 : 1) << status;
        if (retried) {
            advance(25);
            ASSERT_NE(attempt(before + 1), nullptr) << status;
            ScriptedPlatformSession::answer(attempt(before + 1), cannedResponse(200));
        }
        EXPECT_EQ(outcome->count(), 1) << status;
    }

    settings.retryServerErrors = false;
    start(settings);
    const auto outcome = send();
    ScriptedPlatformSession::answer(attempt(platform->attempts().size() - 1), cannedResponse(503));
    EXPECT_EQ(outcome->count(), 1);
}

TEST_F(EnhancedSession, KeepsTheGeneratedRequestIdOnEveryAttempt)
{
    start(fixedFirstDelay(25));
    const auto outcome = send();
    const auto first = attempt(0);
    EXPECT_EQ(first->headers.at("x-request-id"), session->sessionId() + ".0");
    ScriptedPlatformSession::answer(first, cannedResponse(503));
    advance(25);
    EXPECT_EQ(attempt(1)->headers.at("x-request-id"), session->sessionId() + ".0");
    ScriptedPlatformSession::answer(attempt(1), cannedResponse(200));

    const auto own = make();
    own->setHeader("X-Request-ID", "");
    invoke(own);
    EXPECT_EQ(attempt(2)->headers.at("x-request-id"), "");
    ScriptedPlatformSession::answer(attempt(2), cannedResponse(200));

    EnhancedHTTPSessionSettings none;
    none.requestIdPrefix = {};
    start(none);
    send();
    EXPECT_FALSE(attempt(3)->headers.contains("x-request-id"));
    ScriptedPlatformSession::answer(attempt(3), cannedResponse(200));
}

TEST_F(EnhancedSession, SendsTheBearerTokenOnlyOverHttps)
{
    RecordingLogger logger;
    start(fixedFirstDelay(25), "http://plain.example.test/");
    session->setAuthorizationToken("s3cret-token");
    send("http://plain.example.test/a");
    EXPECT_FALSE(attempt(0)->headers.contains("authorization"));
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(200));

    send("https://secure.example.test/a");
    EXPECT_EQ(attempt(1)->headers.at("authorization"), "Bearer s3cret-token");
    ScriptedPlatformSession::answer(attempt(1), cannedResponse(503));
    advance(25);
    EXPECT_EQ(attempt(2)->headers.at("authorization"), "Bearer s3cret-token");
    ScriptedPlatformSession::answer(attempt(2), cannedResponse(200));

    EXPECT_FALSE(logger.entries().empty());
    EXPECT_EQ(logger.text().find("s3cret"), std::string::npos) << logger.text();
}

TEST_F(EnhancedSession, ABlockTransferCarriesNoAuthorizationAndNoRequestId)
{
    start();
    session->setAuthorizationToken("token");
    session->setDefaultHeader("Authorization", "Basic default");
    session->setDefaultHeader("Accept", "*/*");
    const auto request = make("https://blocks.example.test/b?sig=1");
    request->setProperty("isBlockTransferUrl", "1");
    request->setHeader("Authorization", "Bearer own");
    invoke(request);
    const auto sent = attempt(0);
    EXPECT_EQ(sent->headers, (HeaderMap{{"accept", "*/*"}}));
    EXPECT_EQ(sent->properties, (HeaderMap{{"isBlockTransferUrl", "1"}}));
    ScriptedPlatformSession::answer(sent, cannedResponse(201));
}

TEST_F(EnhancedSession, CopiesTheRecordOntoThePlatformRequest)
{
    start();
    session->setDefaultHeader("User-Agent", "default");
    session->setDefaultHeader("Accept", "text/plain");
    const auto request = make("upload?x=1", "post");
    request->setHeader("ACCEPT", "application/json");
    request->setData("{}", std::string("application/json"));
    request->setResultFile("/tmp/result");
    request->setTimeout(30);
    invoke(request);
    const auto sent = attempt(0);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->url, "https://api.example.test/v1/upload?x=1");
    EXPECT_EQ(sent->headers.at("accept"), "application/json");
    EXPECT_EQ(sent->headers.at("user-agent"), "default");
    EXPECT_EQ(sent->body, "{}");
    EXPECT_EQ(sent->contentType, Optional<std::string>(std::string("application/json")));
    EXPECT_EQ(sent->resultFile, "/tmp/result");
    EXPECT_EQ(sent->timeout, 30);
    ScriptedPlatformSession::answer(sent, cannedResponse(200));
}

TEST_F(EnhancedSession, ResendsAfterReauthenticationWithTheNewToken)
{
    start();
    session->setAuthorizationToken("old");
    int handled = 0;
    session->setAuthenticationHandler([&handled](const std::shared_ptr<HTTPSession>& again) {
        ++handled;
        again->setAuthorizationToken("new");
    });
    const auto request = make();
    request->setHeader("X-Trace", "kept");
    const auto outcome = invoke(request);
    const std::string requestId = attempt(0)->headers.at("x-request-id");
    EXPECT_EQ(attempt(0)->headers.at("authorization"), "Bearer old");

    ScriptedPlatformSession::answer(attempt(0), cannedResponse(401));
    EXPECT_EQ(handled, 1);
    const auto again = attempt(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->headers.at("authorization"), "Bearer new");
    EXPECT_EQ(again->headers.at("x-request-id"), requestId);
    EXPECT_EQ(again->headers.at("x-trace"), "kept");

    // A second refusal is final.
    ScriptedPlatformSession::answer(again, cannedResponse(401));
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(outcome->count(), 1);
    EXPECT_EQ(outcome->response->getStatusCode(), 401);
}

TEST_F(EnhancedSession, KeepsACallersOwnAuthorizationAcrossReauthentication)
{
    start();
    session->setAuthorizationToken("old");
    session->setAuthenticationHandler(
        [](const std::shared_ptr<HTTPSession>& again) { again->setAuthorizationToken("new"); });
    const auto request = make();
    request->setHeader("Authorization", "Bearer caller");
    invoke(request);
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(401));
    EXPECT_EQ(attempt(1)->headers.at("authorization"), "Bearer caller");
    ScriptedPlatformSession::answer(attempt(1), cannedResponse(200));
}

TEST_F(EnhancedSession, WithoutAHandlerA401CompletesAndDispatchWaitsForAToken)
{
    start();
    session->setAuthorizationToken("old");
    const auto refused = send();
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(401));
    ASSERT_EQ(refused->count(), 1);
    EXPECT_EQ(refused->response->getStatusCode(), 401);
    EXPECT_TRUE(session->isWaitingForAuthentication());
    EXPECT_TRUE(session->isDispatchBlocked());

    const auto waiting = send();
    EXPECT_EQ(platform->attempts().size(), 1U);
    session->setAuthorizationToken("fresh");
    EXPECT_FALSE(session->isWaitingForAuthentication());
    ASSERT_NE(attempt(1), nullptr);
    EXPECT_EQ(attempt(1)->headers.at("authorization"), "Bearer fresh");
    ScriptedPlatformSession::answer(attempt(1), cannedResponse(200));
}

TEST_F(EnhancedSession, RetriesTimeoutsButNotLostConnections)
{
    start(fixedFirstDelay(25));
    const auto timedOut = send();
    ScriptedPlatformSession::answer(attempt(0), nullptr, makeRHMError(76, "Timeout", nullptr));
    advance(25);
    ASSERT_NE(attempt(1), nullptr);
    ScriptedPlatformSession::answer(attempt(1), cannedResponse(200));
    EXPECT_EQ(timedOut->count(), 1);

    const auto lost = send();
    ScriptedPlatformSession::answer(attempt(2), nullptr, makeRHMError(77, "Connection lost", nullptr));
    ASSERT_EQ(lost->count(), 1);
    EXPECT_TRUE(isRHMErrorWithCode(lost->error, 77));
    EXPECT_TRUE(session->isNetworkAvailable());
}

TEST_F(EnhancedSession, ALostConnectionCanHoldDispatchUntilResume)
{
    EnhancedHTTPSessionSettings settings;
    settings.suspendWhenNetworkDown = true;
    start(settings);
    const auto lost = send();
    ScriptedPlatformSession::answer(attempt(0), nullptr, makeRHMError(77, "Connection lost", nullptr));
    EXPECT_EQ(lost->count(), 1);
    EXPECT_FALSE(session->isNetworkAvailable());

    const auto held = send();
    display::Clock::Advance(std::chrono::seconds(5));
    session->setSuspended(true);
    session->setSuspended(false);
    EXPECT_EQ(platform->attempts().size(), 1U);
    session->resume();
    EXPECT_TRUE(session->isNetworkAvailable());
    ASSERT_NE(attempt(1), nullptr);
    ScriptedPlatformSession::answer(attempt(1), cannedResponse(200));
}

TEST_F(EnhancedSession, NeverRetriesABodyThatWentToADataHandler)
{
    start();
    const auto request = make();
    request->setDataHandler([](const char*, std::size_t, ErrorSlot) {});
    const auto outcome = invoke(request);
    EXPECT_TRUE(attempt(0)->hasDataHandler);
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(503));
    EXPECT_EQ(outcome->count(), 1);
}

TEST_F(EnhancedSession, ARecordInvokedWhileSuspendedWaitsForTheNextPass)
{
    start();
    session->setSuspended(true);
    const auto outcome = send();
    session->setSuspended(false);
    EXPECT_EQ(platform->attempts().size(), 0U);
    EXPECT_EQ(session->pendingRequestCount(), 1);
    session->resume();
    ASSERT_NE(attempt(0), nullptr);
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(200));
    EXPECT_EQ(outcome->count(), 1);
}

TEST_F(EnhancedSession, CancellingAnActiveRecordFreesItsSlotAtOnce)
{
    start();
    std::vector<std::shared_ptr<HTTPRequest>> requests;
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 6; ++i) {
        requests.push_back(make("items/" + std::to_string(i)));
        outcomes.push_back(invoke(requests.back()));
    }
    ASSERT_EQ(platform->attempts().size(), 5U);

    // The transfer context is the record.
    std::dynamic_pointer_cast<HTTPTransferContext>(requests[0])->cancel();
    EXPECT_TRUE(attempt(0)->cancelled);
    ASSERT_NE(attempt(5), nullptr) << "the waiting record goes out on the freed slot";

    for (std::size_t i = 1; i < 6; ++i)
        ScriptedPlatformSession::answer(attempt(i), cannedResponse(200));
    // A late answer of the cancelled transfer completes nothing.
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(200));
    EXPECT_EQ(outcomes[0]->count(), 0);
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_EQ(outcomes[i]->count(), 1);
}

TEST_F(EnhancedSession, ARecordThatFailsOnTheSlotACancelFreedCompletesOutsideTheCancel)
{
    EnhancedHTTPSessionSettings settings;
    settings.maxConcurrentRequests = 1;
    start(settings);
    const auto first = make();
    const auto firstOutcome = invoke(first);
    ASSERT_NE(attempt(0), nullptr);

    platform->failResultFiles();
    const auto second = make();
    second->setResultFile("/nowhere/second");
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> cancelling = false;
    std::atomic<bool> completedInsideCancel = false;
    Outcome secondOutcome;
    second->invoke(
        [&](const std::shared_ptr<HTTPResponse>&, const std::shared_ptr<Error>& error) {
            completedInsideCancel = cancelling && std::this_thread::get_id() == caller;
            const std::lock_guard lock(secondOutcome.mutex);
            secondOutcome.error = error;
            ++secondOutcome.completions;
            secondOutcome.done.notify_all();
        },
        nullptr);
    EXPECT_EQ(session->pendingRequestCount(), 1);

    // A client may hold its own lock while it cancels: nothing may complete on that thread meanwhile.
    cancelling = true;
    std::dynamic_pointer_cast<HTTPTransferContext>(first)->cancel();
    cancelling = false;
    ASSERT_TRUE(secondOutcome.waitForCompletion()) << "the freed slot took the waiting record";
    EXPECT_FALSE(completedInsideCancel.load());
    EXPECT_TRUE(isRHMErrorWithCode(secondOutcome.error, 47));
    EXPECT_EQ(firstOutcome->count(), 0);
    EXPECT_EQ(session->activeRequestCount(), 0U);
}

TEST_F(EnhancedSession, ACancelledQueuedRecordIsNeverSent)
{
    start();
    session->setSuspended(true);
    const auto request = make();
    const auto outcome = invoke(request);
    std::dynamic_pointer_cast<HTTPTransferContext>(request)->cancel();
    session->resume();
    EXPECT_EQ(platform->attempts().size(), 0U);
    EXPECT_EQ(session->pendingRequestCount(), 0);
    EXPECT_EQ(outcome->count(), 0);
}

TEST_F(EnhancedSession, AnUnreadableContentLengthIsLoggedAsZero)
{
    const RecordingLogger logger(RHM_LOG_LEVEL_INFO);
    start();
    std::size_t sequence = 0;
    for (const char* length : {"abc", "99999999999999999999999"}) {
        const auto outcome = send();
        ScriptedPlatformSession::answer(attempt(sequence), cannedResponse(200, {{"Content-Length", length}}));
        ASSERT_EQ(outcome->count(), 1) << length;
        EXPECT_EQ(outcome->response->getStatusCode(), 200);
        EXPECT_NE(logger.text().find("reply " + std::to_string(sequence) + " GET status=200 length=0"),
                  std::string::npos)
            << logger.text();
        ++sequence;
    }
}

TEST_F(EnhancedSession, ARequestThatCannotBePreparedFailsLaterAndFreesItsSlot)
{
    start();
    platform->failResultFiles();
    const auto request = make();
    request->setResultFile("/nowhere/file");
    const auto outcome = invoke(request);
    const auto caller = std::this_thread::get_id();

    ASSERT_TRUE(outcome->waitForCompletion());
    EXPECT_NE(outcome->thread, caller) << "no completion inside invoke";
    EXPECT_TRUE(isRHMErrorWithCode(outcome->error, 47));
    EXPECT_NE(outcome->error->getDescription().find("cannot write beside /nowhere/file"), std::string::npos);
    EXPECT_EQ(outcome->response, nullptr);
    EXPECT_EQ(session->activeRequestCount(), 0U);

    const auto next = send();
    ASSERT_NE(attempt(0), nullptr);
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(200));
    EXPECT_EQ(next->count(), 1);
}

TEST_F(EnhancedSession, LogsEachAttemptWithoutItsQuery)
{
    const RecordingLogger logger(RHM_LOG_LEVEL_INFO);
    start(fixedFirstDelay(25));
    send("search?q=secret");
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(503));
    advance(25);
    ScriptedPlatformSession::answer(attempt(1), cannedResponse(200));

    const std::string id = session->sessionId() + ".0";
    const std::string text = logger.text();
    EXPECT_NE(text.find("rhm.http (doInvoke) rhm-cpp v9.19.0 invoke 0 GET https://api.example.test/v1/search with "
                        "requestId = "
                        + id),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("(handleResponse) rhm-cpp v9.19.0 retry status 0 GET status: 503"), std::string::npos);
    EXPECT_NE(text.find("invoke 1 GET https://api.example.test/v1/search with requestId = \n"), std::string::npos)
        << "the retry keeps its id and makes none";
    EXPECT_EQ(text.find("secret"), std::string::npos);
}

TEST_F(EnhancedSession, WritesNoLogWithoutALoggerName)
{
    const RecordingLogger logger;
    EnhancedHTTPSessionSettings settings;
    settings.loggerName = {};
    start(settings);
    send();
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(200));
    EXPECT_TRUE(logger.entries().empty());
}

TEST_F(EnhancedSession, WithoutAPlatformSessionARequestFails)
{
    session =
        std::make_shared<EnhancedHTTPSessionImpl>(nullptr, "https://api.example.test/", EnhancedHTTPSessionSettings());
    const auto outcome = send();
    ASSERT_TRUE(outcome->waitForCompletion());
    EXPECT_TRUE(isRHMErrorWithCode(outcome->error, 47));
    EXPECT_EQ(session->activeRequestCount(), 0U);
    EXPECT_EQ(session->sessionKind(), 0);
}

TEST_F(EnhancedSession, PassesTokensDownWhenItDoesNotAuthorizeItself)
{
    EnhancedHTTPSessionSettings settings;
    settings.handleAuthorization = false;
    start(settings);
    session->setAuthorizationToken("down");
    EXPECT_EQ(platform->tokens(), std::vector<std::string>{"down"});
    send();
    EXPECT_FALSE(attempt(0)->headers.contains("authorization"));
    ScriptedPlatformSession::answer(attempt(0), cannedResponse(200));
    EXPECT_EQ(session->sessionKind(), 5);
}
