#pragma once

#include "plugin/shell/hang_monitor/api/IHangMonitor.h"

#include <cstdint>
#include <string>
#include <vector>

/// The telemetry groups that describe a hang.
namespace tessary::hang_telemetry {

inline constexpr std::size_t kMaxTextLength = 150;

[[nodiscard]] std::string TypeName(HangType type);
/// Seconds, in decimal, of a time in 100 ns units since 1970.
[[nodiscard]] std::string BeginTimeText(std::int64_t timestamp);

/// One group for each stack line, numbered from 0.
void SendStack(HangType type, const std::vector<std::string>& lines, const std::string& beginTime);
/// One group telling why the stack could not be read.
void SendStackError(HangType type, const std::vector<std::string>& lines, const std::string& beginTime);
void SendHangEnd(HangType type, const std::string& beginTime);

} // namespace tessary::hang_telemetry
