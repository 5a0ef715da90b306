// The tracker registry on its singleton, the tracking records on the session, and the timers for trackers' bosses.
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/trackers/ITrackerRegister.h"
#include "hostlib/trackers/TrackerIds.h"
#include "plugin/tools/trackers/CTrackerFactory.h"
#include "plugin/tools/trackers/DynamicTrackerData.h"
#include "plugin/tools/trackers/TrackerTimers.h"

REGISTER_IMPLEMENTATION(CTrackerFactory, kTrackerFactoryImpl);
REGISTER_IMPLEMENTATION(ServiceProviderOf<kTrackerRegisterService>, kTrackerRegisterProviderImpl);
REGISTER_IMPLEMENTATION(MouseTracker, kMouseTrackerImpl);
REGISTER_IMPLEMENTATION(PatientUserTimer, kPatientUserTimerImpl);
REGISTER_IMPLEMENTATION(DynamicPauseTimer, kDynamicPauseTimerImpl);
REGISTER_IMPLEMENTATION(DynamicTrackerData, kDynamicTrackerDataImpl);
REGISTER_IMPLEMENTATION(DynamicTransformData, kDynamicTransformDataImpl);

const BossClass kTrackerRegistry{kTrackerRegistryBoss, {kTrackerFactoryImpl}};
const AddIn kTrackingDataOnSession{kSessionBoss, {kDynamicTrackerDataImpl, kDynamicTransformDataImpl}};

namespace {

/// Fills the tracker registry once the interface is up, unless the session brought it back filled.
class TrackerStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto registry = FromSingleton<ITrackerFactory>(kTrackerRegistryBoss))
            registry->RegisterTrackers();
    }
    void Shutdown() override { }
};

} // namespace

constexpr ImplementationOf<IStartupShutdownService> kTrackerStartupImpl{"TrackerStartup"};
REGISTER_IMPLEMENTATION(TrackerStartup, kTrackerStartupImpl);
const BossClass kTrackerStartupBoss{IdFromName<ClassID>("TrackerStartupBoss"),
                                    {Provides<kLazyStartupShutdownService>(), kTrackerStartupImpl}};
