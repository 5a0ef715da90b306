#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/workspaces/settings/SettingsMigrationLazyStartupShutdown.h"
#include "plugin/workspaces/settings/ValidateRetrySettingsMigrationCmd.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// What the migration dialog's OK leads to. Without a retry asked for, the migration is over. A retry after a
/// failure is checked first; once it may be made, or when the user said yes to a migration by hand, the migration
/// runs again and is told as at the start of the program.
class SettingsMigrationCmd final : public Command {
public:
    explicit SettingsMigrationCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

private:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }

    void Do() override
    {
        const auto service = FromSession<ISettingsMigrationService>();
        if (!service || !service->GetRetry())
            return;
        if (IsRetryable(service->GetStatus())) {
            if (const auto validate = CmdUtils::CreateCommand(kValidateRetrySettingsMigrationCmdBoss))
                (void)CmdUtils::ProcessCommand(validate.get());
            return;
        }
        service->SetRetry(false);
        service->Migrate();
        TellOutcome();
    }

    ZqString CreateName() override { return ZqString::Literal("Migrate Settings"); }

    /// As the start of the program tells a migration.
    static void TellOutcome()
    {
        if (const auto report = CreateObject<IStartupShutdownService>(kSettingsMigrationLazyStartupShutdownBoss))
            report->Startup();
    }
};

constexpr ImplementationOf<ICommand> kSettingsMigrationCmdImpl{"SettingsMigrationCmd"};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationCmd, kSettingsMigrationCmdImpl);
const BossClass kSettingsMigrationCmd{kSettingsMigrationCmdBoss, {kSettingsMigrationCmdImpl}};
