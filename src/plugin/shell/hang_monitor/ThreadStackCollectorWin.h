#pragma once

#include "platform/windows/core/Types.h"

#include <string>
#include <vector>

namespace StackTraceLogging {

/// Reads one thread's stack, from another thread, as lines of "module - 0xoffset - function".
class ThreadStackCollectorWin {
public:
    static constexpr unsigned kDefaultFrameLimit = 64;

    explicit ThreadStackCollectorWin(DWORD threadId)
        : threadId_(threadId)
    {
    }

    [[nodiscard]] DWORD ThreadId() const { return threadId_; }

    /// Appends a line for each frame, innermost first. On failure answers true, and the last line tells why.
    [[nodiscard]] bool GetThreadStackFrames(std::vector<std::string>& lines,
                                            unsigned frameLimit = kDefaultFrameLimit) const;

private:
    DWORD threadId_;
};

} // namespace StackTraceLogging
