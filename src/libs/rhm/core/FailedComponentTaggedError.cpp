#include "libs/rhm/core/FailedComponentTaggedError.h"

namespace CorvaneRHM {

FailedComponentTaggedError::FailedComponentTaggedError(std::string domain, std::int32_t code, std::string description,
                                                       std::shared_ptr<Error> underlying, Failures failures)
    : Error(std::move(domain), code, std::move(description), std::move(underlying))
    , failures_(std::move(failures))
{
}

} // namespace CorvaneRHM
