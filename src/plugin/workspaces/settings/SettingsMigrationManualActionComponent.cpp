#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/settings/ImportExportPrefsActionComponent.h"
#include "plugin/workspaces/settings/SettingsMigrationDialogIDs.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// Brings an older version's settings along when the user asks, however often: the dialog asks first, as the older
/// settings replace the current ones of the same name.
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
        service->SetRetry(true);
        if (service->IsPreviousApplicationRunning())
            service->SetStatus(SettingsMigrationStatus::kOldApplicationOpen, false);
        SettingsMigrationDialog::Open();
    }
};

constexpr ImplementationOf<IActionComponent> kSettingsMigrationManualActionComponentImpl{137267};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationManualActionComponent, kSettingsMigrationManualActionComponentImpl);
const BossClass kSettingsMigrationManualActionComponentBoss{
    IdFromName<ClassID>("SettingsMigrationManualActionComponentBoss"), {kSettingsMigrationManualActionComponentImpl}};
