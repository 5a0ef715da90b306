#include "hostlib/base/FileUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/CServiceProvider.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IStartupShutdownService.h"
#include "hostlib/streams/StreamUtil.h"
#include "plugin/workspaces/settings/PreviousProfile.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// On the first start of a profile that has never taken an older version's settings, before the interface reads
/// them, brings those of the newest older profile along. The mark is left whatever the outcome, so that this
/// happens once; a later migration is the user's own choice, from the File menu.
class SettingsMigrationFirstStart final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        const TyFile profile = FileUtils::GetAppRoamingDataFolder();
        const auto service = FromSession<ISettingsMigrationService>();
        if (profile.IsEmpty() || !service)
            return;
        const TyFile mark = FileUtils::Join(profile, ZqString::Literal(".settings-migrated"));
        if (mark.Exists())
            return;
        const auto previous = PreviousProfile::Find(profile);
        if (!previous)
            return;
        service->SetRetry(false);
        service->MigrateFrom(previous->folder, previous->versionName);
        [[maybe_unused]] const ErrorCode marked = StreamUtil::WriteFile(mark, previous->versionName.GetUTF8String());
    }

    void Shutdown() override { }
};

constexpr ImplementationOf<IStartupShutdownService> kSettingsMigrationFirstStartImpl{"SettingsMigrationFirstStart"};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationFirstStart, kSettingsMigrationFirstStartImpl);
const BossClass kSettingsMigrationFirstStartBoss{
    IdFromName<ClassID>("SettingsMigrationFirstStartBoss"),
    {kSettingsMigrationFirstStartImpl, Provides<kStartupShutdownService>()}};
