/*
 * Keeps timers by id, and beside them an order of due time and id whose front is the next to fire.
 * Each change must touch both, or TakeDue would look up an id that is gone.
 */
#include "platform/js/TimerQueue.h"

#include "platform/js/Context.h"

namespace js {

int TimerQueue::Add(Timer timer)
{
    timer.id = ++lastId_;
    order_.emplace(timer.due, timer.id);
    const int id = timer.id;
    timers_.emplace(id, std::move(timer));
    return id;
}

bool TimerQueue::Cancel(int id)
{
    const auto found = timers_.find(id);
    if (found == timers_.end())
        return false;
    // Needs the due time stored in the timer, so it comes before the timer is erased.
    order_.erase({found->second.due, id});
    timers_.erase(found);
    return true;
}

std::optional<TimerQueue::Clock::time_point> TimerQueue::NextDue() const
{
    if (order_.empty())
        return std::nullopt;
    return order_.begin()->first;
}

std::optional<TimerQueue::Timer> TimerQueue::TakeDue(Clock::time_point now)
{
    if (order_.empty() || order_.begin()->first > now)
        return std::nullopt;
    const int id = order_.begin()->second;
    order_.erase(order_.begin());
    auto found = timers_.find(id);
    if (found->second.interval.count() <= 0) {
        Timer timer = std::move(found->second);
        timers_.erase(found);
        return timer;
    }
    // A late interval does not fire twice to catch up.
    Timer& timer = found->second;
    // With due 100 and interval 50, taking it at 120 sets 150; taking it at 270 sets 320, since
    // 150 has passed.
    timer.due += timer.interval;
    if (timer.due <= now)
        timer.due = now + timer.interval;
    order_.emplace(timer.due, id);
    // Returns a copy; the queue keeps the original under the same id, so Cancel still finds it.
    return timer;
}

void TimerQueue::Clear()
{
    order_.clear();
    timers_.clear();
}

} // namespace js
