// The ingest client: the records it writes, how it batches them and which request ids it gives them.

#include "libs/analytics/IngestClient.h"
#include "libs/analytics/EventRecord.h"
#include "tests/libs/analytics/support/RecordingAnalyticsLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace analytics;
using nlohmann::json;

namespace {

// Runs an IngestClient against an HTTP client that stores each post in memory, then checks the
// stored bodies, request ids and log lines. The fixture holds the settings, the recorder and the
// logger, and builds the client on first use, so a test can adjust the settings beforehand. Single
// events and batches take separate calls but end in the same list of posts, which the tests read
// back as raw text or as parsed JSON. The last tests call the format helpers directly, without the
// fixture.
struct Post {
    std::string url;
    std::string apiKey;
    std::string requestId;
    std::string body;

    // Parses the body anew on each call and throws if it is not valid JSON or has no "events", so
    // a malformed body fails any test that reads it.
    [[nodiscard]] json events() const { return json::parse(body).at("events"); }
};

class RecordingHTTPClient : public IHTTPClient {
public:
    bool post(const std::string& url, const std::string& apiKey, const std::string& requestId,
              const std::string& body) override
    {
        // Recorded before the answer is given, so refused posts are counted as well.
        posts.push_back({url, apiKey, requestId, body});
        return accept;
    }

    std::vector<Post> posts;
    bool accept = true;
};

// The fixed 4 is the UUID version, and the class [89ab] covers the four values the variant bits
// allow. Only lower-case digits match.
const char* const kUuidPattern = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";

class Ingest : public testing::Test {
protected:
    // The environment is left at its default, which the first test expects to be written as
    // "stage".
    Ingest()
    {
        settings.appName = "Tessary";
        settings.apiKey = "key-1";
        settings.project = "tessary-usage";
        settings.endpointUrl = "https://ingest.invalid/api/v1/events";
    }
    ~Ingest() override { removeLogSink(); }

    // The first call passes the settings as they are at that moment. A test that changes them must
    // do so earlier, or hand the new ones to updateInitParams.
    IngestClient& client()
    {
        if (!m_client)
            m_client = std::make_unique<IngestClient>(settings, http);
        return *m_client;
    }

    // The number in the subtype lets a test check the order across batches: events(11) runs from
    // event-0 to event-10. A count of 0 gives an empty list.
    static std::vector<AnalyticsEvent> events(int count)
    {
        std::vector<AnalyticsEvent> list;
        for (int i = 0; i < count; ++i)
            list.push_back({"Usage", "event-" + std::to_string(i), {{"event.guid", std::to_string(i)}}});
        return list;
    }

    AnalyticsInitParams settings;
    std::shared_ptr<RecordingHTTPClient> http = std::make_shared<RecordingHTTPClient>();
    std::shared_ptr<RecordingAnalyticsLogger> logger = RecordingAnalyticsLogger::install();

private:
    std::unique_ptr<IngestClient> m_client;
};

} // namespace

