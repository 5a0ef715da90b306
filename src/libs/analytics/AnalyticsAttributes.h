#pragma once

#include <string>
#include <unordered_map>

/// The text attributes of an event, by key. Nothing relies on the order in which they are visited.

namespace analytics {

using AnalyticsAttributes = std::unordered_map<std::string, std::string>;

} // namespace analytics
