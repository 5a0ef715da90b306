#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/workspaces/settings/PreviousProfile.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

/// Runs the migration participants from an older profile into the current one and keeps the first failure that
/// they report. The previous version's numbers are read from its name, "MAJOR.MINOR"; a version before the oldest
/// whose settings this one can take is incompatible. Once the migration is over, the profile is marked for it.
class SettingsMigrationService final : public CZqUnknown<ISettingsMigrationService> {
public:
    using CZqUnknown::CZqUnknown;

    SettingsMigrationStatus MigrateFrom(const TyFile& oldProfile, const ZqString& oldVersionName) override;
    SettingsMigrationStatus Migrate() override;

    [[nodiscard]] bool HasPreviousSettings() const override;
    [[nodiscard]] SettingsPathCheck CheckPath(const TyFile& file) const override;
    [[nodiscard]] ZqString GetPreviousVersionName() const override;
    [[nodiscard]] bool MigrationRan() const override { return ran_; }
    [[nodiscard]] SettingsMigrationStatus GetStatus() const override { return status_; }
    void SetStatus(SettingsMigrationStatus status, bool replace) override;
    void SetRetry(bool retry) override { retry_ = retry; }
    [[nodiscard]] bool GetRetry() const override { return retry_; }
    [[nodiscard]] bool ShouldValidateRetry() const override;
    /// A migration asked for and not yet made is the user's.
    [[nodiscard]] bool IsManualMode() const override { return retry_; }
    [[nodiscard]] bool ShouldSkip() const override;
    /// The older version runs on its own profile.
    [[nodiscard]] bool IsPreviousApplicationRunning() const override;
    [[nodiscard]] bool IsDialogWanted() const override;
    [[nodiscard]] int32_t GetPreviousMajorVersion() const override { return previousVersion_.major; }
    [[nodiscard]] int32_t GetPreviousMinorVersion() const override { return previousVersion_.minor; }
    bool RestartApplication() override;

private:
    /// The outcome of bringing the older profile's settings along.
    SettingsMigrationStatus Copy();

    TyFile oldProfile_;
    ZqString versionName_;
    SettingsMigrationStatus status_ = SettingsMigrationStatus::kNothingToMigrate;
    bool ran_ = false;
    bool retry_ = false;
    ProfileVersion previousVersion_;
};
