#pragma once

#include "platform/js/Value.h"
#include "platform/zek/napi/NodeApi.h"

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace js {
class Context;
class Deferred;
} // namespace js

/// What Node-API keeps for one script context: the handles of the open scopes, the exception waiting to be taken,
/// the last error and the deferred promises not yet settled. Made and owned by the runtime's context; functions and
/// externals made through it hold it weakly, so that a script that outlives it gets an error, not a dangling one.
struct napi_env__ {
    explicit napi_env__(std::shared_ptr<js::Context> context);
    ~napi_env__();

    napi_env__(const napi_env__&) = delete;
    napi_env__& operator=(const napi_env__&) = delete;

    [[nodiscard]] JSContextRef Ref() const;
    [[nodiscard]] js::Context& Script() const { return *context_; }

    /// A handle in the innermost scope.
    napi_value Push(js::Value value);
    [[nodiscard]] static const js::Value& Get(napi_value value) { return *reinterpret_cast<const js::Value*>(value); }

    [[nodiscard]] napi_handle_scope OpenScope();
    [[nodiscard]] bool CloseScope(napi_handle_scope scope);
    [[nodiscard]] std::size_t OpenScopes() const { return scopes_.size(); }

    napi_status Ok();
    napi_status Fail(napi_status status);
    [[nodiscard]] const napi_extended_error_info& LastError() const { return lastError_; }

    [[nodiscard]] bool HasPendingException() const { return !pendingException_.IsEmpty(); }
    void SetPendingException(js::Value exception) { pendingException_ = std::move(exception); }
    [[nodiscard]] js::Value TakePendingException() { return std::exchange(pendingException_, {}); }

    napi_deferred Keep(std::unique_ptr<js::Deferred> deferred);
    [[nodiscard]] std::unique_ptr<js::Deferred> Release(napi_deferred deferred);

    /// `Reflect.defineProperty`, as the context had it when Node-API first met it.
    [[nodiscard]] const js::Value& DefineProperty() const { return defineProperty_; }

    std::weak_ptr<napi_env__> self;
    /// The runtime's context that owns this environment.
    std::weak_ptr<void> owner;

private:
    std::shared_ptr<js::Context> context_;
    std::deque<js::Value> handles_;
    std::vector<std::size_t> scopes_;
    js::Value pendingException_;
    napi_extended_error_info lastError_{};
    std::map<napi_deferred, std::unique_ptr<js::Deferred>> deferreds_;
    js::Value defineProperty_;
};

/// Makes an environment for a context, with its weak self reference.
[[nodiscard]] std::shared_ptr<napi_env__> MakeNapiEnvironment(std::shared_ptr<js::Context> context);
