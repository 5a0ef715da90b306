#pragma once

#include "platform/display/clock/Clock.h"

#include <functional>
#include <optional>

/// What the layer adds so that a script or a test can take the user's turn.
namespace windows {

/// While it lives, it is called whenever a message wait of the main thread is about to block, in whichever loop.
/// Everything is painted and shown by then. It is called again from within itself if it starts a nested loop.
///
/// Without a hook, a wait under virtual time skips straight to its time-out or to the next timer.
class IdleHook {
public:
    enum class Answer {
        LookAgain, ///< Look for work, and call the hook again if there is none.
        Block,     ///< Sleep until something happens. Virtual time passes too if the time-out is reached.
    };
    /// `timeout` is the time until the wait ends or a timer is due; none means for ever.
    using Function = std::function<Answer(std::optional<display::Clock::duration> timeout)>;

    explicit IdleHook(Function function);
    ~IdleHook();

    IdleHook(const IdleHook&) = delete;
    IdleHook& operator=(const IdleHook&) = delete;

    /// Calls the newest hook, if there is one.
    static std::optional<Answer> Call(std::optional<display::Clock::duration> timeout);

private:
    Function function_;
};

/// Translates and dispatches this thread's messages until none is left. A WM_QUIT stays in the queue.
void DispatchPendingMessages();
/// The same, while `time` passes: each timer fires when it is due.
void DispatchMessagesFor(display::Clock::duration time);

} // namespace windows
