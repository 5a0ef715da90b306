#pragma once

#include "platform/windows/core/Types.h"

#include <functional>

namespace windows {

/// The application's idle work: what every message loop of the main thread does when no message waits for it, the
/// main loop and each modal loop alike, so that periodic work goes on while a dialog holds the user. While one lives
/// it is that work; the newest wins.
class IdleWork {
public:
    /// Answers true when the loop has messages to handle, and the work should stop for now.
    using Interruption = std::function<bool()>;
    /// Answers the milliseconds until it is due again, or INFINITE.
    using Function = std::function<DWORD(const Interruption& shouldStop)>;

    explicit IdleWork(Function function);
    ~IdleWork();

    IdleWork(const IdleWork&) = delete;
    IdleWork& operator=(const IdleWork&) = delete;

    /// Does the newest work, if there is any; answers how long the loop may wait for messages before it is due again.
    static DWORD Run(const Interruption& shouldStop);

private:
    Function function_;
};

/// Whether a message waits for this thread: the interruption of a loop that has nothing else to heed.
[[nodiscard]] bool IsMessageWaiting();

} // namespace windows
