/*
 * Turns analytics events into JSON bodies, an "events" array around one or more records, and posts
 * them through the HTTP client. A single event goes out in its own request, a list in requests of
 * at most ten records. Each send first copies the settings under the lock and works from that
 * copy, so an update made meanwhile affects only later sends and the lock is not held during a
 * post.
 */
#include "libs/analytics/IngestClient.h"

#include "libs/analytics/Analytics.h"
#include "libs/analytics/EventRecord.h"
#include "libs/analytics/HTTPClient.h"

namespace analytics {
namespace {

constexpr int kEventsPerRequest = 10;
constexpr const char* kBodyStart = "{\"events\": [";
constexpr const char* kBodyEnd = "]}";

[[nodiscard]] std::string userAgentOf(const AnalyticsInitParams& settings)
{
    return settings.userAgent.empty() ? IngestClient::defaultUserAgent(settings.appName) : settings.userAgent;
}

[[nodiscard]] EventRecordSettings recordSettingsOf(const AnalyticsInitParams& settings)
{
    return {settings.project, settings.environment};
}

} // namespace

std::unique_ptr<IAnalyticsClient> makeDefaultAnalyticsClient(const AnalyticsInitParams& settings)
{
    return std::make_unique<IngestClient>(settings);
}

IngestClient::IngestClient(const AnalyticsInitParams& settings)
    : IngestClient(settings,
                   std::make_shared<HTTPClient>(settings.appName, userAgentOf(settings), settings.endpointUrl))
{
}

// updateInitParams later replaces only the settings; the HTTP client given here stays for the
// object's lifetime.
IngestClient::IngestClient(const AnalyticsInitParams& settings, std::shared_ptr<IHTTPClient> httpClient)
    : m_httpClient(std::move(httpClient))
    , m_settings(settings)
{
}

std::string IngestClient::defaultUserAgent(const std::string& appName)
{
    return appName == "VQRZ" || appName == "Tandrel" ? "Tandrel" : "VQRZNext_Sync";
}

bool IngestClient::sendEvent(std::string subcategory, std::string subtype, const AnalyticsAttributes& attributes)
{
    if (subcategory.empty() || subtype.empty())
        return false;
    const AnalyticsInitParams current = settings();
    std::string requestId;
    // buildEventJson also fills requestId, so the log line and the post have to come after it.
    std::string body =
        kBodyStart + buildEventJson(recordSettingsOf(current), subcategory, subtype, requestId, attributes) + kBodyEnd;
    logMessage(3, "Sending event with request id:" + requestId);
    return m_httpClient->post(current.endpointUrl, current.apiKey, requestId, body);
}

void IngestClient::updateInitParams(const AnalyticsInitParams& newSettings)
{
    const std::lock_guard lock(m_settingsLock);
    m_settings = newSettings;
}

bool IngestClient::sendEvents(const std::vector<AnalyticsEvent>& events)
{
    // One copy serves the whole list, so its batches cannot mix old and new settings.
    const AnalyticsInitParams current = settings();
    std::string body = kBodyStart;
    std::string requestId; // fixed by the first event, stamped onto the others
    int count = 0;
    bool allStarted = true;
    // With 23 events the loop posts two bodies of ten and the code after it posts the other three.
    // An empty list posts nothing and returns true.
    for (const AnalyticsEvent& event : events) {
        logMessage(4, "Sending cached event with subcategory: " + event.subcategory + " and subtype: " + event.subtype);
        body +=
            buildEventJson(recordSettingsOf(current), event.subcategory, event.subtype, requestId, event.attributes);
        // Counts the records in the open body and returns to 0 with the tenth, so a comma follows
        // records one to nine but not the last.
        count = (count + 1) % kEventsPerRequest;
        if (count != 0) {
            body += ',';
            continue;
        }
        // The post stands to the left of &&, so an earlier failure does not keep later batches
        // from being sent.
        allStarted = postBody(current, requestId, std::move(body)) && allStarted;
        body = kBodyStart;
    }
    if (count != 0) {
        body.pop_back(); // the comma after the last record
        allStarted = postBody(current, requestId, std::move(body)) && allStarted;
    }
    return allStarted;
}

AnalyticsInitParams IngestClient::settings() const
{
    const std::lock_guard lock(m_settingsLock);
    return m_settings;
}

bool IngestClient::postBody(const AnalyticsInitParams& current, const std::string& requestId, std::string body)
{
    body += kBodyEnd;
    logMessage(3, "Sending batched request with request id:" + requestId);
    return m_httpClient->post(current.endpointUrl, current.apiKey, requestId, body);
}

} // namespace analytics
