#include "hostlib/commands/Command.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// Restarts the application so that it runs at the interface scale just chosen. It changes no data of its own.
class UIScalingPrefsRestartCmd final : public Command {
public:
    explicit UIScalingPrefsRestartCmd(IZqUnknown* boss)
        : Command(boss)
    {
        // Nothing to take back.
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        if (const auto service = FromSession<ISettingsMigrationService>())
            (void)service->RestartApplication();
    }
    ZqString CreateName() override { return ZqString::Literal("Restart for UI Scaling"); }
};

constexpr ImplementationOf<ICommand> kUIScalingPrefsRestartCmdImpl{137371};

} // namespace

REGISTER_IMPLEMENTATION(UIScalingPrefsRestartCmd, kUIScalingPrefsRestartCmdImpl);
const BossClass kUIScalingPrefsRestartCmdBoss{kUIScalingPrefsRestartCmd, {kUIScalingPrefsRestartCmdImpl}};
