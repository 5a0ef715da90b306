#pragma once

#include "libs/rhm/core/Error.h"

/// An error that lists, for each component of a composite operation that failed, that component's error.

namespace CorvaneRHM {

/// What the failure list needs to know of a component.
class FailedComponent {
public:
    virtual ~FailedComponent() = default;
    [[nodiscard]] virtual std::string getId() const = 0;
    [[nodiscard]] virtual std::string getPath() const = 0;
};

class FailedComponentTaggedError : public Error {
public:
    using Failures = std::map<std::shared_ptr<FailedComponent>, std::shared_ptr<Error>>;

    FailedComponentTaggedError(std::string domain, std::int32_t code, std::string description,
                               std::shared_ptr<Error> underlying, Failures failures);

    [[nodiscard]] const Failures& getFailures() const { return failures_; }

private:
    Failures failures_;
};

} // namespace CorvaneRHM
