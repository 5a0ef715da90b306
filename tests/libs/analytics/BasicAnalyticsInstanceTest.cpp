// The analytics instance: initialisation, the cache and its flushes, and how event attributes are prepared.

#include "libs/analytics/BasicAnalyticsInstance.h"
#include "libs/analytics/Analytics.h"
#include "libs/analytics/SystemDescription.h"
#include "tests/libs/analytics/support/RecordingAnalyticsLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace analytics;

namespace {

/// What the instance handed to its client.
struct ClientLog {
    struct Single {
        std::string subcategory;
        std::string subtype;
        AnalyticsAttributes attributes;
    };
    std::vector<Single> singles;
    std::vector<std::vector<AnalyticsEvent>> batches;
    std::vector<AnalyticsInitParams> updates;
};

class RecordingClient : public IAnalyticsClient {
public:
    explicit RecordingClient(std::shared_ptr<ClientLog> log)
        : m_log(std::move(log))
    {
    }
    bool sendEvent(std::string subcategory, std::string subtype, const AnalyticsAttributes& attributes) override
    {
        m_log->singles.push_back({std::move(subcategory), std::move(subtype), attributes});
        return true;
    }
    void updateInitParams(const AnalyticsInitParams& settings) override { m_log->updates.push_back(settings); }
    bool sendEvents(const std::vector<AnalyticsEvent>& events) override
    {
        m_log->batches.push_back(events);
        return true;
    }

private:
    std::shared_ptr<ClientLog> m_log;
};

AnalyticsInitParams settingsFor(const std::string& userId, const std::string& appName = "Tessary")
{
    AnalyticsInitParams settings;
    settings.userId = userId;
    settings.appName = appName;
    return settings;
}

class AnalyticsInstance : public testing::Test {
protected:
    AnalyticsInstance()
    {
        enableSending();
        instance.setClient(new RecordingClient(sent));
        int next = 0;
        instance.setGuidGenerator([next]() mutable { return "guid-" + std::to_string(++next); });
    }
    ~AnalyticsInstance() override { removeLogSink(); }

    /// A user-visible action, with an attribute of its own.
    bool sendAction(const std::string& subtype, AnalyticsAttributes attributes = {{"content.name", "page"}})
    {
        return instance.sendEvent("Usage", subtype, std::move(attributes));
    }

    std::shared_ptr<RecordingAnalyticsLogger> logger = RecordingAnalyticsLogger::install();
    std::shared_ptr<ClientLog> sent = std::make_shared<ClientLog>();
    BasicAnalyticsInstance instance;
};

} // namespace

// The switch is process-wide and never turned off, so this holds only in a process of its own, as under CTest.
TEST(AnalyticsSendingSwitch, WhileOffEventsAreNeitherSentNorCached)
{
    if (isSendingEnabled())
        GTEST_SKIP() << "sending was turned on by an earlier test of this process";
    auto sent = std::make_shared<ClientLog>();
    BasicAnalyticsInstance instance;
    instance.setClient(new RecordingClient(sent));
    instance.setGuidGenerator([] { return "guid"; });

    EXPECT_FALSE(instance.sendEvent("Usage", "before", AnalyticsAttributes{}));
    EXPECT_EQ(instance.init(settingsFor("user-1")), 0);
    EXPECT_FALSE(instance.sendEvent("Usage", "still off", AnalyticsAttributes{}));

    enableSending();
    instance.setNetworkAvailable(true); // a flush: the cache is empty
    EXPECT_TRUE(sent->batches.empty());
    EXPECT_TRUE(sent->singles.empty());
    EXPECT_TRUE(instance.sendEvent("Usage", "now on", AnalyticsAttributes{}));
    ASSERT_EQ(sent->singles.size(), 1U);
}

TEST_F(AnalyticsInstance, InitNeedsAUserAndAnApplicationName)
{
    EXPECT_EQ(instance.init(settingsFor("")), 1);
    EXPECT_EQ(instance.init(settingsFor("user-1", "")), 1);
    EXPECT_EQ(instance.getAttribute("event.user_guid"), "user-1") << "the user is registered before the name is seen";

    EXPECT_EQ(instance.init(settingsFor("")), 0) << "an init without a user keeps the registered one";
    EXPECT_TRUE(logger->has(3, "Analytics Library Initialized successfully for appTessary"));
    EXPECT_EQ(instance.init(settingsFor("")), 3);
    ASSERT_EQ(sent->updates.size(), 1U);
    EXPECT_EQ(sent->updates[0].userId, "user-1");
    EXPECT_EQ(logger->count(4, "Library already initialized, updating init parameters."), 1);

    instance.client().reset();
    EXPECT_EQ(instance.init(settingsFor("user-2")), 3);
    EXPECT_EQ(logger->count(4, "Library already initialized, updating init parameters."), 1) << "no client, no line";
    EXPECT_EQ(instance.getAttribute("event.user_guid"), "user-2");
}

