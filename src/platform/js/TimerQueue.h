#pragma once

#include "platform/js/Value.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace js {

class Context;

/// The timers of a script thread, by when they are due; timers due at the same time keep the order in which they
/// were set. Only the script thread touches it.
class TimerQueue {
public:
    using Clock = std::chrono::steady_clock;

    struct Timer {
        int id = 0;
        Clock::time_point due;
        /// Zero for a timer that fires once.
        std::chrono::milliseconds interval{0};
        Value function;
        std::vector<Value> arguments;
        std::weak_ptr<Context> context;
    };

    /// Returns the timer's id, never 0.
    int Add(Timer timer);
    /// False for an id that is not waiting, which is no error.
    bool Cancel(int id);
    [[nodiscard]] std::optional<Clock::time_point> NextDue() const;
    /// The earliest timer due by `now`, if any. A repeating one stays, due again one interval later.
    [[nodiscard]] std::optional<Timer> TakeDue(Clock::time_point now);
    [[nodiscard]] std::size_t Size() const { return timers_.size(); }
    void Clear();

private:
    int lastId_ = 0;
    std::map<int, Timer> timers_;
    std::set<std::pair<Clock::time_point, int>> order_;
};

} // namespace js
