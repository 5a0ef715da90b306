#pragma once

#include <cstdint>

namespace JqCore {

/// The scripting core's view of the program's one clock.
class Time {
public:
    /// Microseconds on a steady timer; only differences mean something.
    [[nodiscard]] static std::int64_t getHiResTimer();
    /// The date and time now, in milliseconds since 1970-01-01 UTC, the unit of the script Date constructor.
    [[nodiscard]] static double getUTCTime();
};

} // namespace JqCore
