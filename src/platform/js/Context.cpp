/*
 * Ties a C++ `Context` to a global object in the engine and back. The constructor stores the
 * instance in the global object's private slot, `From` reads it from there, and the destructor
 * empties it, which is how other holders such as `Deferred` learn that the instance has gone.
 * Running and checking scripts turn the engine's exceptions into `ScriptError`; kept values and
 * the time limit rest on state of the instance.
 */
#include "platform/js/Context.h"

#include "platform/js/Engine.h"
#include "platform/js/ExceptionSlot.h"
#include "platform/js/ScriptError.h"
#include "platform/js/String.h"

namespace js {
namespace {

/// Global objects of this class carry their `Context`.
JSClassRef GlobalClass()
{
    // One class serves all contexts, which lets `From` recognize their global objects; a global
    // object made without a class of its own would have no private slot to use.
    static JSClassRef globalClass = [] {
        JSClassDefinition definition{}; // As the engine's empty definition, which is data we do not link.
        definition.className = "global";
        return Engine().JSClassCreate(&definition);
    }();
    return globalClass;
}

std::optional<String> NameOf(std::string_view scriptName)
{
    if (scriptName.empty())
        return std::nullopt;
    return String(scriptName);
}

} // namespace

Context::Context(std::string name)
    : name_(std::move(name))
{
    const auto& engine = Engine();
    group_ = engine.JSContextGroupCreate();
    context_ = engine.JSGlobalContextCreateInGroup(group_, GlobalClass());
    engine.JSGlobalContextSetName(context_, String(name_).Get());
    engine.JSObjectSetPrivate(engine.JSContextGetGlobalObject(context_), this);
}

Context::~Context()
{
    kept_ = {};
    const auto& engine = Engine();
    // Comes before the release because others, such as a `Deferred`, may hold the engine's context
    // longer; `From` then gives them null instead of a dangling pointer.
    engine.JSObjectSetPrivate(engine.JSContextGetGlobalObject(context_), nullptr);
    // The callback's data is `this`, so the limit must not outlive it in a group that others keep
    // alive.
    engine.JSContextGroupClearExecutionTimeLimit(group_);
    engine.JSGlobalContextRelease(context_);
    engine.JSContextGroupRelease(group_);
}

Context* Context::From(JSContextRef context)
{
    if (!context)
        return nullptr;
    const auto& engine = Engine();
    JSObjectRef global = engine.JSContextGetGlobalObject(context);
    if (!engine.JSValueIsObjectOfClass(context, global, GlobalClass()))
        return nullptr;
    return static_cast<Context*>(engine.JSObjectGetPrivate(global));
}

Value Context::Global() const
{
    return {context_, Engine().JSContextGetGlobalObject(context_)};
}

Value Context::Evaluate(std::string_view source, std::string_view scriptName, int firstLine) const
{
    const String script(source);
    const auto url = NameOf(scriptName);
    ExceptionSlot exception(context_);
    JSValueRef result = Engine().JSEvaluateScript(context_, script.Get(), nullptr, url ? url->Get() : nullptr,
                                                  firstLine, exception.Out());
    exception.ThrowIfCaught();
    return {context_, result};
}

std::optional<ScriptError> Context::CheckSyntax(std::string_view source, std::string_view scriptName,
                                                int firstLine) const
{
    const String script(source);
    const auto url = NameOf(scriptName);
    ExceptionSlot exception(context_);
    if (Engine().JSCheckScriptSyntax(context_, script.Get(), url ? url->Get() : nullptr, firstLine, exception.Out()))
        return std::nullopt;
    if (!exception.Caught())
        return ScriptError("SyntaxError");
    return ScriptError(context_, exception.Get());
}

std::uint32_t Context::Keep(const Value& value)
{
    if (kept_.IsEmpty())
        kept_ = Value::Object(context_);
    // Counts before storing, so the first number is 1 and 0 stays free for `Deferred` to mean
    // none.
    kept_.SetIndex(++lastKept_, value);
    return lastKept_;
}

Value Context::Kept(std::uint32_t number) const
{
    if (kept_.IsEmpty())
        return Value::Undefined(context_);
    return kept_.GetIndex(number);
}

void Context::Release(std::uint32_t number)
{
    // Deleting rather than overwriting drops the slot itself; a later `Kept` finds no property and
    // reads undefined.
    if (!kept_.IsEmpty())
        kept_.DeleteProperty(std::to_string(number));
}

void Context::SetExecutionLimit(std::chrono::milliseconds limit)
{
    limit_ = limit;
    const auto& engine = Engine();
    if (limit.count() <= 0) {
        engine.JSContextGroupClearExecutionTimeLimit(group_);
        return;
    }
    // The engine counts in seconds: 1500 milliseconds become 1.5.
    engine.JSContextGroupSetExecutionTimeLimit(group_, std::chrono::duration<double>(limit).count(), &OnTimeLimit,
                                               this);
}

bool Context::OnTimeLimit(JSContextRef, void* data)
{
    static_cast<Context*>(data)->timedOut_ = true;
    return true;
}

} // namespace js
