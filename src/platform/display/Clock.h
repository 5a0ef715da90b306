#pragma once

#include <chrono>

namespace display {

/// The program's one clock. It follows the machine's, except while a VirtualTime lives. Any thread may read it.
class Clock {
public:
    using duration = std::chrono::milliseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;

    [[nodiscard]] static time_point now();
    /// The date and time of day, which moves in step with now().
    [[nodiscard]] static std::chrono::system_clock::time_point WallTime();

    [[nodiscard]] static bool IsVirtual();
    /// Lets virtual time pass. Real time ignores it.
    static void Advance(duration amount);
};

/// While one lives, the clock moves only by Clock::Advance. The offscreen display holds one.
class VirtualTime {
public:
    VirtualTime();
    ~VirtualTime();

    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;
};

} // namespace display
