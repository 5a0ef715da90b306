#pragma once

#include "platform/zek/napi/NodeApi.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace js {
class Deferred;
}

namespace selk::seal_napi {

class Context;

/// A promise that the host settles, on any thread, and that scripts await. Made through `std::make_shared`. The host
/// settles it by taking `mutex`, setting `settled`, `fulfilled` and `resolver`, calling `invokeAllContexts()` under
/// the lock, and notifying `condition` after. Each script context that holds the promise then gets the outcome on
/// its own script thread: `resolver` builds the value there, and the script's promise resolves with it, or rejects
/// when `fulfilled` is false. A context that takes the promise after it was settled gets the outcome all the same.
/// A script's promise settles once: a later outcome replaces the stored one for contexts that attach later.
class Promise : public std::enable_shared_from_this<Promise> {
public:
    using Resolver = std::function<napi_value(const std::shared_ptr<Context>& context)>;

    Promise() = default;
    /// `label` names the host operation that made it, in the runtime's messages.
    explicit Promise(const char* label);
    ~Promise();

    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;

    std::mutex mutex;
    std::condition_variable condition;
    Resolver resolver;
    bool settled = false;
    bool fulfilled = false;

    /// Delivers the stored outcome to every context that holds the promise. Call with `mutex` held.
    void invokeAllContexts();
    /// Settle it: under the lock store the outcome and deliver it, then notify. A later settle replaces the outcome.
    void resolve(Resolver value);
    void reject(Resolver reason);
    /// Settles it rejected, without a value.
    void reject();

    /// The script promise for this one in `context`, which now holds it. On the context's script thread.
    [[nodiscard]] napi_value Attach(const std::shared_ptr<Context>& context);
    [[nodiscard]] const std::string& Label() const { return label_; }

private:
    struct Holder {
        std::weak_ptr<Context> context;
        std::shared_ptr<js::Deferred> deferred;
    };

    void Store(bool outcome, Resolver value);
    void Deliver(const Holder& holder);
    void Forget(const js::Deferred& deferred);
    static void Settle(const std::shared_ptr<Promise>& promise, const std::shared_ptr<Context>& context,
                       js::Deferred& deferred);

    std::string label_;
    std::vector<Holder> holders_;
};

} // namespace selk::seal_napi
