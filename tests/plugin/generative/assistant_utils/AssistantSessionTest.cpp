#include "plugin/generative/assistant_utils/AssistantSession.h"

#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/identity/IIdentityService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/clock/Clock.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "plugin/generative/assistant_utils/ConversationLog.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"
#include "tests/platform/windows/winhttp/server/TestCertificate.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Who is signed in, as the identity service would say.
struct Identity {
    // Empty means that nobody is signed in.
    std::string userId;
    std::string token;
    /// The identity service may still report a sign-in of a user whose account it no longer trusts.
    bool lastUserValid = true;

    // Leaves lastUserValid as it is, so a test can change that separately.
    void SignIn(std::string id, std::string accessToken)
    {
        userId = std::move(id);
        token = std::move(accessToken);
    }
    void Reset() { *this = {}; }
};

Identity& TheIdentity()
{
    // The object model creates the identity service, so a test has no instance to configure and
    // shares this record with it. It outlives each test, which is why the fixture resets it at
    // both ends.
    static Identity identity;
    return identity;
}

class TestIdentityService final : public CZqUnknown<IIdentityService> {
public:
    using CZqUnknown::CZqUnknown;

    std::string GetSignedInUserID() const override { return TheIdentity().userId; }
    bool IsStagingEnvironment() const override { return false; }
    // With nobody signed in the answer is false, whatever the flag says.
    bool IsLastUserValid() const override { return !TheIdentity().userId.empty() && TheIdentity().lastUserValid; }
    int32_t GetUserSignInStatus() const override { return TheIdentity().userId.empty() ? 0 : 1; }
    bool IsEnterpriseID() const override { return false; }
    std::string GetAccessToken(int32_t serviceType) const override
    {
        // Gives the token for this service type alone. Code that asked for another would get an
        // empty token and fail the tests.
        return serviceType == 6 ? TheIdentity().token : "";
    }
    // The callback is not called, so a token can come only from GetAccessToken.
    int32_t FetchToken(int32_t, TokenCallback) override { return 1; }
    void JumpToURL(const std::string&, StatusCallback) override { }
};

// Adds the service to the utilities boss, where the code under test looks it up.
const AddIn kIdentity{kUtilsBoss, {Implementation<TestIdentityService>()}};

class AssistantSessionTest : public testing::Test {
protected:
    AssistantSessionTest()
    {
        identity.Reset();
        // Reads `answer` at each request, so a test can change the reply between two calls.
        server.on("/services/session/create", [this](const ServerRequest&) { return answer; });
        // The local setup's path answers with an ID of its own, which shows which of the two
        // addresses was asked.
        server.on("/session/create", [](const ServerRequest&) {
            return ServerResponse{200, "OK", {{"x-session-id", "local"}}, ""};
        });
    }
    ~AssistantSessionTest() override { identity.Reset(); }

    AssistantSession MakeSession(bool local = false)
    {
        return AssistantSession({server.url("/services/session/create"), "the-key", server.port()}, log,
                                [local] { return local; });
    }

    // Moves the virtual clock, so half an hour of session life takes no real time.
    void Advance(int64_t seconds) { display::Clock::Advance(std::chrono::seconds(seconds)); }

    ExecutionContext context;
    display::VirtualTime time;
    Identity& identity = TheIdentity();
    LoopbackServer server;
    ServerResponse answer{200, "OK", {{"x-session-id", "s-1"}}, ""};
    ConversationLog log;
};

// The exact bytes expected, down to the line ends and the closing boundary. The time to live of
// 1800 seconds is also what the expiry test counts on.
const std::string kBody = "------WebKitFormBoundary7MA4YWxkTrZu0gW\r\n"
                          "Content-Disposition: form-data; name=\"contentAnalyzerRequests\"\r\n\r\n"
                          "{\"session_ttl\": 1800}\r\n"
                          "------WebKitFormBoundary7MA4YWxkTrZu0gW--\r\n";

} // namespace

