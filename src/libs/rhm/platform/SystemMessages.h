#pragma once

#include <cstdint>
#include <string>

/// The system's description of a Windows error number or HRESULT, as FormatMessageW gives it, without the final line
/// break. This system has no message table, so the texts of the errors that the layer meets are kept here; any other
/// code has none.

namespace CorvaneRHM {

[[nodiscard]] std::string systemMessageText(std::int32_t code);

} // namespace CorvaneRHM
