/*
 * Looks up a view's selection manager through its IViewSelection, giving null when that is absent
 * or uninitialised.
 */
#include "host/selection/ViewSelectionManager.h"

#include "hostlib/selection/IViewSelection.h"

InterfacePtr<ISelectionManager> QueryViewSelectionManager(const IZqUnknown* view)
{
    const InterfacePtr<IViewSelection> holder(view);
    if (!holder || !holder->IsInitialized())
        return nullptr;
    return holder->QuerySelectionManager();
}
