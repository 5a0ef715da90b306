#include "plugin/extensions/client/PanelObserverSupport.h"

#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHostApplication.h"
#include "plugin/selection/broadcast/api/BroadcastIDs.h"

namespace panel_observers {

bool PanelsAreAway()
{
    if (const auto extensions = FromSession<ILegacyExtensionServices>(); extensions && extensions->IsSuspended())
        return true;
    const auto application = FromApplication<IHostApplication>();
    const ApplicationState state = application ? application->GetState() : ApplicationState::kRunning;
    return state == ApplicationState::kQuitting || state == ApplicationState::kShuttingDown;
}

bool IsIdleDelivery()
{
    return TessarySessionDataManager::GetInstance().GetValue(kSelectionIdleBroadcastKey).has_value();
}

UIDList LayoutItems(const ISelectionManager* selection)
{
    UIDList items;
    if (!selection)
        return items;
    if (const InterfacePtr<ISelectionDataSuitePrivate> data{selection->QueryCSB(kLayoutCSBBoss).get()})
        data->GetItems(items);
    return items;
}

} // namespace panel_observers
