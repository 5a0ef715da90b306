#pragma once

#include "platform/js/Types.h"
#include "platform/js/Value.h"

#include <functional>
#include <span>
#include <string_view>

namespace js {

/// What a native function is called with.
struct CallInfo {
    JSContextRef context;
    /// Undefined when called without one.
    Value self;
    std::span<const Value> arguments;
    /// True for `new f()`.
    bool constructing = false;

    /// The argument at `index`, undefined past the end.
    [[nodiscard]] Value Argument(std::size_t index) const;
};

/// A native function's body. Throwing `ScriptError` throws its value to the script (a new `Error` for one made on
/// the C++ side); any other exception throws an `Error` with its text. An empty result is undefined.
using NativeCallback = std::function<Value(const CallInfo& call)>;

/// A JavaScript function that runs `callback`, which lives as long as the function does. It has the usual prototype,
/// so `call`, `apply` and `bind` work.
[[nodiscard]] Value MakeFunction(JSContextRef context, std::string_view name, NativeCallback callback);

} // namespace js
