#include "hostlib/base/FileUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/CServiceProvider.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IStartupShutdownService.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/MainThread.h"
#include "plugin/workspaces/settings/SettingsMigrationRun.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// Once the interface is up on a profile that has never taken an older version's settings, brings those of the
/// newest older profile along. The mark is left whatever the outcome, so that the user is asked once; a later
/// migration is the user's own choice.
class SettingsMigrationStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        const TyFile profile = FileUtils::GetAppRoamingDataFolder();
        const TyFile mark = FileUtils::Join(profile, ZqString::Literal(".settings-migrated"));
        const auto service = FromSession<ISettingsMigrationService>();
        if (profile.IsEmpty() || mark.Exists() || !service)
            return;
        auto previous = PreviousProfile::Find(profile);
        if (!previous)
            return;
        // Its alerts wait for the loop, which can take the user's answer; without a loop it runs at once.
        auto run = [service, previous = std::move(*previous), mark] {
            SettingsMigrationRun(*service, false).Run(previous);
            [[maybe_unused]] const ErrorCode marked = StreamUtil::WriteFile(mark, previous.versionName.GetUTF8String());
        };
        if (lumocore::threads::GetRegisteredMainThread())
            lumocore::threads::AsyncCallFromMainThread(std::move(run));
        else
            run();
    }

    void Shutdown() override { }
};

constexpr ImplementationOf<IStartupShutdownService> kSettingsMigrationStartupImpl{"SettingsMigrationStartup"};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationStartup, kSettingsMigrationStartupImpl);
const BossClass kSettingsMigrationStartupBoss{IdFromName<ClassID>("SettingsMigrationStartupBoss"),
                                              {kSettingsMigrationStartupImpl, Provides<kLazyStartupShutdownService>()}};
