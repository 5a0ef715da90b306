#include "platform/jq/Time.h"

#include "platform/display/clock/Clock.h"

#include <chrono>

namespace JqCore {

std::int64_t Time::getHiResTimer()
{
    using namespace std::chrono;
    // Virtual time moves in whole milliseconds; real time gives the machine's microseconds.
    if (display::Clock::IsVirtual())
        return duration_cast<microseconds>(display::Clock::now().time_since_epoch()).count();
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

double Time::getUTCTime()
{
    using namespace std::chrono;
    return double(duration_cast<milliseconds>(display::Clock::WallTime().time_since_epoch()).count());
}

} // namespace JqCore
