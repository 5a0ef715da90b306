/*
 * Keeps real and virtual time in one state under one mutex. Real time is the machine's steady
 * clock plus a lead; virtual time is a stored value that only Advance moves. The first VirtualTime
 * freezes the clock where it stands, and the last one to go turns the difference into the new
 * lead.
 */
#include "platform/display/Clock.h"

#include <mutex>

namespace display {
namespace {

using namespace std::chrono;

struct ClockState {
    std::mutex mutex;
    int virtualHolders = 0;
    Clock::duration virtualNow{};
    Clock::duration lead{}; // How far virtual time has run ahead: the clock never goes back.
    system_clock::duration wallAtZero{};
} state;

Clock::duration MachineTime()
{
    return duration_cast<Clock::duration>(steady_clock::now().time_since_epoch());
}

} // namespace

Clock::time_point Clock::now()
{
    const std::lock_guard lock(state.mutex);
    return time_point(state.virtualHolders > 0 ? state.virtualNow : MachineTime() + state.lead);
}

system_clock::time_point Clock::WallTime()
{
    const std::lock_guard lock(state.mutex);
    if (state.virtualHolders == 0)
        return system_clock::now();
    return system_clock::time_point(state.wallAtZero + state.virtualNow);
}

bool Clock::IsVirtual()
{
    const std::lock_guard lock(state.mutex);
    return state.virtualHolders > 0;
}

void Clock::Advance(duration amount)
{
    const std::lock_guard lock(state.mutex);
    if (state.virtualHolders > 0 && amount > duration::zero())
        state.virtualNow += amount;
}

VirtualTime::VirtualTime()
{
    const std::lock_guard lock(state.mutex);
    if (state.virtualHolders++ > 0)
        return;
    state.virtualNow = MachineTime() + state.lead;
    // Chosen so that adding virtualNow gives today's date now, and later a date moved by what
    // Advance added.
    state.wallAtZero = system_clock::now().time_since_epoch() - state.virtualNow;
}

VirtualTime::~VirtualTime()
{
    const std::lock_guard lock(state.mutex);
    // Frozen at 1000, advanced by 500 and released when the machine reads 1200, the lead is 300
    // and the clock goes on from 1500.
    if (--state.virtualHolders == 0)
        state.lead = state.virtualNow - MachineTime();
}

} // namespace display
