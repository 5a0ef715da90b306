#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

namespace {

/// Restores the interface preferences from the session workspace before the interface is built, so that the first
/// window is already drawn in the theme of the stored brightness, and tool tips show only if the user left them on.
class PreferencesStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        const auto restored = FromWorkspace<IUserInterfacePreferences>();
        const auto tips = FromSession<IToolTipService>();
        if (!restored || !tips)
            return;
        if (restored->GetTips() == 0)
            tips->DisableToolTips();
        else
            tips->EnableToolTips();
    }
    void Shutdown() override { }
};

constexpr auto kPreferencesStartupBoss = IdFromName<ClassID>("UserInterfacePreferencesStartupBoss");

} // namespace

const BossClass kPreferencesStartup{kPreferencesStartupBoss,
                                    {Provides<kStartupShutdownService>(), Implementation<PreferencesStartup>()}};
