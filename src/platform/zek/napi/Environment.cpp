/*
 * Keeps the Node-API state of one script context: stored values, nested scopes, the last error and
 * unsettled deferreds. A handle is the address of a stored value, and closing a scope drops the
 * values pushed since it opened, so scopes must close innermost first. Ok and Fail each replace
 * the last error and return the status to pass on.
 */
#include "platform/zek/napi/Environment.h"

#include "platform/js/Context.h"
#include "platform/js/Deferred.h"

namespace {

const char* TextOf(napi_status status)
{
    // The order must follow napi_status, whose value is the index; napi_ok has the null entry. A
    // status past the end gets the general text.
    static constexpr const char* kTexts[] = {
        nullptr,
        "An argument is missing or of the wrong kind",
        "The value is not an object",
        "The value is not a string",
        "The value is not a string or a symbol",
        "The value is not a function",
        "The value is not a number",
        "The value is not a boolean",
        "The value is not an array",
        "The call failed",
        "A script exception is waiting to be taken",
        "The work was cancelled",
        "The scope has already escaped a handle",
        "The handle scope is not the innermost one",
        "The callback scope is not the innermost one",
        "The queue is full",
        "The environment is closing",
        "The value is not a BigInt",
        "The value is not a date",
        "The value is not an ArrayBuffer",
        "The ArrayBuffer cannot be detached",
        "The call would wait for itself",
    };
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(kTexts) ? kTexts[index] : "The call failed";
}

} // namespace

napi_env__::napi_env__(std::shared_ptr<js::Context> context)
    : context_(std::move(context))
{
    const js::Value reflect = context_->Global().GetProperty("Reflect");
    if (reflect.IsObject())
        defineProperty_ = reflect.GetProperty("defineProperty");
}

// Defined here, where js::Deferred is complete, because the map's unique_ptr must be able to
// delete it.
napi_env__::~napi_env__() = default;

JSContextRef napi_env__::Ref() const
{
    return context_->Get();
}

// Growing a deque at its end leaves its elements in place, so earlier handles stay good; a vector
// could move them.
napi_value napi_env__::Push(js::Value value)
{
    handles_.push_back(std::move(value));
    return reinterpret_cast<napi_value>(&handles_.back());
}

napi_handle_scope napi_env__::OpenScope()
{
    // The mark is the number of handles so far, say 3. The scope's handle is its depth, counted
    // from 1 and so never null.
    scopes_.push_back(handles_.size());
    return reinterpret_cast<napi_handle_scope>(scopes_.size());
}

bool napi_env__::CloseScope(napi_handle_scope scope)
{
    if (scopes_.empty() || reinterpret_cast<std::size_t>(scope) != scopes_.size())
        return false;
    // With a mark of 3 and two pushes since, 5 handles shrink back to 3.
    handles_.resize(scopes_.back());
    scopes_.pop_back();
    return true;
}

napi_status napi_env__::Ok()
{
    lastError_ = {};
    return napi_ok;
}

napi_status napi_env__::Fail(napi_status status)
{
    lastError_ = {TextOf(status), nullptr, 0, status};
    return status;
}

napi_deferred napi_env__::Keep(std::unique_ptr<js::Deferred> deferred)
{
    // The address serves as handle and key, and is read before the move empties the pointer.
    const auto handle = reinterpret_cast<napi_deferred>(deferred.get());
    deferreds_.emplace(handle, std::move(deferred));
    return handle;
}

// Takes the entry out, so each deferred is handed over once; an unknown or already released handle
// gives null.
std::unique_ptr<js::Deferred> napi_env__::Release(napi_deferred deferred)
{
    const auto found = deferreds_.find(deferred);
    if (found == deferreds_.end())
        return nullptr;
    auto kept = std::move(found->second);
    deferreds_.erase(found);
    return kept;
}

std::shared_ptr<napi_env__> MakeNapiEnvironment(std::shared_ptr<js::Context> context)
{
    auto environment = std::make_shared<napi_env__>(std::move(context));
    // Set after construction, as no shared_ptr owns the object inside its constructor.
    environment->self = environment;
    return environment;
}
