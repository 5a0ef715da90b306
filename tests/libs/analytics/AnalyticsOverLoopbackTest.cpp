// The analytics library end to end: events go through the ingest client and the HTTP layer to a server on
// 127.0.0.1 that speaks TLS with a certificate made for the test.

#include "libs/analytics/Analytics.h"
#include "libs/analytics/BasicAnalyticsInstance.h"
#include "libs/analytics/HTTPClient.h"
#include "tests/libs/analytics/support/Eventually.h"
#include "tests/libs/analytics/support/RecordingAnalyticsLogger.h"
#include "tests/platform/windows/winhttp/server/LoopbackServer.h"
#include "tests/platform/windows/winhttp/server/TestCertificate.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

using namespace analytics;
using nlohmann::json;

namespace {

class AnalyticsOverLoopback : public testing::Test {
protected:
    AnalyticsOverLoopback()
    {
        setenv("SSL_CERT_FILE", certificate.pemFile().c_str(), 1);
        server.on("/ingest", [this](const ServerRequest&) {
            const std::lock_guard lock(m_replyMutex);
            return m_reply;
        });
    }
    ~AnalyticsOverLoopback() override
    {
        removeLogSink();
        unsetenv("SSL_CERT_FILE");
    }

    [[nodiscard]] std::vector<ServerRequest> ingestRequests() const
    {
        std::vector<ServerRequest> found;
        for (const ServerRequest& request : server.requests()) {
            if (request.target == "/ingest")
                found.push_back(request);
        }
        return found;
    }

    [[nodiscard]] AnalyticsInitParams settings() const
    {
        AnalyticsInitParams settings;
        settings.userId = "user-1";
        settings.appName = "Tessary";
        settings.apiKey = "test-key-5c1e";
        settings.project = "tessary-usage";
        settings.endpointUrl = server.url("/ingest");
        return settings;
    }

    TempFolder folder;
    TestCertificate certificate{folder.Path()};
    LoopbackServer server{&certificate};
    /// How the server answers from now on.
    void answer(ServerResponse reply)
    {
        const std::lock_guard lock(m_replyMutex);
        m_reply = std::move(reply);
    }
    std::shared_ptr<RecordingAnalyticsLogger> logger = RecordingAnalyticsLogger::install();

private:
    std::mutex m_replyMutex;
    ServerResponse m_reply{200, "OK", {}, ""};
};

} // namespace

TEST_F(AnalyticsOverLoopback, EventsLoggedOfflineArePostedLaterInBatchesOfValidJson)
{
    enableSending();
    const auto instance = createAnalyticsInstance();
    int guid = 0;
    instance->setGuidGenerator([&guid] { return "guid-" + std::to_string(++guid); });
    instance->setNetworkAvailable(false);
    ASSERT_EQ(instance->init(settings()), 0);

    // Text that breaks JSON unless every part of the record is escaped.
    const std::string awkward = std::string("tab\tquote\"back\\slash/nul", 24) + std::string(1, '\0') + "\x01\x1f end";
    const std::string longError = std::string(1023, 'e') + "\xc3\xa9" + "tail";
    for (int i = 0; i < 25; ++i) {
        EXPECT_FALSE(instance->sendEvent("Usage", "action-" + std::to_string(i),
                                         AnalyticsAttributes{{"content.name", awkward},
                                                             {"event.error_desc", longError},
                                                             {"key \"with\" quotes", "value"}}));
    }
    EXPECT_TRUE(ingestRequests().empty());

    instance->setNetworkAvailable(true);
    ASSERT_TRUE(eventually([&] { return ingestRequests().size() == 3; }));

    // The requests may arrive in any order; within each the events keep theirs.
    std::vector<std::vector<int>> batches;
    std::set<std::string> requestIds;
    for (const ServerRequest& request : ingestRequests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.header("x-api-key"), "test-key-5c1e");
        EXPECT_EQ(request.header("content-type"), "application/json");
        ASSERT_TRUE(request.header("x-request-id").has_value());
        requestIds.insert(*request.header("x-request-id"));

        json body;
        ASSERT_NO_THROW(body = json::parse(request.body)) << request.body;
        std::vector<int>& batch = batches.emplace_back();
        for (const json& event : body.at("events")) {
            const json& data = event.at("data");
            batch.push_back(std::stoi(data.at("event.subtype").get<std::string>().substr(7)));
            EXPECT_EQ(data.at("event.offline"), "true");
            EXPECT_EQ(data.at("event.user_guid"), "user-1");
            EXPECT_EQ(data.at("source.name"), "Tessary");
            EXPECT_EQ(data.at("content.name"), awkward);
            EXPECT_EQ(data.at("event.error_desc"), std::string(1023, 'e')) << "cut before the two-byte character";
            EXPECT_EQ(data.at("key \"with\" quotes"), "value");
            EXPECT_EQ(data.at("event.request_guid"), *request.header("x-request-id"));
        }
    }
    std::ranges::sort(batches);
    std::vector<int> sizes;
    std::vector<int> order;
    for (const auto& batch : batches) {
        sizes.push_back(static_cast<int>(batch.size()));
        order.insert(order.end(), batch.begin(), batch.end());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(10, 10, 5));
    std::vector<int> expected(25);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(requestIds.size(), 1U) << "one flush, one request id";
    EXPECT_TRUE(eventually([&] { return logger->has(4, "Response status code for requestId "); }));
}

