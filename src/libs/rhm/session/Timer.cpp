#include "libs/rhm/session/Timer.h"

#include <chrono>
#include <limits>

namespace CorvaneRHM {
namespace {

using namespace std::chrono;

// A wait of more than a day at once gains nothing and risks overflow in the library's arithmetic.
constexpr std::int64_t kLongestWaitMs = 86'400'000;

steady_clock::time_point deadlineAfter(std::uint64_t intervalMs)
{
    constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const std::uint64_t span = intervalMs > kLargest / 1'000'000 ? kLargest : intervalMs * 1'000'000;
    const std::int64_t now = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    const auto room = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - now);
    const auto deadline = now + static_cast<std::int64_t>(std::min(span, room));
    return steady_clock::time_point(duration_cast<steady_clock::duration>(nanoseconds(deadline)));
}

} // namespace

Timer::Timer(std::function<void()> callback, std::uint64_t intervalMs, bool repeat)
    : state_(std::make_shared<Impl>())
{
    state_->callback = std::move(callback);
    state_->intervalMs = intervalMs;
    thread_ = std::thread(&Timer::run, state_, repeat);
}

Timer::~Timer()
{
    stop();
    // Not joined: the callback may be the one destroying this timer, and its thread holds its own state.
    if (thread_.joinable())
        thread_.detach();
}

void Timer::stop()
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopped = true;
    }
    state_->wake.notify_all();
}

void Timer::run(const std::shared_ptr<Impl>& state, bool repeat)
{
    do {
        {
            std::unique_lock lock(state->mutex);
            const auto deadline = deadlineAfter(state->intervalMs);
            while (!state->stopped && steady_clock::now() < deadline) {
                const auto left = duration_cast<milliseconds>(deadline - steady_clock::now() + 999us).count();
                state->wake.wait_for(lock, milliseconds(std::min(left, kLongestWaitMs)));
            }
            if (state->stopped)
                return;
        }
        state->callback();
    } while (repeat);
}

} // namespace CorvaneRHM
