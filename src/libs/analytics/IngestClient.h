#pragma once

#include "libs/analytics/IAnalyticsClient.h"
#include "libs/analytics/IHTTPClient.h"

#include <memory>
#include <mutex>

/// The default client of an instance: it writes events as ingest records, one to a request or up to ten in a
/// batch, stamps every request with one request id, and posts them with the API key of its settings.

namespace analytics {

class IngestClient : public IAnalyticsClient {
public:
    /// Posts through an HTTP client of the HTTP layer, made for the settings' endpoint.
    explicit IngestClient(const AnalyticsInitParams& settings);
    /// Posts through the given client.
    IngestClient(const AnalyticsInitParams& settings, std::shared_ptr<IHTTPClient> httpClient);

    bool sendEvent(std::string subcategory, std::string subtype, const AnalyticsAttributes& attributes) override;
    void updateInitParams(const AnalyticsInitParams& settings) override;
    bool sendEvents(const std::vector<AnalyticsEvent>& events) override;

    /// The user agent when the settings give none.
    [[nodiscard]] static std::string defaultUserAgent(const std::string& appName);

private:
    [[nodiscard]] AnalyticsInitParams settings() const;
    bool postBody(const AnalyticsInitParams& settings, const std::string& requestId, std::string body);

    std::shared_ptr<IHTTPClient> m_httpClient;
    AnalyticsInitParams m_settings;
    mutable std::mutex m_settingsLock; // sends and a settings update may overlap
};

} // namespace analytics
