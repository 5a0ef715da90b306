#pragma once

// The inside of the script engine, shared by its source files. It brings in the JavaScript engine's headers: include
// it from source files of this folder only.

#include "platform/jq/Engine.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/Variant.h"

#include "platform/js/Context.h"
#include "platform/js/Engine.h"
#include "platform/js/ScriptError.h"
#include "platform/js/Value.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace JqScript {

struct Engine::Impl {
    Impl(Engine& owner, JqCore::String name, std::uint32_t scope);

    /// The engine of a context that an engine made, or null.
    [[nodiscard]] static Impl* of(JSContextRef context);

    [[nodiscard]] js::Value toScript(const JqCore::Variant& value);
    /// A script array of the values, held only by the stack, which the collector scans: hand it on at once.
    [[nodiscard]] JSObjectRef makeArray(const JqCore::Array& array);
    /// An array of numbers, as a point or a rectangle is given to scripts.
    [[nodiscard]] JSObjectRef makeNumberArray(std::initializer_list<double> numbers);
    [[nodiscard]] JqCore::Variant fromScript(JSValueRef value);
    [[nodiscard]] JqCore::Variant fromScript(const js::Value& value) { return fromScript(value.Get()); }
    [[nodiscard]] js::Value wrap(JqCore::LiveObject& object) { return {context.Get(), wrapObject(object)}; }
    /// The wrapper itself, kept from the collector only while the engine lists it; hand it on at once.
    [[nodiscard]] JSObjectRef wrapObject(JqCore::LiveObject& object);
    /// A value for a script at once, without holding it: what the members of live objects answer.
    [[nodiscard]] JSValueRef toScriptNow(const JqCore::Variant& value);
    /// Forgets the wrappers that only the engine still holds an object for, so that those objects can go.
    void sweepWrappers();
    /// Releases every object that the wrappers hold: the engine is going.
    void detachWrappers();

    /// The error that a live member's code becomes in a script, carrying the code in its `number`.
    [[nodiscard]] js::Value scriptErrorFor(const JqCore::Error& error, int code, const JqCore::String& member);
    /// Turns what a script threw into the last error and answers its code.
    int record(const js::ScriptError& error);
    int recordCode(int code, const JqCore::String& text);

    Engine& owner;
    JqCore::String name;
    std::uint32_t scope;
    js::Context context;
    JqCore::Error lastError;
    /// Read by the engine's script objects and functions; null once the engine has gone.
    std::shared_ptr<Engine*> self;
    /// The wrapper of each live object that scripts hold, kept from the collector while listed.
    std::unordered_map<JqCore::LiveObject*, JSObjectRef> wrappers;
    /// The method functions of listed objects, made once each: a script that calls a method in a loop reads it
    /// every time. Each holds its object, which the sweep counts; they go with the object's wrapper.
    std::unordered_map<JqCore::LiveObject*, std::vector<std::pair<std::uint32_t, js::Value>>> methods;
    std::unordered_set<JqCore::String> invalidClasses;
    int depth = 0; // how many evaluations and calls of this engine run on the stack
};

/// While it lives, its engine is the current one on this thread.
class RunningEngine {
public:
    explicit RunningEngine(Engine::Impl& engine);
    ~RunningEngine();
    RunningEngine(const RunningEngine&) = delete;
    RunningEngine& operator=(const RunningEngine&) = delete;

private:
    Engine::Impl& engine_;
};

/// The class of the script objects that stand for live objects.
[[nodiscard]] JSClassRef LiveObjectClass();
/// The live object of a script value, or null.
[[nodiscard]] JqCore::LiveObject* LiveObjectOf(JSContextRef context, JSValueRef value);
/// Releases the live objects whose wrappers the collector finalized, which may happen on another thread.
void ReleaseFinalizedObjects();

/// A script object of an engine, held by the core.
[[nodiscard]] JqCore::RefPtr<JqCore::ScriptObject> MakeScriptObject(Engine::Impl& engine, const js::Value& value);
/// The value of a script object of `context`, or empty when it belongs to another engine or to none.
[[nodiscard]] js::Value ScriptValueOf(const JqCore::ScriptObject& object, JSContextRef context);

/// UTF-16 of an engine string.
[[nodiscard]] JqCore::String TextOf(JSStringRef string);

} // namespace JqScript
