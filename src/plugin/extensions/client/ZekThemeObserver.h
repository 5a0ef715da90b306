#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"

/// On the application: tells the running panel scripts when the interface brightness gives the theme another name.
/// The client host API attaches it as it registers.
inline constexpr auto kZekThemeObserverIID = IdFromName<ZqIID>("IZekThemeObserver");
inline constexpr ImplementationOf<IObserver> kZekThemeObserverImpl{"ZekThemeObserver"};

/// The event that panel scripts hear, with the theme's name ("light", "darkest", "lightest" or "dark") as its data.
inline constexpr char kThemeChangedEvent[] = "themeChanged";
