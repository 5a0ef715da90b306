/*
 * Filters the interface queries on an abstract selection's boss: the base class finds the
 * interface, and the manager's `IsSuiteEnabled` decides whether the caller gets it.
 */
#include "plugin/selection/manager/SelBossControllingUnknown.h"

#include "hostlib/selection/ISelectionManager.h"

#include <new>

namespace {

constexpr ZqIID kObjectChangeTrackerIID{358};

} // namespace

IZqUnknown* SelBossControllingUnknown::QueryInterface(ZqIID iid) const
{
    if (iid == IControllingUnknown::kIID || iid == IZqUnknown::kIID || iid == kObjectChangeTrackerIID)
        return ZqControllingUnknown::QueryInterface(iid);

    // The base class is asked directly, as a query through this method would call itself without
    // end.
    IZqUnknown* answer = ZqControllingUnknown::QueryInterface(ISelectionManager::kIID);
    if (!answer)
        return ZqControllingUnknown::QueryInterface(iid);
    const auto manager = InterfacePtr<ISelectionManager>::Adopt(static_cast<ISelectionManager*>(answer));
    return manager->IsSuiteEnabled(iid) ? ZqControllingUnknown::QueryInterface(iid) : nullptr;
}

IControllingUnknown* SelBossControllingUnknown::Create(ClassID bossClass)
{
    return new (std::nothrow) SelBossControllingUnknown(bossClass);
}
