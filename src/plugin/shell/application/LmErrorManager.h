#pragma once

#include "platform/lumo/core/Errors.h"

namespace lumocore::config {

/// Turns the framework's errors into the host's assertion reports, and into TyUIException where the framework asks
/// for an exception.
class LmErrorManager final : public ErrorManager {
public:
    /// Never lets an exception out: one that the task raises is reported and answers 1.
    int RunTaskCatchingExceptions(Task&& task) override;
    /// Reports the message; then throws it as a TyUIException, or rethrows the exception being handled. With neither
    /// to do, it returns, since a rethrow without an exception would end the process.
    void RaiseError(bool throwException, const std::string& message) override;
};

} // namespace lumocore::config
