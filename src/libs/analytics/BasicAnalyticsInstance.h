#pragma once

#include "libs/analytics/AnalyticsEvent.h"
#include "libs/analytics/IAnalyticsClient.h"
#include "libs/analytics/IAnalyticsInstance.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

/// The analytics instance the library makes: common attributes, an in-memory cache of events that cannot go out
/// yet, and a client that sends them. Cached events go out when the instance is initialised, a user is registered
/// and the network is there, one by one or in batches.

namespace analytics {

class BasicAnalyticsInstance : public IAnalyticsInstance {
public:
    BasicAnalyticsInstance() = default;
    ~BasicAnalyticsInstance() override = default; // the GUID generator first, then the cache, then the client
    BasicAnalyticsInstance(const BasicAnalyticsInstance&) = delete;
    BasicAnalyticsInstance& operator=(const BasicAnalyticsInstance&) = delete;

    int init(const AnalyticsInitParams& settings) override;
    bool sendEvent(const std::string& subcategory, const std::string& subtype,
                   AnalyticsAttributes&& attributes) override;
    bool sendEvent(const std::string& subcategory, const std::string& subtype,
                   const AnalyticsAttributes& attributes) override;
    bool setAttributes(const AnalyticsAttributes& attributes) override;
    bool setAttribute(const std::string& key, const std::string& value) override;
    bool hasAttribute(const std::string& key) override;
    std::string getAttribute(const std::string& key) override;
    bool registerUser(const std::string& userId) override;
    bool unregisterUser() override;
    void setNetworkAvailable(const bool& available) override;
    void setGuidGenerator(std::function<std::string()> generator) override;
    bool setLogger(std::shared_ptr<IAnalyticsLogger> logger) override;
    void resetLogger() override;

    /// Takes the client over and destroys the previous one at once: call it before sharing the instance.
    virtual void setClient(IAnalyticsClient* client);
    /// Applies to events added from now on; a negative limit is never reached.
    virtual void setMaxCacheSize(int size);
    virtual void setBatchingEnabled(bool enabled);
    virtual std::unique_ptr<IAnalyticsClient>& client();

private:
    [[nodiscard]] AnalyticsAttributes commonAttributes();
    [[nodiscard]] AnalyticsInitParams settings();
    [[nodiscard]] std::string userId();
    void setUserId(const std::string& userId);
    void setInitialAttributes(const std::string& appName);
    void insertAttributeIfMissing(const std::string& key, const std::string& value);

    void mergeCommonAttributes(AnalyticsAttributes& attributes);
    [[nodiscard]] bool mustCacheEvent(const AnalyticsAttributes& attributes);
    void cacheEvent(AnalyticsEvent event);
    void prepareEventAttributes(AnalyticsAttributes& attributes) const;

    void sendCachedEvents();
    [[nodiscard]] std::pair<std::vector<AnalyticsEvent>, std::uint64_t> drainCache();
    void sendCachedEventsInBatch(std::vector<AnalyticsEvent> events, const AnalyticsAttributes& snapshot);

    AnalyticsAttributes m_commonAttributes;
    std::mutex m_attributeLock;
    AnalyticsInitParams m_settings;
    std::unique_ptr<IAnalyticsClient> m_client;
    std::atomic<bool> m_initialised{false};
    std::atomic<bool> m_networkAvailable{true};
    std::atomic<bool> m_batchingEnabled{true};
    std::deque<AnalyticsEvent> m_cache;
    std::int64_t m_maxCacheSize = 100;
    std::uint64_t m_droppedCount = 0;
    std::mutex m_cacheLock;
    std::mutex m_initialisationLock;
    std::mutex m_flushLock;
    std::function<std::string()> m_guidGenerator;
};

} // namespace analytics
