#include "hostlib/base/FileUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/CAlert.h"
#include "plugin/workspaces/settings/ImportExportPrefsActionComponent.h"
#include "plugin/workspaces/settings/SettingsMigrationRun.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// Brings the newest older version's settings along when the user asks, however often.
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
        SettingsMigrationRun(*service, true).Run(*previous);
    }
};

constexpr ImplementationOf<IActionComponent> kSettingsMigrationManualActionComponentImpl{137267};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationManualActionComponent, kSettingsMigrationManualActionComponentImpl);
const BossClass kSettingsMigrationManualActionComponentBoss{
    IdFromName<ClassID>("SettingsMigrationManualActionComponentBoss"), {kSettingsMigrationManualActionComponentImpl}};