TEST_F(AssistantSessionTest, SignedOutNothingIsSent)
{
    AssistantSession session = MakeSession();
    testing::internal::CaptureStderr();
    EXPECT_EQ(session.CreateSession(), "");
    EXPECT_EQ(AssistantSession::GetUserGuid(), "");
    // CreateSession stops at the missing token, which gives the first line, and GetUserGuid writes
    // the second.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "GetBearerToken: User not signed in\nGetUserGuid: Failed to retrieve KYR user GUID (err=0)\n");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(log.GetPendingLines().empty());
    EXPECT_FALSE(session.IsSessionValid());

    // Signed in but without a token: the message is a different one, and the GUID is still
    // available.
    identity.SignIn("guid-7", "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(AssistantSession::GetBearerToken(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "GetBearerToken: Retrieved token is empty\n");
    EXPECT_EQ(AssistantSession::GetUserGuid(), "guid-7");
}

TEST_F(AssistantSessionTest, AUserWhoseAccountIsNoLongerValidCountsAsSignedOut)
{
    // The host's account service decides who is signed in, for the token and the GUID alike.
    identity.SignIn("guid-7", "tok");
    // A user ID and a token are both there, so the flag alone must keep the request from being
    // sent.
    identity.lastUserValid = false;
    AssistantSession session = MakeSession();
    testing::internal::CaptureStderr();
    EXPECT_EQ(session.CreateSession(), "");
    EXPECT_EQ(AssistantSession::GetUserGuid(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "GetBearerToken: User not signed in\nGetUserGuid: Failed to retrieve KYR user GUID (err=0)\n");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AssistantSessionTest, CreatesASessionWithTheMultipartRequestAndLogsIt)
{
    identity.SignIn("guid-7", "tok");
    AssistantSession session = MakeSession();
    // The virtual clock stands still unless advanced, so the start time can be compared exactly.
    const int64_t before = AssistantSession::Now();
    EXPECT_EQ(session.CreateSession(), "s-1");
    EXPECT_EQ(session.GetSessionId(), "s-1");
    EXPECT_EQ(session.GetSessionStartTime(), before);

    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].target, "/services/session/create");
    EXPECT_EQ(sent[0].body, kBody);
    std::vector<std::string> headers;
    for (const auto& [name, value] : sent[0].headers) {
        // Leaves these three out of the comparison. The rest must match completely and in the
        // order sent.
        if (name != "host" && name != "content-length" && name != "accept-encoding")
            headers.push_back(name + ": " + value);
    }
    EXPECT_THAT(headers,
                ElementsAre("accept: */*", "authorization: Bearer tok", "cache-control: no-cache",
                            "connection: keep-alive", "x-api-key: the-key",
                            "content-type: multipart/form-data; boundary=----WebKitFormBoundary7MA4YWxkTrZu0gW"));
    EXPECT_FALSE(sent[0].header("prefer"));
    EXPECT_FALSE(sent[0].header("x-session-id"));

    // The log holds the request as a curl command, with placeholders where the token and the key
    // were sent.
    EXPECT_THAT(
        log.GetPendingLines(),
        ElementsAre("curl -X POST \\", "  '" + server.url("/services/session/create") + "' \\",
                    "  -H 'Authorization: [REPLACE_WITH_YOUR_TOKEN]' \\",
                    "  -H 'Content-Type: multipart/form-data; boundary=----WebKitFormBoundary7MA4YWxkTrZu0gW' \\",
                    "  -H 'x-api-key: [REPLACE_WITH_YOUR_TOKEN]' \\",
                    "  -F 'contentAnalyzerRequests={\"session_ttl\": 1800}'"));
}

TEST_F(AssistantSessionTest, AFailedCreationKeepsTheSessionItHad)
{
    identity.SignIn("guid-7", "tok");
    AssistantSession session = MakeSession();
    ASSERT_EQ(session.CreateSession(), "s-1");
    const int64_t started = session.GetSessionStartTime();
    // Moves the clock on, so that a start time wrongly taken anew would differ from the first.
    Advance(10);
    // Three ways to fail: success without an ID, success with an empty ID, and an error status
    // that does carry one. The last shows that an ID counts only together with a good status.
    for (const ServerResponse& failure :
         {ServerResponse{200, "OK", {}, ""}, ServerResponse{200, "OK", {{"x-session-id", ""}}, ""},
          ServerResponse{401, "No", {{"x-session-id", "s-2"}}, ""}}) {
        answer = failure;
        EXPECT_EQ(session.CreateSession(), "");
        EXPECT_EQ(session.GetSessionId(), "s-1");
        EXPECT_EQ(session.GetSessionStartTime(), started);
    }
}

