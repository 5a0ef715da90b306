#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <functional>
#include <string_view>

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

    [[nodiscard]] virtual std::int32_t GetMajorVersion() const = 0;
    [[nodiscard]] virtual std::int32_t GetMinorVersion() const = 0;
    [[nodiscard]] virtual std::int32_t GetPatchLevel() const = 0;
    [[nodiscard]] virtual std::int32_t GetBuildNumber() const = 0;
};

/// The version of the application, as its host declares it.
struct ApplicationVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;
    std::int32_t build = 0;
};
/// Set by the host when its session starts; all zero until then.
void SetApplicationVersion(const ApplicationVersion& version);
/// "25.3.2" or "25.3.2.117" gives its numbers; a part that is missing or not a number gives 0.
[[nodiscard]] ApplicationVersion ParseApplicationVersion(std::string_view text);

/// What the host does when a restart is asked for, as `IHostApplication::RequestRestart` answers; none for a host
/// that cannot restart.
using ApplicationRestarter = std::function<bool()>;
void SetApplicationRestarter(ApplicationRestarter restarter);
