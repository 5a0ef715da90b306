#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"

namespace {

/// The integrator of every abstract selection: a request goes to the concrete selections that hold a selection, or
/// to the default one when none does.
class SuiteImplementationLister final : public CZqUnknown<ISuiteImplementationLister> {
public:
    using CZqUnknown::CZqUnknown;

    SuiteImplementationList QuerySuiteImplementations(ZqIID suite) override
    {
        const InterfacePtr<ISelectionManager> manager(this);
        if (!manager)
            return {};
        return manager->GetSuiteImplementations(ISelectionManager::SuiteMode::kEnabledCSBs, suite);
    }
};

const AddIn kIntegratorOnEverySelection{kAlwaysEnabledSuitesClass, {Implementation<SuiteImplementationLister>()}};

} // namespace
