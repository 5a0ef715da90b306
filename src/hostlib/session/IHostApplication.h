#pragma once

#include "hostlib/object_model/IZqUnknown.h"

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
};
