/*
 * Ties one script context to a Node-API environment and to the thread and log that serve it.
 * `Create` builds the pair and stores the way back from the environment, which `FromEnv` follows.
 * Exceptions from `callAsFunction` and `valueToString` end in `logException`, so their callers see
 * just a null or empty result. Lines go to the sink when one was given, otherwise to the trace
 * channel.
 */
#include "platform/zek/seal/Context.h"

#include "platform/js/Context.h"
#include "platform/js/ScriptError.h"
#include "platform/lumo/core/Trace.h"
#include "platform/zek/napi/Environment.h"
#include "platform/zek/seal/MessageSource.h"

namespace selk::seal_napi {
namespace {

/// The line for an exception: "panel.js:3: TypeError: ..." for an error, its text for any other thrown value.
std::string DescribeException(const js::Value& exception)
{
    if (exception.IsEmpty())
        return "an empty exception";
    // Reading an exception can run into a script error of its own, which must not escape from the
    // logging.
    try {
        return js::ScriptError(exception.Context(), exception.Get()).what();
    } catch (const js::ScriptError&) {
        return "an exception that has no text";
    }
}

} // namespace

// `environment_` is made from the member `script_`, since the parameter has been moved from by
// then; this relies on `script_` being declared first.
Context::Context(std::shared_ptr<js::Context> script, Post post, LogSink log)
    : script_(std::move(script))
    , environment_(MakeNapiEnvironment(script_))
    , post_(std::move(post))
    , log_(std::move(log))
{
    env = environment_.get();
}

Context::~Context() = default;

std::shared_ptr<Context> Context::Create(std::shared_ptr<js::Context> script, Post post, LogSink log)
{
    std::shared_ptr<Context> context(new Context(std::move(script), std::move(post), std::move(log)));
    // The constructor cannot do this, as no `shared_ptr` owns the object yet. `owner` has to be
    // locked to be used, so it does not keep the context alive.
    context->environment_->owner = context;
    return context;
}

std::shared_ptr<Context> Context::FromEnv(napi_env env)
{
    if (!env)
        return nullptr;
    return std::static_pointer_cast<Context>(env->owner.lock());
}

const std::string& Context::Name() const
{
    return script_->Name();
}

napi_value Context::makeStringValue(const std::string& text)
{
    return makeStringValue(text.data(), text.size());
}

napi_value Context::makeStringValue(const char* text, std::size_t length)
{
    napi_value value = nullptr;
    if (napi_create_string_utf8(env, text, length, &value) != napi_ok)
        return nullptr;
    return value;
}

napi_value Context::callAsFunction(napi_value function, napi_value receiver, std::size_t argc, const napi_value* argv)
{
    napi_value result = nullptr;
    if (napi_call_function(env, receiver, function, argc, argv, &result) == napi_ok)
        return result;
    napi_value exception = nullptr;
    // Fetching the exception also clears it, so it does not stay pending for the next Node-API
    // call.
    if (napi_get_and_clear_last_exception(env, &exception) == napi_ok && exception) {
        const MessageSource source{"callAsFunction"};
        logException(exception, &source, false, nullptr);
    }
    return nullptr;
}

std::string Context::valueToString(napi_value value)
{
    if (!value || napi_env__::Get(value).IsEmpty())
        return {};
    try {
        return napi_env__::Get(value).ToString();
    } catch (const js::ScriptError& error) {
        const MessageSource source{"valueToString"};
        napi_value exception = env->Push(error.ToValue(env->Ref()));
        logException(exception, &source, false, nullptr);
        return {};
    }
}

void Context::log(const std::string& line)
{
    const std::string named = Name() + ": " + line;
    if (log_)
        log_(named);
    else
        lumocore::debug::Trace(1, "zek", named);
}

void Context::logException(napi_value exception, const MessageSource* source, bool rethrow, napi_value* message)
{
    const js::Value thrown = exception ? napi_env__::Get(exception) : js::Value();
    std::string line = Name() + ": " + DescribeException(thrown);
    if (source && !source->name.empty())
        line += " (in " + source->name + (source->line > 0 ? ":" + std::to_string(source->line) : "") + ")";
    if (log_)
        log_(line);
    else
        lumocore::debug::Trace(1, "zek", line);
    if (message)
        *message = makeStringValue(line);
    if (rethrow && !thrown.IsEmpty())
        env->SetPendingException(thrown);
}

void Context::async(std::function<void()> closure)
{
    if (!post_)
        return;
    // The weak reference keeps queued work from prolonging the context's life; `alive` then holds
    // it until the closure returns.
    post_([weak = weak_from_this(), closure = std::move(closure)] {
        if (const auto alive = weak.lock())
            closure();
    });
}

} // namespace selk::seal_napi
