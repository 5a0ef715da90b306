// The cursor manager and the application's cursor providers, on the application object.
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/tools/cursors/CursorProviders.h"
#include "plugin/tools/cursors/WCursorMgr.h"

// The manager goes on the application object below, where CreationCursorProvider and the startup
// service look it up with FromApplication.
constexpr ImplementationOf<ICursorMgr> kWCursorMgrImpl{323};
REGISTER_IMPLEMENTATION(WCursorMgr, kWCursorMgrImpl);
// The cross-hair and the I-beam have interfaces of their own, unlike the providers further down,
// so that both can sit on the application boss and still be asked for separately.
constexpr ImplementationOf<ICrossHairCursorProvider> kCrossHairCursorProviderImpl{32778};
REGISTER_IMPLEMENTATION(CrossHairCursorProvider, kCrossHairCursorProviderImpl);
constexpr ImplementationOf<IIBeamCursorProvider> kIBeamCursorProviderImpl{32779};
REGISTER_IMPLEMENTATION(IBeamCursorProvider, kIBeamCursorProviderImpl);

// For the bosses of views and tools that want one of these.
constexpr ImplementationOf<ICursorProvider> kSimpleCursorProviderImpl{32770};
REGISTER_IMPLEMENTATION(SimpleCursorProvider, kSimpleCursorProviderImpl);
constexpr ImplementationOf<ICursorProvider> kPointerCursorProviderImpl{32780};
REGISTER_IMPLEMENTATION(PointerCursorProvider, kPointerCursorProviderImpl);
// WindowFrameCursorProvider is registered under three implementation IDs, 32785, 32781 and 32782,
// so a change to that class reaches the bosses that name any of them.
constexpr ImplementationOf<ICursorProvider> kWindowFrameCursorProviderImpl{32785};
REGISTER_IMPLEMENTATION(WindowFrameCursorProvider, kWindowFrameCursorProviderImpl);
constexpr ImplementationOf<ICursorProvider> kWFrameCursorProviderImpl{32781};
REGISTER_IMPLEMENTATION(WindowFrameCursorProvider, kWFrameCursorProviderImpl);
constexpr ImplementationOf<ICursorProvider> kWPlatformCursorProviderImpl{32782};
REGISTER_IMPLEMENTATION(WindowFrameCursorProvider, kWPlatformCursorProviderImpl);

// Keeps the cursor last given to SetSingleCursor, so its answer depends on state and not only on
// the call.
constexpr ImplementationOf<ICursorProvider> kCreationCursorProviderImpl{32784};
REGISTER_IMPLEMENTATION(CreationCursorProvider, kCreationCursorProviderImpl);
constexpr ImplementationOf<ICursorProvider> kSelectionArrowCursorProviderImpl{32783};
REGISTER_IMPLEMENTATION(SelectionArrowCursorProvider, kSelectionArrowCursorProviderImpl);

const AddIn kCursorsOnApplication{kApplicationBoss,
                                  {kWCursorMgrImpl, kCrossHairCursorProviderImpl, kIBeamCursorProviderImpl}};

namespace {

/// Starts the cursor manager once the interface is up, and stops it, purging its cursors, before it goes.
class CursorStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto cursors = FromApplication<ICursorMgr>())
            cursors->Startup();
    }
    // Looks the manager up again instead of keeping it from Startup, so the service holds no
    // state; without a manager it does nothing.
    void Shutdown() override
    {
        if (const auto cursors = FromApplication<ICursorMgr>())
            cursors->Shutdown();
    }
};

} // namespace

constexpr ImplementationOf<IStartupShutdownService> kCursorStartupShutdownImpl{"CursorStartupShutdown"};
REGISTER_IMPLEMENTATION(CursorStartupShutdown, kCursorStartupShutdownImpl);
// Offers the service and the implementation behind it on one boss. The class ID comes from the
// name, so changing the string changes the ID.
const BossClass kCursorStartup{IdFromName<ClassID>("CursorStartupShutdownBoss"),
                               {Provides<kLazyStartupShutdownService>(), kCursorStartupShutdownImpl}};