TEST_F(AnalyticsInstance, InitSetsTheInitialAttributesWithoutReplacingTheCallers)
{
    instance.setAttribute("source.name", "Custom");
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    EXPECT_EQ(instance.getAttribute("source.name"), "Custom");
    EXPECT_EQ(instance.getAttribute("env.com.name"), "Tessary");
    EXPECT_EQ(instance.getAttribute("source.platform"), platformName());
    EXPECT_EQ(instance.getAttribute("source.os_version"), osVersion());
    EXPECT_FALSE(instance.hasAttribute("source.device"));
}

TEST_F(AnalyticsInstance, EventsBeforeInitAreCachedAndSentInOneBatchByInit)
{
    EXPECT_FALSE(sendAction("first"));
    EXPECT_FALSE(sendAction("second"));
    EXPECT_TRUE(logger->has(2, "Analytics Library is not initialized or user is not registered or network is not"));
    EXPECT_TRUE(sent->batches.empty());

    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    ASSERT_EQ(sent->batches.size(), 1U);
    const auto& batch = sent->batches[0];
    ASSERT_EQ(batch.size(), 2U);
    EXPECT_EQ(batch[0].subtype, "first");
    EXPECT_EQ(batch[1].subtype, "second");
    for (const auto& event : batch) {
        EXPECT_EQ(event.attributes.at("event.user_guid"), "user-1");
        EXPECT_EQ(event.attributes.at("source.name"), "Tessary");
        EXPECT_EQ(event.attributes.at("content.name"), "page");
        EXPECT_TRUE(event.attributes.contains("event.guid"));
        EXPECT_FALSE(event.attributes.contains("event.offline")) << "the network was there";
    }
    EXPECT_TRUE(logger->has(3, "Sending 2 events from cache"));

    EXPECT_TRUE(sendAction("third"));
    ASSERT_EQ(sent->singles.size(), 1U);
    EXPECT_EQ(sent->singles[0].attributes.at("event.guid"), "guid-3");
}

TEST_F(AnalyticsInstance, EventsWithoutAUserWaitForRegistration)
{
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    instance.unregisterUser();
    EXPECT_TRUE(logger->has(4, "Unregister User details for userId: user-1"));

    EXPECT_FALSE(sendAction("anonymous"));
    EXPECT_TRUE(logger->has(2, "User is not yet registered"));
    EXPECT_TRUE(sent->batches.empty());

    EXPECT_FALSE(instance.registerUser(""));
    EXPECT_TRUE(instance.registerUser("user-2"));
    ASSERT_EQ(sent->batches.size(), 1U);
    ASSERT_EQ(sent->batches[0].size(), 1U);
    EXPECT_EQ(sent->batches[0][0].attributes.at("event.user_guid"), "user-2");
}

TEST_F(AnalyticsInstance, OfflineEventsAreMarkedAndSentWhenTheNetworkReturns)
{
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    instance.setNetworkAvailable(false);
    EXPECT_FALSE(sendAction("offline", {{"event.offline", "false"}}));
    instance.setNetworkAvailable(false);
    EXPECT_TRUE(sent->batches.empty());

    instance.setNetworkAvailable(true);
    ASSERT_EQ(sent->batches.size(), 1U);
    ASSERT_EQ(sent->batches[0].size(), 1U);
    EXPECT_EQ(sent->batches[0][0].attributes.at("event.offline"), "true");
    instance.setNetworkAvailable(true);
    EXPECT_EQ(sent->batches.size(), 1U) << "the cache is empty now";
}

