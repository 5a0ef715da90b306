#pragma once

#include <atomic>
#include <functional>
#include <string_view>

/// Diagnostic messages by channel. A channel is silent until it is given a level, in code or by the environment:
/// `LUMO_TRACE=SVGTerse.Draw=6,general=2`. Any thread may trace.
namespace lumocore::debug {

using TraceSink = std::function<void(std::string_view channel, std::string_view message)>;

/// Lets through the channel's messages of this level and below.
void SetTraceLevel(std::string_view channel, int level);
/// Replaces standard error as the destination; an empty sink restores it.
void SetTraceSink(TraceSink sink);

[[nodiscard]] bool TraceEnabled(std::string_view channel, int level);
/// Changes whenever an answer of `TraceEnabled` may have.
[[nodiscard]] unsigned TraceChangeCount();
void Trace(int level, std::string_view channel, std::string_view message);

/// A place that traces often: it asks whether its channel is enabled only after the levels have changed.
class TraceSite {
public:
    constexpr TraceSite(std::string_view channel, int level)
        : channel_(channel)
        , level_(level)
    {
    }

    [[nodiscard]] bool IsEnabled() const;
    void Write(std::string_view message) const { Trace(level_, channel_, message); }

private:
    std::string_view channel_;
    int level_;
    mutable std::atomic<unsigned> askedAt_ = 0;
    mutable std::atomic<bool> enabled_ = false;
};

} // namespace lumocore::debug
