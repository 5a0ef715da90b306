#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/session/services/IQ7ServiceProvider.h"
#include "hostlib/trackers/IDynamicTrackerData.h"
#include "hostlib/trackers/IDynamicTransformData.h"
#include "hostlib/trackers/ITrackerFactory.h"
#include "hostlib/trackers/ITrackerTimer.h"

/// The singleton that carries the tracker registry; it is kept with the session. Reach it as
/// `FromSingleton<ITrackerFactory>(kTrackerRegistryBoss)`.
inline constexpr auto kTrackerRegistryBoss = IdFromName<ClassID>("TrackerRegistryBoss");

// The implementations that a tracker's boss, or a provider of trackers, names in its class table.
inline constexpr ImplementationOf<ITrackerFactory> kTrackerFactoryImpl{360};
/// Makes its boss a provider of tracker registration; the boss brings an `ITrackerRegister` of its own.
inline constexpr ImplementationOf<IQ7ServiceProvider> kTrackerRegisterProviderImpl{469};
inline constexpr ImplementationOf<ITrackerTimer> kMouseTrackerImpl{319};
inline constexpr ImplementationOf<ITrackerTimer> kPatientUserTimerImpl{429};
inline constexpr ImplementationOf<ITrackerTimer> kDynamicPauseTimerImpl{91161};
/// On the session.
inline constexpr ImplementationOf<IDynamicTrackerData> kDynamicTrackerDataImpl{118896};
inline constexpr ImplementationOf<IDynamicTransformData> kDynamicTransformDataImpl{112686};

// Where a tracker's boss keeps its timers besides the mouse tracker, which answers `ITrackerTimer` itself.
inline constexpr auto kPatientUserTimerIID = IdFromName<ZqIID>("IPatientUserTimer");
inline constexpr auto kDynamicPauseTimerIID = IdFromName<ZqIID>("IDynamicPauseTimer");
