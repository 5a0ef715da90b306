/*
 * Opens a Node-API handle scope on construction and closes it on destruction; a failed open leaves
 * `scope_` null, so the destructor then closes nothing.
 */
#include "platform/zek/seal/NAPIHandleScope.h"

#include "platform/zek/seal/Context.h"

namespace selk::seal_napi {

NAPIHandleScope::NAPIHandleScope(napi_env env)
    : env_(env)
{
    if (napi_open_handle_scope(env_, &scope_) != napi_ok)
        scope_ = nullptr;
}

NAPIHandleScope::NAPIHandleScope(const std::shared_ptr<Context>& context)
    : NAPIHandleScope(context ? context->env : nullptr)
{
}

NAPIHandleScope::~NAPIHandleScope()
{
    if (scope_)
        napi_close_handle_scope(env_, scope_);
}

} // namespace selk::seal_napi
