#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <functional>

inline constexpr auto kApplicationBoss = IdFromName<ClassID>("ApplicationBoss");

enum class ApplicationState {
    kStarting = 1,
    kRunning = 2,
    kQuitting = 3,
    kShuttingDown = 4,
};

/// The application. Its id is also the protocol on which its subject announces changes.
class IHostApplication : public IZqUnknown {
public:
    static constexpr ZqIID kIID{259};

    [[nodiscard]] virtual ApplicationState GetState() const = 0;
    virtual void SetState(ApplicationState state) = 0;
    /// Asks the host to end the program as the user's quit does and start it again as it was started; false when
    /// the host cannot or the user keeps the program running.
    virtual bool RequestRestart() = 0;
};

/// What the host does when a restart is asked for, as `IHostApplication::RequestRestart` answers; none for a host
/// that cannot restart.
using ApplicationRestarter = std::function<bool()>;
void SetApplicationRestarter(ApplicationRestarter restarter);