TEST_F(AnalyticsInstance, AFullCacheDropsNewEventsAndReportsThemAfterTheFlush)
{
    for (int i = 0; i < 101; ++i)
        sendAction("event-" + std::to_string(i));
    EXPECT_EQ(logger->count(2, "Could not add event to the cache as max cache size has been reached"), 1);

    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    ASSERT_EQ(sent->batches.size(), 1U);
    ASSERT_EQ(sent->batches[0].size(), 100U);
    EXPECT_EQ(sent->batches[0].front().subtype, "event-0");
    EXPECT_EQ(sent->batches[0].back().subtype, "event-99");

    ASSERT_EQ(sent->singles.size(), 1U);
    const auto& summary = sent->singles[0];
    EXPECT_EQ(summary.subcategory, "Cached Events");
    EXPECT_EQ(summary.subtype, "buffer-count");
    EXPECT_EQ(summary.attributes.at("event.count"), "100");
    EXPECT_EQ(summary.attributes.at("content.size"), "1");
    EXPECT_EQ(summary.attributes.at("event.workflow"), "VQRZ Analytics");
    EXPECT_EQ(summary.attributes.at("event.type"), "info");
    EXPECT_EQ(summary.attributes.at("event.offline"), "true");
    EXPECT_EQ(summary.attributes.at("event.user_guid"), "user-1");
}

TEST_F(AnalyticsInstance, CacheLimitAppliesToEventsAddedLater)
{
    instance.setMaxCacheSize(2);
    for (int i = 0; i < 3; ++i)
        sendAction("event");
    instance.setMaxCacheSize(-1); // compared as unsigned: never reached
    for (int i = 0; i < 3; ++i)
        sendAction("event");
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    ASSERT_EQ(sent->batches.size(), 1U);
    EXPECT_EQ(sent->batches[0].size(), 5U);
    ASSERT_EQ(sent->singles.size(), 1U);
    EXPECT_EQ(sent->singles[0].attributes.at("content.size"), "1");
}

TEST_F(AnalyticsInstance, ABatchedFlushFillsInUnknownValues)
{
    sendAction("stored", {{"event.user_guid", "UNKNOWN"}, {"content.name", "UNKNOWN"}, {"source.name", "mine"}});
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    ASSERT_EQ(sent->batches.size(), 1U);
    const auto& attributes = sent->batches[0][0].attributes;
    EXPECT_EQ(attributes.at("event.user_guid"), "user-1");
    EXPECT_EQ(attributes.at("content.name"), "UNKNOWN") << "not a common attribute";
    EXPECT_EQ(attributes.at("source.name"), "mine");
}

TEST_F(AnalyticsInstance, AnUnbatchedFlushSendsEachEventOnItsOwn)
{
    instance.setBatchingEnabled(false);
    sendAction("first");
    sendAction("second");
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    EXPECT_TRUE(sent->batches.empty());
    ASSERT_EQ(sent->singles.size(), 2U);
    EXPECT_EQ(sent->singles[0].subtype, "first");
    EXPECT_EQ(sent->singles[1].subtype, "second");
    EXPECT_TRUE(logger->has(4, "Sending cached event with subcategory: Usage and subtype: first"));
}

TEST_F(AnalyticsInstance, EventsWithoutAnEventGuidAreDropped)
{
    instance.setGuidGenerator(nullptr);
    sendAction("cached");
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    ASSERT_EQ(sent->batches.size(), 1U);
    EXPECT_TRUE(sent->batches[0].empty()) << "the batch is still handed over";

    EXPECT_FALSE(sendAction("single"));
    EXPECT_TRUE(instance.sendEvent("Usage", "own guid", AnalyticsAttributes{{"event.guid", ""}}));
    EXPECT_EQ(sent->singles.size(), 1U);
}

TEST_F(AnalyticsInstance, ValuesAreEscapedOnceAndKeysAreLeftAlone)
{
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    instance.setAttribute("common", "line\nbreak");
    ASSERT_TRUE(sendAction(
        "escaped",
        {{"path", "a/b"}, {"both", "a/b\t"}, {"quote\"key", "say \"hi\""}, {"bell", "\x07"}, {"utf8", "caf\xc3\xa9"}}));
    const auto& attributes = sent->singles.at(0).attributes;
    EXPECT_EQ(attributes.at("path"), "a/b");
    EXPECT_EQ(attributes.at("both"), "a\\/b\\t");
    EXPECT_EQ(attributes.at("quote\"key"), "say \\\"hi\\\"");
    EXPECT_EQ(attributes.at("bell"), "\\u0007");
    EXPECT_EQ(attributes.at("utf8"), "caf\xc3\xa9");
    EXPECT_EQ(attributes.at("common"), "line\\nbreak");
    EXPECT_EQ(instance.getAttribute("common"), "line\nbreak") << "the common value itself stays raw";
}

