#include "libs/analytics/EventRecord.h"

#include "libs/analytics/Analytics.h"
#include "libs/analytics/EventKeys.h"
#include "libs/analytics/JsonText.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <random>

namespace analytics {
namespace {

void settleRequestId(AnalyticsAttributes& attributes, std::string& requestId)
{
    if (!requestId.empty()) {
        attributes[kRequestGuid] = requestId;
        return;
    }
    if (const auto found = attributes.find(kRequestGuid); found != attributes.end() && !found->second.empty()) {
        requestId = found->second;
        return;
    }
    requestId = generateRequestId();
    attributes[kRequestGuid] = requestId;
    logMessage(4, "Request id not provided, setting it to :" + requestId);
}

} // namespace

std::string buildEventJson(const EventRecordSettings& settings, const std::string& subcategory,
                           const std::string& subtype, std::string& requestId, const AnalyticsAttributes& attributes)
{
    const std::string time = currentTimestamp();
    const char* environment = settings.environment == 1 ? "prod" : "stage";

    std::string record = "{\"project\":\"" + jsonEscapedIfNeeded(settings.project) + "\", \"environment\" : \""
                         + environment + "\", \"time\" : \"" + time + "\", \"ingesttype\" : \"tallyr\","
                         + "\"data\" : {";
    record += "\"event.category\":\"DESKTOP\",";
    record += "\"event.subcategory\":\"" + jsonEscapedIfNeeded(subcategory) + "\",";
    record += "\"event.subtype\":\"" + jsonEscapedIfNeeded(subtype) + "\"";

    AnalyticsAttributes data = attributes;
    data.erase(kSubtype);
    settleRequestId(data, requestId);
    // The values were escaped when the instance prepared the event; escaping them again would double backslashes.
    for (const auto& [key, value] : data)
        record += ",\"" + jsonEscapedIfNeeded(key) + "\":\"" + value + "\"";
    record += "}}";
    return record;
}

std::string formatTimestamp(std::chrono::system_clock::time_point time)
{
    const auto sinceEpoch = time.time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count();
    const std::time_t whole = seconds.count();
    std::tm utc{};
    gmtime_r(&whole, &utc);
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(milliseconds));
    return text.data();
}

std::string currentTimestamp()
{
    return formatTimestamp(std::chrono::system_clock::now());
}

std::string generateRequestId()
{
    static std::mutex mutex;
    static std::mt19937 engine{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";

    const std::lock_guard lock(mutex);
    std::uniform_int_distribution<int> digit(0, 15);
    std::uniform_int_distribution<int> variant(8, 11);
    std::string id;
    id.reserve(36);
    const auto digits = [&](int count) {
        for (int i = 0; i < count; ++i)
            id += kHex[digit(engine)];
    };
    digits(8);
    id += '-';
    digits(4);
    id += "-4";
    digits(3);
    id += '-';
    id += kHex[variant(engine)];
    digits(3);
    id += '-';
    digits(12);
    return id;
}

} // namespace analytics