TEST_F(Ingest, OneEventIsOneRecordInTheIngestFormat)
{
    ASSERT_TRUE(client().sendEvent("Usage", "open", {{"content.name", "page"}}));
    ASSERT_EQ(http->posts.size(), 1U);
    const Post& post = http->posts[0];
    EXPECT_EQ(post.url, settings.endpointUrl);
    EXPECT_EQ(post.apiKey, "key-1");
    EXPECT_THAT(post.requestId, testing::MatchesRegex(kUuidPattern));
    // Compares raw text, because the uneven spacing around the colons would be lost once the body
    // is parsed.
    EXPECT_THAT(post.body, testing::StartsWith(R"({"events": [{"project":"tessary-usage", "environment" : "stage", )"
                                               R"("time" : ")"));
    EXPECT_THAT(post.body, testing::HasSubstr(R"(Z", "ingesttype" : "tallyr","data" : {"event.category":"DESKTOP",)"
                                              R"("event.subcategory":"Usage","event.subtype":"open",)"));
    // The quote ends the last value; the brackets then close data, the record, the array and the
    // body, in that order.
    EXPECT_THAT(post.body, testing::EndsWith("\"}}]}"));

    const json events = post.events();
    ASSERT_EQ(events.size(), 1U);
    const json& record = events[0];
    EXPECT_EQ(record.at("project"), "tessary-usage");
    EXPECT_EQ(record.at("ingesttype"), "tallyr");
    EXPECT_THAT(record.at("time").get<std::string>(),
                testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}Z"));
    const json& data = record.at("data");
    EXPECT_EQ(data.at("event.category"), "DESKTOP");
    EXPECT_EQ(data.at("event.subcategory"), "Usage");
    EXPECT_EQ(data.at("event.subtype"), "open");
    EXPECT_EQ(data.at("content.name"), "page");
    // The generated id must be the same in the record and in the call to post; two separate calls
    // to the generator would differ.
    EXPECT_EQ(data.at("event.request_guid"), post.requestId);
    EXPECT_TRUE(logger->has(4, "Request id not provided, setting it to :" + post.requestId));
    EXPECT_TRUE(logger->has(3, "Sending event with request id:" + post.requestId));
}

TEST_F(Ingest, OnlyEnvironmentOneIsProduction)
{
    for (const auto& [environment, text] : {std::pair{0, "stage"}, {2, "stage"}, {-1, "stage"}, {1, "prod"}}) {
        settings.environment = environment;
        // A new client for each value, since the fixture's own is built only once. They share one
        // recorder, so back() is the post just made.
        IngestClient ingest(settings, http);
        ASSERT_TRUE(ingest.sendEvent("Usage", "open", {}));
        EXPECT_EQ(http->posts.back().events()[0].at("environment"), text) << environment;
    }
}

TEST_F(Ingest, TheSubtypeArgumentIsTheOnlySubtype)
{
    ASSERT_TRUE(client().sendEvent("Usage", "argument", {{"event.subtype", "attribute"}}));
    const std::string& body = http->posts.at(0).body;
    // The parser keeps just one of two equal keys and would hide a duplicate, so the raw text is
    // searched from both ends. Equal positions mean a single occurrence; if the key were missing,
    // the next check would throw.
    EXPECT_EQ(body.find("\"event.subtype\""), body.rfind("\"event.subtype\""));
    EXPECT_EQ(http->posts[0].events()[0].at("data").at("event.subtype"), "argument");
}

TEST_F(Ingest, AnEventsOwnRequestIdIsKept)
{
    ASSERT_TRUE(client().sendEvent("Usage", "open", {{"event.request_guid", "abc"}}));
    EXPECT_EQ(http->posts.at(0).requestId, "abc");
    EXPECT_EQ(http->posts[0].events()[0].at("data").at("event.request_guid"), "abc");
    // An id that came with the event must not lead to the message about a missing one.
    EXPECT_FALSE(logger->has(4, "Request id not provided"));
}

TEST_F(Ingest, EventsWithoutSubcategoryOrSubtypeAreRefused)
{
    EXPECT_FALSE(client().sendEvent("", "open", {}));
    EXPECT_FALSE(client().sendEvent("Usage", "", {}));
    EXPECT_TRUE(http->posts.empty());
}

TEST_F(Ingest, ARefusedPostIsReported)
{
    http->accept = false;
    EXPECT_FALSE(client().sendEvent("Usage", "open", {}));
    EXPECT_FALSE(client().sendEvents(events(11)));
    // One post for the single event and two for the eleven, split as 10 and 1. The second batch is
    // still posted after the first was refused.
    EXPECT_EQ(http->posts.size(), 3U);
}

TEST_F(Ingest, BatchesHoldAtMostTenEventsUnderOneRequestId)
{
    // The first pair is written out to fix the type of the list. The last case expects success
    // without a post when there is nothing to send.
    for (const auto& [count, sizes] :
         {std::pair{10, std::vector<std::size_t>{10}}, {11, {10, 1}}, {20, {10, 10}}, {25, {10, 10, 5}}, {0, {}}}) {
        SCOPED_TRACE(count);
        // The recorder is shared by the cases, so the posts of the one before must go first.
        http->posts.clear();
        ASSERT_TRUE(client().sendEvents(events(count)));
        ASSERT_EQ(http->posts.size(), sizes.size());
        // Runs on across the posts of one case, so it also checks order: with 25 events the second
        // post must begin at event-10.
        int next = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const Post& post = http->posts[i];
            EXPECT_EQ(post.requestId, http->posts[0].requestId);
            const json records = post.events(); // no trailing comma, or parsing fails
            ASSERT_EQ(records.size(), sizes[i]);
            for (const json& record : records) {
                EXPECT_EQ(record.at("data").at("event.subtype"), "event-" + std::to_string(next++));
                EXPECT_EQ(record.at("data").at("event.request_guid"), post.requestId);
            }
        }
    }
    EXPECT_TRUE(logger->has(4, "Sending cached event with subcategory: Usage and subtype: event-0"));
    EXPECT_TRUE(logger->has(3, "Sending batched request with request id:"));
}

TEST_F(Ingest, TheFirstEventOfABatchGivesTheRequestId)
{
    ASSERT_TRUE(client().sendEvents({{"Usage", "first", {{"event.request_guid", "first-id"}}},
                                     {"Usage", "second", {{"event.request_guid", "second-id"}}}}));
    ASSERT_EQ(http->posts.size(), 1U);
    EXPECT_EQ(http->posts[0].requestId, "first-id");
    const json records = http->posts[0].events();
    // The second event's own id is overwritten, so that the records of a batch all agree with the
    // id of its request.
    EXPECT_EQ(records[1].at("data").at("event.request_guid"), "first-id");
}