TEST_F(AnalyticsInstance, LongActionsAndErrorTextsAreCutCleanly)
{
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);
    const std::string euro = "\xe2\x82\xac";
    const std::string long1025 = std::string(1022, 'x') + euro;
    const std::string backslashes = std::string(1020, 'x') + "\\\\\\";
    ASSERT_TRUE(sendAction("long", {{"event.error_desc", long1025},
                                    {"content.action", backslashes},
                                    {"content.other", long1025},
                                    {"event.short", std::string(1000, 'y')}}));
    const auto& attributes = sent->singles.at(0).attributes;
    EXPECT_EQ(attributes.at("event.error_desc"), std::string(1022, 'x')) << "never half a character";
    EXPECT_EQ(attributes.at("content.action"), std::string(1020, 'x')) << "never a trailing backslash";
    EXPECT_EQ(attributes.at("content.other"), long1025) << "other keys are sent whole";
    EXPECT_EQ(attributes.at("event.short").size(), 1000U);
}

TEST_F(AnalyticsInstance, CommonAttributesCanBeReadBack)
{
    EXPECT_TRUE(instance.setAttributes({{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(instance.setAttribute("a", "3"));
    EXPECT_EQ(instance.getAttribute("a"), "3");
    EXPECT_EQ(instance.getAttribute("b"), "2");
    EXPECT_TRUE(instance.hasAttribute("b"));
    EXPECT_FALSE(instance.hasAttribute("c"));
    EXPECT_EQ(instance.getAttribute("c"), "");
}

TEST_F(AnalyticsInstance, AnEmptyLoggerKeepsThePreviousOne)
{
    EXPECT_FALSE(instance.setLogger(nullptr));
    instance.registerUser("user-1");
    EXPECT_TRUE(logger->has(4, "Register User details for userId: user-1"));

    instance.resetLogger();
    instance.registerUser("user-2");
    EXPECT_FALSE(logger->has(4, "Register User details for userId: user-2"));
}

TEST(AnalyticsSystemDescription, NamesThePlatformAsTheIngestServiceExpects)
{
    EXPECT_EQ(platformNameFor(ProcessorArchitecture::Intel), "Win32-x86:32");
    EXPECT_EQ(platformNameFor(ProcessorArchitecture::Amd64), "Win32-x86:64");
    EXPECT_EQ(platformNameFor(ProcessorArchitecture::Arm), "Win32-ARM:32:x86");
    EXPECT_EQ(platformNameFor(ProcessorArchitecture::Arm64), "Win32-ARM:64:x86");
    EXPECT_EQ(platformNameFor(ProcessorArchitecture::Unknown), "Unknown:x86");
    EXPECT_EQ(osVersionText(10, 0, 22631, 1), "10.0.22631.1");
    EXPECT_THAT(osVersion(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+\\.0"));
}

namespace {

/// Counts what reaches it, from any thread.
class CountingClient : public IAnalyticsClient {
public:
    explicit CountingClient(std::shared_ptr<std::atomic<int>> delivered)
        : m_delivered(std::move(delivered))
    {
    }
    bool sendEvent(std::string, std::string, const AnalyticsAttributes&) override
    {
        ++*m_delivered;
        return true;
    }
    void updateInitParams(const AnalyticsInitParams&) override { }
    bool sendEvents(const std::vector<AnalyticsEvent>& events) override
    {
        *m_delivered += static_cast<int>(events.size());
        return true;
    }

private:
    std::shared_ptr<std::atomic<int>> m_delivered;
};

} // namespace

TEST(AnalyticsInstanceThreads, NoEventIsLostOrSentTwiceWhileTheNetworkComesAndGoes)
{
    enableSending();
    auto delivered = std::make_shared<std::atomic<int>>(0);
    BasicAnalyticsInstance instance;
    instance.setClient(new CountingClient(delivered));
    instance.setGuidGenerator([] { return "guid"; });
    instance.setMaxCacheSize(100000);
    ASSERT_EQ(instance.init(settingsFor("user-1")), 0);

    constexpr int kThreads = 4;
    constexpr int kEvents = 500;
    std::atomic<bool> sending = true;
    std::thread network([&] {
        for (bool available = false; sending; available = !available)
            instance.setNetworkAvailable(available);
    });
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&instance, t] {
            for (int i = 0; i < kEvents; ++i) {
                instance.sendEvent("Usage", "thread-" + std::to_string(t),
                                   AnalyticsAttributes{{"n", std::to_string(i)}});
                if (i % 50 == 0)
                    instance.setAttribute("thread-" + std::to_string(t), std::to_string(i));
            }
        });
    }
    for (auto& sender : senders)
        sender.join();
    sending = false;
    network.join();

    instance.setNetworkAvailable(true);
    EXPECT_EQ(delivered->load(), kThreads * kEvents);
}
