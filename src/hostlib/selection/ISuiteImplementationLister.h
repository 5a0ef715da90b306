#pragma once

#include "hostlib/object_model/InterfacePtr.h"

#include <vector>

/// The implementations of one suite that a request to an abstract selection reaches.
using SuiteImplementationList = std::vector<InterfacePtr<IZqUnknown>>;

/// The integrator of an abstract selection: which concrete selections' implementations of a suite a request goes to.
class ISuiteImplementationLister : public IZqUnknown {
public:
    static constexpr ZqIID kIID{414};

    /// Each entry answers `suite`. The suite's dispatch walks the list from its last entry to its first.
    [[nodiscard]] virtual SuiteImplementationList QuerySuiteImplementations(ZqIID suite) = 0;
};
