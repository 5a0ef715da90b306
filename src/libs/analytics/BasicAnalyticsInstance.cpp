#include "libs/analytics/BasicAnalyticsInstance.h"

#include "libs/analytics/Analytics.h"
#include "libs/analytics/EventKeys.h"
#include "libs/analytics/JsonText.h"
#include "libs/analytics/SystemDescription.h"

namespace analytics {
namespace {

constexpr std::size_t kLongTextLimit = 1024;

[[nodiscard]] bool hasNonEmpty(const AnalyticsAttributes& attributes, const std::string& key)
{
    const auto found = attributes.find(key);
    return found != attributes.end() && !found->second.empty();
}

[[nodiscard]] bool hasEventIds(const AnalyticsAttributes& attributes)
{
    return attributes.contains(kEventGuid) && attributes.contains(kUserGuid);
}

[[nodiscard]] AnalyticsAttributes makeCacheSummaryAttributes(std::size_t sent, std::uint64_t dropped)
{
    return {
        {"event.workflow", "VQRZ Analytics"},
        {"event.count", std::to_string(sent)},
        {"content.size", std::to_string(dropped)},
        {"event.type", "info"},
        {kOffline, "true"},
    };
}

} // namespace

int BasicAnalyticsInstance::init(const AnalyticsInitParams& newSettings)
{
    const std::lock_guard initialisation(m_initialisationLock);
    const std::string newUserId = newSettings.userId;
    std::string previousUserId;
    {
        const std::lock_guard lock(m_attributeLock);
        previousUserId = m_settings.userId;
        m_settings = newSettings;
    }
    if (!newUserId.empty())
        registerUser(newUserId);
    else if (previousUserId.empty())
        return 1;
    else
        setUserId(previousUserId); // an init without a user keeps the one registered

    const AnalyticsInitParams current = settings();
    if (current.appName.empty())
        return 1;

    if (m_initialised) {
        if (m_client) {
            m_client->updateInitParams(current);
            logMessage(4, "Library already initialized, updating init parameters.");
        }
        return 3;
    }
    if (!m_client)
        m_client = makeDefaultAnalyticsClient(current);
    setInitialAttributes(current.appName);
    m_initialised = true;
    sendCachedEvents();
    logMessage(3, "Analytics Library Initialized successfully for app" + current.appName);
    return 0;
}

bool BasicAnalyticsInstance::sendEvent(const std::string& subcategory, const std::string& subtype,
                                       AnalyticsAttributes&& attributes)
{
    if (!isSendingEnabled())
        return false;
    AnalyticsAttributes event = std::move(attributes);
    mergeCommonAttributes(event);
    if (mustCacheEvent(event)) {
        logMessage(2, "Analytics Library is not initialized or user is not registered or network is not available.");
        if (!m_networkAvailable)
            event[kOffline] = "true";
        cacheEvent({subcategory, subtype, std::move(event)});
        return false;
    }
    prepareEventAttributes(event);
    if (!hasEventIds(event) || !m_client)
        return false;
    return m_client->sendEvent(subcategory, subtype, event);
}

bool BasicAnalyticsInstance::sendEvent(const std::string& subcategory, const std::string& subtype,
                                       const AnalyticsAttributes& attributes)
{
    return sendEvent(subcategory, subtype, AnalyticsAttributes(attributes));
}

bool BasicAnalyticsInstance::setAttributes(const AnalyticsAttributes& attributes)
{
    for (const auto& [key, value] : attributes) {
        const std::lock_guard lock(m_attributeLock);
        m_commonAttributes[key] = value;
    }
    return true;
}

bool BasicAnalyticsInstance::setAttribute(const std::string& key, const std::string& value)
{
    const std::lock_guard lock(m_attributeLock);
    m_commonAttributes[key] = value;
    return true;
}

bool BasicAnalyticsInstance::hasAttribute(const std::string& key)
{
    const std::lock_guard lock(m_attributeLock);
    return m_commonAttributes.contains(key);
}

std::string BasicAnalyticsInstance::getAttribute(const std::string& key)
{
    const std::lock_guard lock(m_attributeLock);
    const auto found = m_commonAttributes.find(key);
    return found == m_commonAttributes.end() ? std::string() : found->second;
}

bool BasicAnalyticsInstance::registerUser(const std::string& newUserId)
{
    if (newUserId.empty())
        return false;
    setUserId(newUserId);
    logMessage(4, "Register User details for userId: " + newUserId);
    const bool set = setAttribute(kUserGuid, newUserId);
    sendCachedEvents();
    return set;
}

bool BasicAnalyticsInstance::unregisterUser()
{
    logMessage(4, "Unregister User details for userId: " + userId());
    const std::lock_guard lock(m_attributeLock);
    m_settings.userId.clear();
    m_commonAttributes.erase(kUserGuid);
    return true;
}

void BasicAnalyticsInstance::setNetworkAvailable(const bool& available)
{
    m_networkAvailable = available;
    if (available)
        sendCachedEvents();
}

void BasicAnalyticsInstance::setGuidGenerator(std::function<std::string()> generator)
{
    m_guidGenerator = std::move(generator);
}

bool BasicAnalyticsInstance::setLogger(std::shared_ptr<IAnalyticsLogger> logger)
{
    return installLogSink(std::move(logger));
}

void BasicAnalyticsInstance::resetLogger()
{
    removeLogSink();
}

void BasicAnalyticsInstance::setClient(IAnalyticsClient* client)
{
    m_client.reset(client);
}

void BasicAnalyticsInstance::setMaxCacheSize(int size)
{
    m_maxCacheSize = size;
}

void BasicAnalyticsInstance::setBatchingEnabled(bool enabled)
{
    m_batchingEnabled = enabled;
}

std::unique_ptr<IAnalyticsClient>& BasicAnalyticsInstance::client()
{
    return m_client;
}

AnalyticsAttributes BasicAnalyticsInstance::commonAttributes()
{
    const std::lock_guard lock(m_attributeLock);
    return m_commonAttributes;
}

AnalyticsInitParams BasicAnalyticsInstance::settings()
{
    const std::lock_guard lock(m_attributeLock);
    return m_settings;
}

std::string BasicAnalyticsInstance::userId()
{
    const std::lock_guard lock(m_attributeLock);
    return m_settings.userId;
}

void BasicAnalyticsInstance::setUserId(const std::string& newUserId)
{
    const std::lock_guard lock(m_attributeLock);
    m_settings.userId = newUserId;
}

// A value the caller set earlier wins over these.
void BasicAnalyticsInstance::setInitialAttributes(const std::string& appName)
{
    insertAttributeIfMissing("source.name", appName);
    insertAttributeIfMissing("env.com.name", appName);
    insertAttributeIfMissing("source.platform", platformName());
    insertAttributeIfMissing("source.os_version", osVersion());
    if (const std::string device = deviceName(); !device.empty())
        insertAttributeIfMissing("source.device", device);
}

void BasicAnalyticsInstance::insertAttributeIfMissing(const std::string& key, const std::string& value)
{
    const std::lock_guard lock(m_attributeLock);
    m_commonAttributes.try_emplace(key, value);
}

void BasicAnalyticsInstance::mergeCommonAttributes(AnalyticsAttributes& attributes)
{
    for (const auto& [key, value] : commonAttributes())
        attributes.try_emplace(key, value);
}

bool BasicAnalyticsInstance::mustCacheEvent(const AnalyticsAttributes& attributes)
{
    if (!m_initialised)
        return true;
    if (userId().empty() || !hasNonEmpty(attributes, kUserGuid)) {
        logMessage(2, "User is not yet registered");
        return true;
    }
    return !m_networkAvailable;
}

void BasicAnalyticsInstance::cacheEvent(AnalyticsEvent event)
{
    const std::lock_guard lock(m_cacheLock);
    // Compared as unsigned, so a negative limit is never reached.
    if (m_cache.size() >= static_cast<std::uint64_t>(m_maxCacheSize)) {
        ++m_droppedCount;
        logMessage(2, "Could not add event to the cache as max cache size has been reached");
        return;
    }
    m_cache.push_back(std::move(event));
}

void BasicAnalyticsInstance::prepareEventAttributes(AnalyticsAttributes& attributes) const
{
    if (m_guidGenerator && !attributes.contains(kEventGuid))
        attributes[kEventGuid] = m_guidGenerator();
    for (auto& [key, value] : attributes) {
        if (needsJsonEscape(value))
            value = escapeJsonString(value);
    }
    for (const char* key : {"content.action", "event.error_desc"}) {
        if (const auto found = attributes.find(key); found != attributes.end())
            cutEscapedText(found->second, kLongTextLimit);
    }
}

void BasicAnalyticsInstance::sendCachedEvents()
{
    const std::lock_guard flush(m_flushLock);
    const AnalyticsAttributes snapshot = commonAttributes();
    if (!m_networkAvailable || !m_initialised || !hasNonEmpty(snapshot, kUserGuid) || !isSendingEnabled())
        return;
    std::size_t count = 0;
    {
        const std::lock_guard lock(m_cacheLock);
        count = m_cache.size();
    }
    if (count == 0)
        return;
    logMessage(3, "Sending " + std::to_string(count) + " events from cache");

    auto [events, dropped] = drainCache();
    const std::size_t taken = events.size();
    if (m_batchingEnabled) {
        sendCachedEventsInBatch(std::move(events), snapshot);
    } else {
        for (const AnalyticsEvent& event : events) {
            logMessage(4, "Sending cached event with subcategory: " + event.subcategory
                              + " and subtype: " + event.subtype);
            sendEvent(event.subcategory, event.subtype, event.attributes);
        }
    }
    if (dropped > 0)
        sendEvent("Cached Events", "buffer-count", makeCacheSummaryAttributes(taken, dropped));
}

std::pair<std::vector<AnalyticsEvent>, std::uint64_t> BasicAnalyticsInstance::drainCache()
{
    const std::lock_guard lock(m_cacheLock);
    std::vector<AnalyticsEvent> events(std::make_move_iterator(m_cache.begin()),
                                       std::make_move_iterator(m_cache.end()));
    m_cache.clear();
    return {std::move(events), std::exchange(m_droppedCount, 0)};
}

void BasicAnalyticsInstance::sendCachedEventsInBatch(std::vector<AnalyticsEvent> events,
                                                     const AnalyticsAttributes& snapshot)
{
    std::vector<AnalyticsEvent> kept;
    kept.reserve(events.size());
    for (AnalyticsEvent& event : events) {
        // A value stored as "UNKNOWN" goes out with the common value of the moment of the flush.
        for (const auto& [key, value] : snapshot) {
            const auto [found, inserted] = event.attributes.try_emplace(key, value);
            if (!inserted && found->second == "UNKNOWN")
                found->second = value;
        }
        mergeCommonAttributes(event.attributes);
        prepareEventAttributes(event.attributes);
        if (hasEventIds(event.attributes))
            kept.push_back(std::move(event));
    }
    if (m_client)
        m_client->sendEvents(kept);
}

} // namespace analytics
