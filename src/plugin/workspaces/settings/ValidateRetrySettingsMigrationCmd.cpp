#include "plugin/workspaces/settings/ValidateRetrySettingsMigrationCmd.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/settings/SettingsMigrationDialogIDs.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// The pause before the dialog shows again, so that it is seen to be a new answer.
constexpr unsigned kReopenDelayMilliseconds = 200;

/// A retry is made when there are older settings and its cause may have gone: the older profile can be read again
/// and the older version has quit, or, where it cannot be read, not everything failed for want of access. Otherwise
/// the dialog shows again, as the retry would fail as before.
class ValidateRetrySettingsMigrationCmd final : public Command {
public:
    explicit ValidateRetrySettingsMigrationCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

private:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }

    void Do() override
    {
        const auto service = FromSession<ISettingsMigrationService>();
        if (!service)
            return;
        const bool hasPrevious = service->HasPreviousSettings();
        const bool readable = service->ShouldValidateRetry();
        const SettingsMigrationStatus status = service->GetStatus();
        const bool mayRetry = (!readable && status != SettingsMigrationStatus::kNoPermissions)
                              || (readable && !service->IsPreviousApplicationRunning());
        if (hasPrevious && mayRetry) {
            service->SetStatus(SettingsMigrationStatus::kSuccess, true);
            service->SetRetry(true);
            if (const auto command = CmdUtils::CreateCommand(kSettingsMigrationCmdBoss))
                (void)CmdUtils::ScheduleCommand(command.get());
            return;
        }
        SettingsMigrationDialog::Open(kReopenDelayMilliseconds);
    }

    ZqString CreateName() override { return ZqString::Literal("Validate Settings Migration Retry"); }
};

constexpr ImplementationOf<ICommand> kValidateRetrySettingsMigrationCmdImpl{137266};

} // namespace

REGISTER_IMPLEMENTATION(ValidateRetrySettingsMigrationCmd, kValidateRetrySettingsMigrationCmdImpl);
const BossClass kValidateRetrySettingsMigrationCmd{kValidateRetrySettingsMigrationCmdBoss,
                                                   {kValidateRetrySettingsMigrationCmdImpl}};
