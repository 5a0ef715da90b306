#pragma once

#include <string_view>

/// Logs a usage event, if the session's usage log is there and switched on.
void LogUsageEvent(std::string_view category, std::string_view name, std::string_view value);
