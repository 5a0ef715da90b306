/*
 * Passes lookups on to the `ISelectionManager` of the same boss, queried afresh on each call, so
 * it keeps no state and answers empty when the boss has no manager.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "plugin/selection/manager/SelectionManagerIDs.h"

namespace {

/// The selection manager's lookups, for the rest of the selection code on the same abstract selection.
class PrivateSelectionAccess final : public CZqUnknown<IPrivateSelectionAccess> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override
    {
        // This query goes through the boss's gate, which lets it pass because the manager belongs
        // to the always enabled class.
        const InterfacePtr<ISelectionManager> manager(this);
        return manager ? manager->QueryCSB(csb) : nullptr;
    }

    [[nodiscard]] InterfacePtr<IDefaultCSB> QueryDefaultCSB() const override
    {
        const InterfacePtr<ISelectionManager> manager(this);
        return manager ? manager->QueryDefaultCSB() : nullptr;
    }

    [[nodiscard]] SuiteImplementationList GetSuiteImplementations(ISelectionManager::SuiteMode mode,
                                                                  ZqIID iid) const override
    {
        const InterfacePtr<ISelectionManager> manager(this);
        // An empty list can therefore mean no match or no manager.
        return manager ? manager->GetSuiteImplementations(mode, iid) : SuiteImplementationList();
    }
};

REGISTER_IMPLEMENTATION(PrivateSelectionAccess, kPrivateSelectionAccessImpl);

} // namespace
