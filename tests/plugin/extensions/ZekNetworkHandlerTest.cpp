/*
 * Sends panels' network requests to a server on the same machine and checks how they settle. The
 * fixture registers a hand-run loop as the main thread, and its Start records the outcome of a
 * request in a Settled. A request that is refused or cancelled settles during the call itself,
 * while an answer from the server arrives only when the test runs the loop. Tests therefore use
 * RunUntil for answers and check refusals directly.
 */
#include "TestLoop.h"
#include "hostlib/extensions/IZekNetworkHandler.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/MainThread.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The count shows how often the callback ran, since a request must settle exactly once. It also
// tells a rejected request from one still waiting, as both leave resolved false.
struct Settled {
    int count = 0;
    bool resolved = false;
    json outcome;
};

class ZekNetworkHandlerTest : public testing::Test {
protected:
    ZekNetworkHandlerTest() { lumocore::threads::RegisterMainThread(loop); }
    // Takes the loop off the main thread before the member is released.
    ~ZekNetworkHandlerTest() override { lumocore::threads::RegisterMainThread(nullptr); }

    // The callback writes through a reference, so the Settled must live until the request has
    // settled or the loop is no longer run.
    void Start(const json& description, Settled& settled)
    {
        network->Start(description.dump(), [&settled](bool resolved, const std::string& outcome) {
            ++settled.count;
            settled.resolved = resolved;
            settled.outcome = json::parse(outcome);
        });
    }

    std::shared_ptr<TestLoop> loop = std::make_shared<TestLoop>();
    ExecutionContext context;
    InterfacePtr<IZekNetworkHandler> network = FromSession<IZekNetworkHandler>();
    LoopbackServer server;
};

TEST_F(ZekNetworkHandlerTest, APanelsRequestReachesTheServerAndSettlesWithItsAnswer)
{
    ASSERT_TRUE(network);
    server.on("/echo", [](const ServerRequest& request) {
        return ServerResponse{201, "Created", {{"X-Answer", "yes"}}, request.method + " " + request.body};
    });
    Settled settled;
    Start({{"requestId", "r1"},
           {"method", "POST"},
           {"url", server.url("/echo")},
           {"headers", {{"X-Panel", "sample"}}},
           {"body", "hello"},
           {"timeout", 5000}},
          settled);
    ASSERT_TRUE(loop->RunUntil([&] { return settled.count > 0; }));
    EXPECT_TRUE(settled.resolved);
    EXPECT_EQ(settled.outcome["requestId"], "r1");
    EXPECT_EQ(settled.outcome["status"], 201);
    EXPECT_EQ(settled.outcome["body"], "POST hello");
    ASSERT_EQ(server.requests().size(), 1u);
    // Found in lower case although it was sent as "X-Panel": header names do not depend on case.
    EXPECT_EQ(server.requests()[0].header("x-panel"), "sample");

    // A status that tells of a failure is still an answer.
    Settled missing;
    // Neither method, headers, body nor time-out is given, so those may be left out.
    Start({{"requestId", "r2"}, {"url", server.url("/nothing")}}, missing);
    ASSERT_TRUE(loop->RunUntil([&] { return missing.count > 0; }));
    EXPECT_TRUE(missing.resolved);
    EXPECT_EQ(missing.outcome["status"], 404);
}

TEST_F(ZekNetworkHandlerTest, AnyTimeOutAPanelGivesIsKeptWithinBoundsAndTheRequestIsMade)
{
    server.on("/echo", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "answer"}; });
    // The largest 64-bit integer, values far beyond any integer type, a small negative one and a
    // fraction below 1. None of them may fail the request or end it early.
    const json timeouts[] = {json(9223372036854775807LL), json(1e300), json(-1e300), json(-5), json(0.5)};
    for (const json& timeout : timeouts) {
        SCOPED_TRACE(timeout.dump());
        Settled settled;
        // The same id is used in each round, which works because the previous request has settled
        // by then.
        Start({{"requestId", "t"}, {"url", server.url("/echo")}, {"timeout", timeout}}, settled);
        ASSERT_TRUE(loop->RunUntil([&] { return settled.count > 0; }));
        EXPECT_TRUE(settled.resolved) << settled.outcome.dump();
        EXPECT_EQ(settled.outcome["body"], "answer");
    }
}

TEST_F(ZekNetworkHandlerTest, ACancelledRequestIsRejectedOnceAndForgotten)
{
    server.on("/slow", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, "late", 0, {}, 1500}; });
    Settled settled;
    Start({{"requestId", "slow"}, {"url", server.url("/slow")}}, settled);
    Settled twin;
    // A second request under a running id is refused at once, without the loop, and leaves the
    // first one running.
    Start({{"requestId", "slow"}, {"url", server.url("/slow")}}, twin);
    EXPECT_FALSE(twin.resolved);
    EXPECT_EQ(twin.outcome["error"], "a request of that id is running");

    network->Cancel("slow");
    // The id is forgotten with the first call, so this one and the unknown id do nothing and the
    // count stays at 1.
    network->Cancel("slow");
    network->Cancel("unknown");
    EXPECT_EQ(settled.count, 1);
    EXPECT_FALSE(settled.resolved);
    EXPECT_EQ(settled.outcome, json({{"requestId", "slow"}, {"error", "cancelled"}}));
    // The transfer's own end, should it come, settles nothing more.
    EXPECT_FALSE(loop->RunUntil([&] { return settled.count > 1; }, 2s));
}

TEST_F(ZekNetworkHandlerTest, ARequestThatCannotBeMadeIsRejectedWithTheReason)
{
    const struct {
        json description;
        const char* error;
    } cases[] = {
        {json::array(), "not described in JSON"},
        {{{"url", "http://127.0.0.1/"}}, "no \"requestId\""},
        {{{"requestId", "a"}, {"url", "file:///etc/passwd"}}, "not an http or https address"},
        {{{"requestId", "a"}, {"url", "http://127.0.0.1/"}, {"method", "CONNECT"}}, "is not one of"},
        {{{"requestId", "a"}, {"url", "http://127.0.0.1/"}, {"headers", {{"X", 1}}}}, "of the wrong kind"},
    };
    for (const auto& c : cases) {
        Settled settled;
        Start(c.description, settled);
        // The loop is never run here, so a count of 1 means the refusal came from within Start.
        EXPECT_EQ(settled.count, 1) << c.description.dump();
        EXPECT_FALSE(settled.resolved);
        // The default makes a missing "error" an empty string, which fails the check instead of
        // throwing.
        EXPECT_NE(settled.outcome.value("error", std::string()).find(c.error), std::string::npos)
            << settled.outcome.dump();
    }
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
