#include "plugin/workspaces/settings/SettingsMigrationService.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "platform/windows/sharing/SharedDesktop.h"
#include "plugin/workspaces/settings/PreviousProfile.h"
#include "plugin/workspaces/settings/SettingsMigrationMark.h"
#include "plugin/workspaces/settings/api/ISettingsMigration.h"

#include <unistd.h>

SettingsMigrationStatus SettingsMigrationService::MigrateFrom(const TyFile& oldProfile, const ZqString& oldVersionName)
{
    oldProfile_ = oldProfile;
    versionName_ = oldVersionName;
    // A name that is no version at all is taken as older than any this one reads.
    previousVersion_ = ProfileVersion::Parse(versionName_.GetUTF8String()).value_or(ProfileVersion{});
    ran_ = true;
    status_ = Copy();
    // What Retry may mend is tried again at the next start unless the user leaves it first.
    if (status_ != SettingsMigrationStatus::kNothingToMigrate && !IsRetryable(status_))
        SettingsMigrationMark::Set(FileUtils::GetAppRoamingDataFolder(), versionName_);
    return status_;
}

SettingsMigrationStatus SettingsMigrationService::Copy()
{
    if (oldProfile_.IsEmpty() || !FileUtils::IsDirectory(oldProfile_))
        return SettingsMigrationStatus::kNothingToMigrate;
    // Settings older than these are kept in forms this version no longer reads.
    if (previousVersion_.major < kOldestMigratableMajorVersion)
        return SettingsMigrationStatus::kIncompatible;
    // A profile that cannot be read at all looks to each participant as if it held nothing of theirs.
    if (CheckPath(oldProfile_) != SettingsPathCheck::kUsable)
        return SettingsMigrationStatus::kNoPermissions;
    // Its settings may change while they are copied; the user quits it and tries again.
    if (windows::SharedDesktop::IsInUse(oldProfile_.GetPath()))
        return SettingsMigrationStatus::kOldApplicationOpen;

    // The participants report their failures through `SetStatus` as they go.
    status_ = SettingsMigrationStatus::kSuccess;
    const TyFile profile = FileUtils::GetAppRoamingDataFolder();
    for (const auto& participant : QueryServices<ISettingsMigration>(kSettingsMigrationService))
        participant->Copy(oldProfile_, profile);
    return status_;
}

SettingsMigrationStatus SettingsMigrationService::Migrate()
{
    const auto previous = PreviousProfile::Find(FileUtils::GetAppRoamingDataFolder());
    if (!previous)
        return MigrateFrom(TyFile(), {});
    return MigrateFrom(previous->folder, previous->versionName);
}

bool SettingsMigrationService::HasPreviousSettings() const
{
    const TyFile profile = FileUtils::GetAppRoamingDataFolder();
    return !profile.IsEmpty() && PreviousProfile::Find(profile).has_value();
}

ZqString SettingsMigrationService::GetPreviousVersionName() const
{
    if (ran_ && !versionName_.IsEmpty())
        return versionName_;
    // Before a migration has run, the dialog that offers one names the version it would come from.
    const TyFile profile = FileUtils::GetAppRoamingDataFolder();
    const auto previous = profile.IsEmpty() ? std::nullopt : PreviousProfile::Find(profile);
    return previous ? previous->versionName : versionName_;
}

bool SettingsMigrationService::ShouldValidateRetry() const
{
    const auto previous = PreviousProfile::Find(FileUtils::GetAppRoamingDataFolder());
    return previous && CheckPath(previous->folder) == SettingsPathCheck::kUsable;
}

bool SettingsMigrationService::IsPreviousApplicationRunning() const
{
    const TyFile profile = FileUtils::GetAppRoamingDataFolder();
    const auto previous = profile.IsEmpty() ? std::nullopt : PreviousProfile::Find(profile);
    return previous && windows::SharedDesktop::IsInUse(previous->folder.GetPath());
}

bool SettingsMigrationService::ShouldSkip() const
{
    return FileUtils::GetAppRoamingDataFolder().IsEmpty();
}

bool SettingsMigrationService::IsDialogWanted() const
{
    return ran_ && status_ != SettingsMigrationStatus::kNothingToMigrate;
}

SettingsPathCheck SettingsMigrationService::CheckPath(const TyFile& file) const
{
    if (!file.Exists())
        return SettingsPathCheck::kSkip;
    if (FileUtils::IsDirectory(file))
        return access(file.GetPath().c_str(), R_OK | X_OK) == 0 ? SettingsPathCheck::kUsable
                                                                : SettingsPathCheck::kNoAccessToFolder;
    return access(file.GetPath().c_str(), R_OK) == 0 ? SettingsPathCheck::kUsable : SettingsPathCheck::kNoAccess;
}

namespace {

[[nodiscard]] bool IsFailure(SettingsMigrationStatus status)
{
    return status != SettingsMigrationStatus::kSuccess && status != SettingsMigrationStatus::kNothingToMigrate;
}

} // namespace

void SettingsMigrationService::SetStatus(SettingsMigrationStatus status, bool replace)
{
    // The first failure is the one the user is told of; a later one seldom says more, unless Retry may mend it and
    // not the first: the user is then offered Retry, and hears of the first once that has been made. The older
    // version running comes before all else, as nothing that is copied meanwhile can be trusted.
    const bool outranks =
        status == SettingsMigrationStatus::kOldApplicationOpen || (IsRetryable(status) && !IsRetryable(status_));
    if (replace || !IsFailure(status_) || outranks)
        status_ = status;
}

bool SettingsMigrationService::RestartApplication()
{
    const auto application = FromApplication<IHostApplication>();
    return application && application->RequestRestart();
}

namespace {

constexpr ImplementationOf<ISettingsMigrationService> kSettingsMigrationServiceImpl{"SettingsMigrationService"};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationService, kSettingsMigrationServiceImpl);
const AddIn kSettingsMigrationOnSession{kSessionBoss, {kSettingsMigrationServiceImpl}};