TEST_F(Ingest, NamesAreEscapedAndValuesAreNotEscapedTwice)
{
    // Set before the first call to client(), which builds it from these settings.
    settings.project = "pro\"ject";
    // Values arrive escaped by the instance; keys, subcategory and subtype arrive as the caller wrote them.
    const AnalyticsAttributes attributes{
        {"key\", \"injected\":\"yes", "v"},
        {"tab\tkey\x01", "a\\\"b\\n"},
        {"path/key", "a/b"},
    };
    // The same attributes go through the single and the batch call, so both ways of writing a
    // record are checked.
    ASSERT_TRUE(client().sendEvent("Sub\"category", "sub\ntype\\", attributes));
    ASSERT_TRUE(client().sendEvents({{"Batch\"", "typ\x1f", attributes}}));
    for (const Post& post : http->posts) {
        const json record = post.events()[0];
        EXPECT_EQ(record.at("project"), "pro\"ject");
        const json& data = record.at("data");
        // If the quotes in the first key were written unescaped, the key would end early and
        // "injected" would become a member of its own.
        EXPECT_FALSE(data.contains("injected"));
        EXPECT_EQ(data.at("key\", \"injected\":\"yes"), "v");
        // The value arrives with a backslash before the quote and before the n, and reads back as
        // a quote and a line break. Escaped a second time, it would read back with the backslashes
        // still in it.
        EXPECT_EQ(data.at("tab\tkey\x01"), "a\"b\n");
        EXPECT_EQ(data.at("path/key"), "a/b");
    }
    EXPECT_EQ(http->posts[0].events()[0].at("data").at("event.subcategory"), "Sub\"category");
    EXPECT_EQ(http->posts[0].events()[0].at("data").at("event.subtype"), "sub\ntype\\");
    EXPECT_EQ(http->posts[1].events()[0].at("data").at("event.subtype"), "typ\x1f");
}

TEST_F(Ingest, NewSettingsApplyToLaterRequests)
{
    ASSERT_TRUE(client().sendEvent("Usage", "before", {}));
    AnalyticsInitParams changed = settings;
    changed.apiKey = "key-2";
    changed.endpointUrl = "https://ingest.invalid/other";
    changed.project = "other";
    changed.environment = 1;
    // The client that sent the first event is kept, so this shows that URL, key, project and
    // environment are not fixed at construction.
    client().updateInitParams(changed);
    ASSERT_TRUE(client().sendEvent("Usage", "after", {}));
    const Post& after = http->posts.at(1);
    EXPECT_EQ(after.apiKey, "key-2");
    EXPECT_EQ(after.url, "https://ingest.invalid/other");
    EXPECT_EQ(after.events()[0].at("project"), "other");
    EXPECT_EQ(after.events()[0].at("environment"), "prod");
}

TEST(IngestFormat, DefaultUserAgentFollowsTheApplication)
{
    EXPECT_EQ(IngestClient::defaultUserAgent("VQRZ"), "Tandrel");
    EXPECT_EQ(IngestClient::defaultUserAgent("Tandrel"), "Tandrel");
    // The whole name is compared: one character more already gives the other agent, as does an
    // empty name.
    EXPECT_EQ(IngestClient::defaultUserAgent("Tandrel2"), "VQRZNext_Sync");
    EXPECT_EQ(IngestClient::defaultUserAgent(""), "VQRZNext_Sync");
}

TEST(IngestFormat, TimestampsAreUtcWithMilliseconds)
{
    using namespace std::chrono;
    // One-digit parts and the 42 milliseconds show the zero padding, as in 07:05:04.042.
    const auto time = sys_days{year{2026} / 3 / 9} + hours{7} + minutes{5} + seconds{4} + milliseconds{42};
    EXPECT_EQ(formatTimestamp(time), "2026-03-09T07:05:04.042Z");
    // 59'999 milliseconds are 59 seconds and 999 milliseconds; rounding up would give 23:01:00
    // instead.
    EXPECT_EQ(formatTimestamp(sys_days{year{1999} / 12 / 31} + hours{23} + milliseconds{59'999}),
              "1999-12-31T23:00:59.999Z");
}

TEST(IngestFormat, RequestIdsAreFreshVersionFourUuids)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = generateRequestId();
        ASSERT_THAT(id, testing::MatchesRegex(kUuidPattern));
        seen.insert(id);
    }
    // The set drops duplicates, so one repeated id would leave fewer than 200.
    EXPECT_EQ(seen.size(), 200U);
}
