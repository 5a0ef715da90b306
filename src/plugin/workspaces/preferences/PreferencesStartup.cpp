#include "hostlib/session/CServiceProvider.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IStartupShutdownService.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

namespace {

/// Restores the interface preferences from the session workspace before the interface is built, so that the first
/// window is already drawn in the theme of the stored brightness.
class PreferencesStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override { [[maybe_unused]] const auto restored = FromWorkspace<IUserInterfacePreferences>(); }
    void Shutdown() override { }
};

constexpr auto kPreferencesStartupBoss = IdFromName<ClassID>("UserInterfacePreferencesStartupBoss");

} // namespace

const BossClass kPreferencesStartup{kPreferencesStartupBoss,
                                    {Provides<kStartupShutdownService>(), Implementation<PreferencesStartup>()}};
