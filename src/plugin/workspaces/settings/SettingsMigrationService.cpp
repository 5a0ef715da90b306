#include "plugin/workspaces/settings/SettingsMigrationService.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IHostApplication.h"
#include "hostlib/session/IServiceRegistry.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/settings/api/ISettingsMigration.h"

#include <unistd.h>

#include <charconv>

SettingsMigrationStatus SettingsMigrationService::MigrateFrom(const TyFile& oldProfile, const ZqString& oldVersionName)
{
    oldProfile_ = oldProfile;
    versionName_ = oldVersionName;
    ReadVersionNumbers();
    ran_ = true;
    if (!HasPreviousSettings()) {
        status_ = SettingsMigrationStatus::kNothingToMigrate;
        return status_;
    }

    status_ = SettingsMigrationStatus::kSuccess;
    const TyFile profile = FileUtils::GetAppRoamingDataFolder();
    for (const auto& participant : QueryServices<ISettingsMigration>(kSettingsMigrationService))
        participant->Copy(oldProfile_, profile);
    return status_;
}

bool SettingsMigrationService::HasPreviousSettings() const
{
    return !oldProfile_.IsEmpty() && FileUtils::IsDirectory(oldProfile_);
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

void SettingsMigrationService::SetStatus(SettingsMigrationStatus status, bool replace)
{
    // The first failure is the one the user is told of; a later one seldom says more.
    if (replace || status_ == SettingsMigrationStatus::kSuccess)
        status_ = status;
}

bool SettingsMigrationService::RestartApplication()
{
    const auto application = FromApplication<IHostApplication>();
    return application && application->RequestRestart();
}

void SettingsMigrationService::ReadVersionNumbers()
{
    major_ = 0;
    minor_ = 0;
    const std::string text = versionName_.GetUTF8String();
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, major_);
    if (error != std::errc() || next == end || *next != '.')
        return;
    std::from_chars(next + 1, end, minor_);
}

namespace {

constexpr ImplementationOf<ISettingsMigrationService> kSettingsMigrationServiceImpl{"SettingsMigrationService"};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationService, kSettingsMigrationServiceImpl);
const AddIn kSettingsMigrationOnSession{kSessionBoss, {kSettingsMigrationServiceImpl}};
