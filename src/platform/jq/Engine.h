#pragma once

#include "platform/jq/Broadcaster.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/String.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace js {
class Context;
}

namespace JqCore {
class Array;
class LiveObject;
class Variant;
} // namespace JqCore

namespace JqScript {

/// A named script engine: a JavaScript context of its own in which live objects are JavaScript objects whose members
/// reach their get, put and call, and the factories of its scope are global constructors. Engines are found by name
/// while they live; the one running a script on this thread is the current one. It broadcasts 'enSh' as it goes.
///
/// Use an engine on one thread: the one that runs its scripts and owns the live objects they reach.
class Engine : public JqCore::Broadcaster {
public:
    /// A second engine of a name that is taken is found only after the first has gone.
    explicit Engine(JqCore::String name, std::uint32_t scope = JqCore::kScopeInterface);
    ~Engine() override;

    /// The engine running a script on this thread, innermost first, or null.
    [[nodiscard]] static Engine* getCurrent();
    [[nodiscard]] static Engine* findEngine(const JqCore::String& name);
    /// Takes the class's constructor away from every engine: scripts can no longer make objects of it.
    static void invalidateClassAll(const JqCore::String& className);

    [[nodiscard]] const JqCore::String& getName() const;

    /// Runs a script, with `thisObject` as `this` when given. The result is the value of its last statement.
    /// Answers 0, or the code of the last error: a live member's code when its failure ended the script, 33 for a
    /// script stopped at the time limit, 8 for a syntax error and 1 for anything else the script threw.
    int evaluate(const JqCore::String& text, JqCore::Variant& result, JqCore::LiveObject* thisObject = nullptr,
                 const JqCore::String& scriptName = {});
    /// Calls a function value of any engine; `thisObject` null calls it without one. Answers as evaluate.
    int callFunction(const JqCore::Variant& function, JqCore::LiveObject* thisObject, const JqCore::Array& args,
                     JqCore::Variant& result);
    /// The error of the last evaluate or call; empty after one that succeeded.
    [[nodiscard]] const JqCore::Error& getLastError() const;
    void clearLastError();

    void setGlobal(const JqCore::String& name, const JqCore::Variant& value);
    [[nodiscard]] JqCore::Variant getGlobal(const JqCore::String& name);
    /// Makes the factory of `className` a global constructor, as happens for every factory of the engine's scope.
    void defineClass(const JqCore::String& className);
    void invalidateClass(const JqCore::String& className);

    /// How long one evaluate or call may run; zero lets it run on.
    void setTimeLimit(std::chrono::milliseconds limit);
    [[nodiscard]] std::uint32_t getScope() const;
    [[nodiscard]] js::Context& getContext();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace JqScript
