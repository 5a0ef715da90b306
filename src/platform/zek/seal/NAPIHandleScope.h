#pragma once

#include "platform/zek/napi/NodeApi.h"

#include <memory>

namespace selk::seal_napi {

class Context;

/// A Node-API handle scope for as long as it lives: the handles made meanwhile go with it.
class NAPIHandleScope {
public:
    explicit NAPIHandleScope(napi_env env);
    explicit NAPIHandleScope(const std::shared_ptr<Context>& context);
    ~NAPIHandleScope();

    NAPIHandleScope(const NAPIHandleScope&) = delete;
    NAPIHandleScope& operator=(const NAPIHandleScope&) = delete;

private:
    napi_env env_;
    napi_handle_scope scope_ = nullptr;
};

} // namespace selk::seal_napi
