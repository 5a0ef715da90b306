/*
 * Runs over the providers of the panel service to register or unregister their panels, querying
 * the service afresh on each call.
 */
#include "plugin/panels/manager/PanelProviders.h"

#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/panels/IPanelProvider.h"

void RegisterProvidedPanels()
{
    for (const auto& provider : QueryServices<IPanelProvider>(kPanelProviderService))
        provider->RegisterPanels();
}

void UnregisterProvidedPanels()
{
    for (const auto& provider : QueryServices<IPanelProvider>(kPanelProviderService))
        provider->UnregisterPanels();
}
