#pragma once

#include "platform/js/Types.h"
#include "platform/js/Value.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace js {

class ScriptError;

/// A JavaScript global environment of its own, with its own group in the engine, so that its time limit and its
/// values are its own. Values made in it keep the engine's side alive after this object goes, but scripts no longer
/// find it through `From`. Use it on one thread at a time: the one that runs its scripts.
class Context {
public:
    /// `name` names it in errors and in the engine's tools.
    explicit Context(std::string name);
    ~Context();

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The object that made a context, or null for a context that no `Context` made or that has gone.
    [[nodiscard]] static Context* From(JSContextRef context);

    [[nodiscard]] JSGlobalContextRef Get() const { return context_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] Value Global() const;

    /// Runs a script; errors name `scriptName` and the line, counted from `firstLine`. Throws `ScriptError`.
    Value Evaluate(std::string_view source, std::string_view scriptName = {}, int firstLine = 1) const;
    /// The syntax error of a script, without running it.
    [[nodiscard]] std::optional<ScriptError> CheckSyntax(std::string_view source, std::string_view scriptName = {},
                                                         int firstLine = 1) const;

    /// How long one call from C++ into a script may run before the engine stops it. Zero lets it run on.
    void SetExecutionLimit(std::chrono::milliseconds limit);
    [[nodiscard]] std::chrono::milliseconds ExecutionLimit() const { return limit_; }
    /// True once, after the engine stopped a script of this context for running too long.
    [[nodiscard]] bool TakeTimedOut() { return timedOut_.exchange(false); }

    /// Keeps a value for C++ under a number, reachable from the context's own objects rather than as a root of the
    /// collector, which stays cheap however many are kept. Numbers start at 1 and are not reused.
    [[nodiscard]] std::uint32_t Keep(const Value& value);
    /// The kept value; undefined once released.
    [[nodiscard]] Value Kept(std::uint32_t number) const;
    void Release(std::uint32_t number);

private:
    static bool OnTimeLimit(JSContextRef context, void* data);

    std::string name_;
    JSContextGroupRef group_ = nullptr;
    JSGlobalContextRef context_ = nullptr;
    std::chrono::milliseconds limit_{0};
    Value kept_;
    std::uint32_t lastKept_ = 0;
    std::atomic<bool> timedOut_ = false;
};

} // namespace js
