#include "hostlib/base/FileUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/workspaces/settings/PreviousProfile.h"
#include "plugin/workspaces/settings/SettingsMigrationMark.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// On a start of a profile that has not yet dealt with an older version's settings, before the interface reads
/// them, brings those of the newest older profile along. The migration leaves its mark once it is over, so that
/// this happens until it has gone as far as it can or the user has left it; a later migration is the user's own
/// choice, from the File menu.
class SettingsMigrationFirstStart final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        const TyFile profile = FileUtils::GetAppRoamingDataFolder();
        const auto service = FromSession<ISettingsMigrationService>();
        if (profile.IsEmpty() || !service)
            return;
        if (SettingsMigrationMark::IsSet(profile))
            return;
        const auto previous = PreviousProfile::Find(profile);
        if (!previous)
            return;
        service->SetRetry(false);
        service->MigrateFrom(previous->folder, previous->versionName);
    }

    void Shutdown() override { }
};

constexpr ImplementationOf<IStartupShutdownService> kSettingsMigrationFirstStartImpl{"SettingsMigrationFirstStart"};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationFirstStart, kSettingsMigrationFirstStartImpl);
const BossClass kSettingsMigrationFirstStartBoss{
    IdFromName<ClassID>("SettingsMigrationFirstStartBoss"),
    {kSettingsMigrationFirstStartImpl, Provides<kStartupShutdownService>()}};
