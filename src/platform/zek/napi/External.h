#pragma once

#include "platform/js/Value.h"
#include "platform/zek/napi/NodeApi.h"

/// Script objects that carry a native pointer for Node-API (`napi_create_external`), finalized with their object.
namespace zek {

[[nodiscard]] js::Value MakeExternal(napi_env env, void* data, napi_finalize finalize, void* hint);
[[nodiscard]] bool IsExternal(const js::Value& value);
[[nodiscard]] void* ExternalData(const js::Value& value);

} // namespace zek
