#pragma once

#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/session/services/IStartupShutdownService.h"

/// Starts the providers of a start-up service, and shuts them down at the end of its scope.
class RunningServices {
public:
    explicit RunningServices(ServiceID service)
        : services_(QueryServices<IStartupShutdownService>(service))
    {
        for (const auto& each : services_)
            each->Startup();
    }

    ~RunningServices()
    {
        for (auto each = services_.rbegin(); each != services_.rend(); ++each)
            (*each)->Shutdown();
    }

    RunningServices(const RunningServices&) = delete;
    RunningServices& operator=(const RunningServices&) = delete;

private:
    std::vector<InterfacePtr<IStartupShutdownService>> services_;
};
