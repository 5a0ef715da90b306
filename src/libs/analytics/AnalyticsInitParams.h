#pragma once

#include <cstdint>
#include <string>

/// What an instance and its client are set up with. The ingest address and key come only from here: the library
/// has no built-in value for either.

namespace analytics {

struct AnalyticsInitParams {
    std::string userId;
    std::string appName; // required
    std::string apiKey;
    std::string project;
    std::int32_t environment = 0; // 1 is production; anything else is staging
    std::string endpointUrl;
    std::string userAgent; // empty takes a default made from appName
};

} // namespace analytics