TEST_F(AssistantSessionTest, ASessionLastsItsTimeToLiveAndIsRenewedInItsLastFiveMinutes)
{
    identity.SignIn("guid-7", "tok");
    AssistantSession session = MakeSession();
    EXPECT_FALSE(session.ShouldRefreshSession()); // none yet
    ASSERT_EQ(session.CreateSession(), "s-1");

    Advance(1499); // 301 seconds left
    EXPECT_TRUE(session.IsSessionValid());
    EXPECT_FALSE(session.ShouldRefreshSession());
    Advance(1); // 300 left
    EXPECT_TRUE(session.ShouldRefreshSession());
    Advance(299); // 1 left, at t + 1799
    EXPECT_TRUE(session.IsSessionValid());
    EXPECT_TRUE(session.ShouldRefreshSession());
    Advance(1); // expired at t + 1800: not refreshed, but replaced by the validity test
    EXPECT_FALSE(session.IsSessionValid());
    EXPECT_FALSE(session.ShouldRefreshSession());

    answer = ServerResponse{200, "OK", {{"x-session-id", "s-2"}}, ""};
    EXPECT_EQ(session.RefreshSession(), "s-2");
    EXPECT_EQ(session.GetSessionStartTime(), AssistantSession::Now());
    EXPECT_TRUE(session.IsSessionValid());

    // A failed renewal leaves no session, so that the prompt tries to create one.
    answer = ServerResponse{500, "Down", {}, ""};
    // Unlike a failed CreateSession, which keeps the session it had, a failed refresh clears both
    // the ID and the start time.
    EXPECT_EQ(session.RefreshSession(), "");
    EXPECT_EQ(session.GetSessionId(), "");
    EXPECT_EQ(session.GetSessionStartTime(), 0);
}

TEST_F(AssistantSessionTest, TheLocalSetupAsksTheDevelopmentServer)
{
    identity.SignIn("guid-7", "tok");
    // Both addresses lead to the same server, so the URL and the ID "local" show which path was
    // taken.
    AssistantSession session = MakeSession(true);
    EXPECT_EQ(session.GetSessionUrl(), "http://127.0.0.1:" + std::to_string(server.port()) + "/session/create");
    EXPECT_EQ(session.CreateSession(), "local");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].body, kBody);
}

TEST_F(AssistantSessionTest, TheAssistantTalksToTheServiceThatTheDeploymentNames)
{
    const TempFolder folder;
    const TestCertificate certificate{folder.Path()};
    // Has the client accept the test's own certificate over HTTPS while this object exists.
    const ScopedEnvironment trusted("SSL_CERT_FILE", certificate.pemFile().string());
    LoopbackServer service{&certificate};
    service.on("/services/session/create", [](const ServerRequest&) {
        return ServerResponse{200, "OK", {{"x-session-id", "s-9"}}, ""};
    });
    service.on("/services/v2/predict", [](const ServerRequest&) { return ServerResponse{200, "OK", {}, ""}; });
    identity.SignIn("guid-7", "tok");

    CloudServiceSettings deployment;
    deployment.assistant = {"https://127.0.0.1:" + std::to_string(service.port()), "deployed-key", "engine-9"};
    SetCloudServiceSettings(deployment);
    const Utils<ICreativeAssistantUtils> assistant;
    // The settings are cleared as soon as the assistant is made. The requests below still go to
    // the deployed address with its key, so the assistant must have taken them over when it was
    // created.
    SetCloudServiceSettings({});
    ASSERT_TRUE(assistant);
    const auto* made = dynamic_cast<const CreativeAssistantUtils*>(assistant.get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetServiceSettings().localPort, 8080);

    (void)assistant->ProcessPrompt("Hello", "user");
    const auto sent = service.requests();
    // One prompt makes two requests: there is no session yet, so one is created first, and its ID
    // goes into the header of the prediction.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].target, "/services/session/create");
    EXPECT_EQ(sent[0].header("x-api-key"), "deployed-key");
    EXPECT_EQ(sent[1].target, "/services/v2/predict");
    EXPECT_EQ(sent[1].header("x-api-key"), "deployed-key");
    EXPECT_EQ(sent[1].header("x-session-id"), "s-9");
    EXPECT_THAT(sent[1].body, HasSubstr("\"oraku:engine\": \"engine-9\"\n"));
    // The key never reaches the log.
    for (const std::string& line : made->GetLog().GetPendingLines())
        EXPECT_THAT(line, testing::Not(HasSubstr("deployed-key")));
}
