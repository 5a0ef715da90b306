#pragma once

#include <stdexcept>

/// Whether the JavaScript engine has been loaded, and the error of a machine that lacks it.
namespace js {

/// The engine's library, or a function of it, could not be found. The message says which.
class EngineUnavailable : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// True once a script, a context or a value has needed the engine. Start-up must leave it false.
[[nodiscard]] bool EngineIsLoaded();

} // namespace js
