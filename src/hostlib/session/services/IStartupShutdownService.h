#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// Started once the session, its database and the plug-in are there, before the user interface.
inline constexpr auto kStartupShutdownService = IdFromName<ServiceID>("StartupShutdownService");
/// Started once the user interface is up, and shut down before it goes.
inline constexpr auto kLazyStartupShutdownService = IdFromName<ServiceID>("LazyStartupShutdownService");

/// Work for the start and the end of the session. Services are shut down in the reverse of the order they started in.
class IStartupShutdownService : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IStartupShutdownService");

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};
