#pragma once

#include "platform/zek/napi/NodeApi.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace selk::seal_napi {

class Context;

/// What a native-information host function is called with: the calling script's context and its arguments, as
/// handles of the call's scope.
struct SelkCallbackInfo {
    std::shared_ptr<Context> context;
    std::size_t argc = 0;
    std::vector<napi_value> argv;
};

} // namespace selk::seal_napi
