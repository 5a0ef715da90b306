#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/CAlert.h"
#include "plugin/workspaces/settings/ImportExportPrefsActionComponent.h"
#include "plugin/workspaces/settings/SettingsMigrationRun.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

constexpr int32_t kYesButton = 1;
constexpr int32_t kNoButton = 2;

/// The older settings replace the current ones of the same name, so the user confirms first; No is the default.
bool ConfirmMigration(const PreviousProfile& previous)
{
    CAlert::Request request;
    request.message =
        StringUtils::WithParameters(ZqString("kSettingsMigrationManualTrgWarningMsg"), {previous.versionName});
    request.buttons = {ZqString("kSettingsMigrationYesStr"), ZqString("kSettingsMigrationNoStr")};
    request.defaultButton = kNoButton;
    request.cancelButton = kNoButton;
    return CAlert::ModalAlert(request).button == kYesButton;
}

/// Brings the newest older version's settings along when the user asks and confirms, however often.
class SettingsMigrationManualActionComponent final : public ImportExportPrefsActionComponent {
public:
    using ImportExportPrefsActionComponent::ImportExportPrefsActionComponent;

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        if (action != kMigrateSettingsAction)
            return;
        const auto service = FromSession<ISettingsMigrationService>();
        if (!service)
            return;
        const auto previous = PreviousProfile::Find(FileUtils::GetAppRoamingDataFolder());
        if (!previous) {
            CAlert::WarningAlert(ZqString("kSettingsMigrationNoOldSettingsToMigrateMsg"));
            return;
        }
        if (!ConfirmMigration(*previous))
            return;
        SettingsMigrationRun(*service, true).Run(*previous);
    }
};

constexpr ImplementationOf<IActionComponent> kSettingsMigrationManualActionComponentImpl{137267};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationManualActionComponent, kSettingsMigrationManualActionComponentImpl);
const BossClass kSettingsMigrationManualActionComponentBoss{
    IdFromName<ClassID>("SettingsMigrationManualActionComponentBoss"), {kSettingsMigrationManualActionComponentImpl}};
