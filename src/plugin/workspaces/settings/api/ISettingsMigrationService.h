#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The command that makes the migration the user asked for, or checks first that a retry may be made.
inline constexpr ClassID kSettingsMigrationCmdBoss{90428};

/// How a settings migration ended. The numbers are stored and reported; keep them.
enum class SettingsMigrationStatus : int32_t {
    kSuccess = 0,
    kCopyErrorPresets = 1,
    kNoPermissionsPresets = 2,
    kCorruptDefaultsFile = 3,
    kCopyErrorDefaultsFile = 4,
    kNoPermissionsDefaultsFile = 5,
    kOldApplicationOpen = 6,
    kMissingDefaultsFile = 7,
    kNoPermissions = 8,
    kIncompatible = 9,
    kNothingToMigrate = 10,
};

/// The oldest version whose settings this one can take, and the name the user knows it by.
inline constexpr int32_t kOldestMigratableMajorVersion = 6;
inline constexpr char kOldestMigratableVersionName[] = "VX6";

/// Whether trying again may help.
[[nodiscard]] constexpr bool IsRetryable(SettingsMigrationStatus status)
{
    using enum SettingsMigrationStatus;
    return status == kCopyErrorPresets || status == kNoPermissionsPresets || status == kCopyErrorDefaultsFile
           || status == kNoPermissionsDefaultsFile || status == kOldApplicationOpen || status == kNoPermissions;
}

/// What `CheckPath` says of a file or folder.
enum class SettingsPathCheck : int32_t { kUsable = 0, kSkip = 1, kNoAccess = 2, kNoAccessToFolder = 3 };

/// On the session: copies the settings of an older version's profile into the current one through the migration
/// participants, and keeps the outcome for the interface that reports it.
class ISettingsMigrationService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90447};

    /// Runs every participant from `oldProfile` into the current profile; the status says how it went.
    virtual SettingsMigrationStatus MigrateFrom(const TyFile& oldProfile, const ZqString& oldVersionName) = 0;
    /// Runs every participant from the newest older profile beside the current one.
    virtual SettingsMigrationStatus Migrate() = 0;

    /// Whether there is an older version's profile to take settings from.
    [[nodiscard]] virtual bool HasPreviousSettings() const = 0;
    [[nodiscard]] virtual SettingsPathCheck CheckPath(const TyFile& file) const = 0;
    [[nodiscard]] virtual ZqString GetPreviousVersionName() const = 0;
    /// Whether a migration ran since the program started.
    [[nodiscard]] virtual bool MigrationRan() const = 0;
    [[nodiscard]] virtual SettingsMigrationStatus GetStatus() const = 0;
    /// A participant's failure; `replace` puts it in place of an earlier one, otherwise the first failure stays,
    /// unless this one Retry may mend and that one not.
    virtual void SetStatus(SettingsMigrationStatus status, bool replace) = 0;
    /// Whether the user asked for the migration to be made (again); the next migration command makes it.
    virtual void SetRetry(bool retry) = 0;
    [[nodiscard]] virtual bool GetRetry() const = 0;
    /// Whether a retry asked for may be made at once: the older profile can be read.
    [[nodiscard]] virtual bool ShouldValidateRetry() const = 0;
    /// Whether the migration is the user's own, asked for and not yet made; the dialog then asks first.
    [[nodiscard]] virtual bool IsManualMode() const = 0;
    /// Whether the start of the program leaves migration alone.
    [[nodiscard]] virtual bool ShouldSkip() const = 0;
    /// Whether the older version is running, so that its settings may change while they are copied.
    [[nodiscard]] virtual bool IsPreviousApplicationRunning() const = 0;
    /// Whether the user is to be told how the migration went.
    [[nodiscard]] virtual bool IsDialogWanted() const = 0;
    [[nodiscard]] virtual int32_t GetPreviousMajorVersion() const = 0;
    [[nodiscard]] virtual int32_t GetPreviousMinorVersion() const = 0;
    /// Has the host end the program and start it again, as a new interface scale needs; false when it does not.
    virtual bool RestartApplication() = 0;
};