TEST_F(AnalyticsOverLoopback, TheClientLogsHowEachRequestEnded)
{
    const struct {
        int status;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::vector<std::pair<int, std::string>> expected;
    } cases[] = {
        {200,
         {{"x-request-id", "echoed"}},
         "{\"ok\":true}",
         {{4, "Response body for requestId echoed is: {\"ok\":true}"},
          {4, "Response status code for requestId echoed is: 200"}}},
        {204, {}, "", {{4, "Response status code for requestId  is: 204"}}},
        {304, {}, "", {{4, "Response status code for requestId  is: 304"}}},
        {203, {}, "partly", {{2, "Request failed with status code 203"}}},
        {206, {}, "part", {{2, "Request failed with status code 206"}}},
        {404, {}, "", {{2, "Request failed with status code 404"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        answer({c.status, "Reason", c.headers, c.body});
        const auto before = logger->lines().size();
        const auto client = std::make_shared<HTTPClient>("Tessary", "tessary-tests", server.url("/ingest"));
        ASSERT_TRUE(client->post(server.url("/ingest"), "key", "id-" + std::to_string(c.status), "{}"));
        const auto& last = c.expected.back();
        ASSERT_TRUE(eventually([&] { return logger->count(last.first, last.second) == 1; }));
        std::vector<std::pair<int, std::string>> logged;
        for (const auto& line : logger->lines())
            logged.emplace_back(line.level, line.message);
        logged.erase(logged.begin(), logged.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(logged, c.expected);
    }
}

TEST_F(AnalyticsOverLoopback, PostsNeedAnAddressAKeyAndABody)
{
    const auto client = std::make_shared<HTTPClient>("Tessary", "tessary-tests", server.url("/ingest"));
    EXPECT_FALSE(client->post("", "key", "id", "{}"));
    EXPECT_FALSE(client->post(server.url("/ingest"), "", "id", "{}"));
    EXPECT_FALSE(client->post(server.url("/ingest"), "key", "id", ""));
    ASSERT_TRUE(client->post(server.url("/ingest"), "key", "", "{}"));
    ASSERT_TRUE(eventually([&] { return ingestRequests().size() == 1; }));
    EXPECT_EQ(ingestRequests()[0].header("x-api-key"), "key");
}

TEST_F(AnalyticsOverLoopback, AFailedTransferIsLogged)
{
    const auto client = std::make_shared<HTTPClient>("Tessary", "tessary-tests", server.url("/ingest"));
    ASSERT_TRUE(client->post("https://127.0.0.1:1/ingest", "key", "id", "{}"));
    EXPECT_TRUE(eventually([&] { return logger->has(2, "Error "); }, std::chrono::seconds(20)));
}

TEST_F(AnalyticsOverLoopback, DestroyingTheClientCancelsWhatIsInFlight)
{
    answer({.delayMs = 300});
    auto client = std::make_shared<HTTPClient>("Tessary", "tessary-tests", server.url("/ingest"));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(client->post(server.url("/ingest"), "key", "id", "{}"));
    ASSERT_TRUE(eventually([&] { return !ingestRequests().empty(); }));
    client.reset();

    // Another request through the same server, answered after the cancelled ones would have been.
    answer({.delayMs = 400});
    const auto witness = std::make_shared<HTTPClient>("Tessary", "tessary-tests", server.url("/ingest"));
    ASSERT_TRUE(witness->post(server.url("/ingest"), "key", "witness", "{}"));
    ASSERT_TRUE(eventually([&] { return logger->has(4, "Response status code"); }));
    EXPECT_EQ(logger->count(4, "Response status code for requestId  is: 200"), 1) << "only the witness completed";
}

TEST_F(AnalyticsOverLoopback, WithoutAnAddressAndAKeyNothingIsPosted)
{
    enableSending();
    AnalyticsInitParams unset = settings();
    unset.apiKey.clear();
    const auto instance = createAnalyticsInstance();
    instance->setGuidGenerator([] { return "guid"; });
    ASSERT_EQ(instance->init(unset), 0);
    EXPECT_FALSE(instance->sendEvent("Usage", "no key", AnalyticsAttributes{}));

    unset.endpointUrl.clear();
    unset.apiKey = "test-key-5c1e";
    const auto other = createAnalyticsInstance();
    other->setGuidGenerator([] { return "guid"; });
    ASSERT_EQ(other->init(unset), 0);
    EXPECT_FALSE(other->sendEvent("Usage", "no address", AnalyticsAttributes{}));

    EXPECT_TRUE(AnalyticsInitParams{}.apiKey.empty());
    EXPECT_TRUE(AnalyticsInitParams{}.endpointUrl.empty());
    EXPECT_TRUE(server.requests().empty());
}
