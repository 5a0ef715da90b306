#pragma once

#include "platform/lumo/core/Trace.h"

#include <sstream>

// The library's trace channels.

namespace SVGTerse {

inline constexpr int kTraceLevel = 6;

inline constinit const lumocore::debug::TraceSite kDrawTrace{"SVGTerse.Draw", kTraceLevel};
inline constinit const lumocore::debug::TraceSite kCSSTrace{"SVGTerse.CSS", kTraceLevel};
inline constinit const lumocore::debug::TraceSite kParseTrace{"SVGTerse.Parse", kTraceLevel};

/// Writes the pieces as one line. Nothing is formatted while the channel is off.
void Trace(const lumocore::debug::TraceSite& channel, const auto&... pieces)
{
    if (!channel.IsEnabled())
        return;
    std::ostringstream line;
    (line << ... << pieces) << "\r\n";
    channel.Write(line.str());
}

} // namespace SVGTerse
