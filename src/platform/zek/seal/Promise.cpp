#include "platform/zek/seal/Promise.h"

#include "platform/js/Context.h"
#include "platform/js/Deferred.h"
#include "platform/js/ScriptError.h"
#include "platform/zek/napi/Environment.h"
#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/MessageSource.h"
#include "platform/zek/seal/NAPIHandleScope.h"

namespace selk::seal_napi {

Promise::Promise(const char* label)
    : label_(label ? label : "")
{
}

Promise::~Promise()
{
    // The scripts' promises that never heard an outcome go on their own threads, as they must.
    for (Holder& holder : holders_)
        if (const auto context = holder.context.lock())
            context->async([deferred = std::move(holder.deferred)] {});
}

void Promise::invokeAllContexts()
{
    for (const Holder& holder : holders_)
        Deliver(holder);
}

void Promise::resolve(Resolver value)
{
    Store(true, std::move(value));
}

void Promise::reject(Resolver reason)
{
    Store(false, std::move(reason));
}

void Promise::reject()
{
    Store(false, {});
}

void Promise::Store(bool outcome, Resolver value)
{
    {
        const std::lock_guard lock(mutex);
        settled = true;
        fulfilled = outcome;
        resolver.swap(value);
        invokeAllContexts();
    }
    // The previous resolver, now in `value`, goes outside the lock: what it holds may settle again.
    condition.notify_all();
}

napi_value Promise::Attach(const std::shared_ptr<Context>& context)
{
    auto deferred = std::make_shared<js::Deferred>(context->Script().Get());
    const napi_value promise = context->env->Push(deferred->Promise());
    const std::lock_guard lock(mutex);
    holders_.push_back({context, std::move(deferred)});
    if (settled)
        Deliver(holders_.back());
    return promise;
}

void Promise::Deliver(const Holder& holder)
{
    const auto context = holder.context.lock();
    if (!context)
        return;
    context->async([promise = shared_from_this(), weak = holder.context, deferred = holder.deferred] {
        if (const auto alive = weak.lock())
            Settle(promise, alive, *deferred);
    });
}

void Promise::Settle(const std::shared_ptr<Promise>& promise, const std::shared_ptr<Context>& context,
                     js::Deferred& deferred)
{
    Resolver resolver;
    bool fulfilled = false;
    {
        const std::lock_guard lock(promise->mutex);
        if (!promise->settled)
            return;
        resolver = promise->resolver;
        fulfilled = promise->fulfilled;
    }
    if (deferred.IsSettled())
        return;

    const NAPIHandleScope scope(context);
    napi_env__& env = *context->env;
    js::Value value;
    try {
        const napi_value made = resolver ? resolver(context) : nullptr;
        value = made ? napi_env__::Get(made) : js::Value();
    } catch (const std::exception& error) {
        // The value could not be built (its context has gone, say): the script learns why.
        fulfilled = false;
        value = js::Value::Error(env.Ref(), error.what());
    }
    if (env.HasPendingException()) {
        fulfilled = false;
        value = env.TakePendingException();
    }
    try {
        if (fulfilled)
            deferred.Resolve(value);
        else
            deferred.Reject(value);
    } catch (const js::ScriptError& error) {
        const MessageSource source{promise->label_};
        context->logException(env.Push(error.ToValue(env.Ref())), &source, false, nullptr);
    }
    promise->Forget(deferred);
}

void Promise::Forget(const js::Deferred& deferred)
{
    // A script's promise settles once: a later outcome has nothing to tell it, and it need not be kept.
    const std::lock_guard lock(mutex);
    std::erase_if(holders_, [&deferred](const Holder& holder) { return holder.deferred.get() == &deferred; });
}

} // namespace selk::seal_napi
