// The asset panel's events reach the host from the start of the interface to its end.
#include "hostlib/extensions/IZekVeskExtension.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"

namespace {

// Registers the panel's event handlers at startup and takes them off again at shutdown, through
// the same session object.
class AssetPanelStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        // A session without the wrapper is no error: nothing is registered, and Shutdown skips its
        // part in the same way.
        if (const auto events = FromSession<IZekVeskExtensionEventsWrapper>())
            events->RegisterEventHandlers();
    }
    void Shutdown() override
    {
        if (const auto events = FromSession<IZekVeskExtensionEventsWrapper>())
            events->UnregisterEventHandlers();
    }
};

// The service ID provided here declares the boss as a lazy startup and shutdown service.
const BossClass kAssetPanelStartupBoss{IdFromName<ClassID>("AssetPanelStartupBoss"),
                                       {Implementation<AssetPanelStartup>(), Provides<kLazyStartupShutdownService>()}};

} // namespace
