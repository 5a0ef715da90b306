/*
 * Takes the interface preferences out of an older profile's session file and restores them into
 * the running session. Unlike the inherited Copy, it writes no files, so the new folder goes
 * unused. Failures are told apart by the status reported, while the return value is 0 on every
 * path.
 */
#include "plugin/workspaces/settings/PreferencesSettingsMigration.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/database/DataBaseFile.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/streams/StreamErrors.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "plugin/workspaces/settings/SessionPreferencesState.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// Written so by the host's session database.
constexpr char kSessionMagic[] = "TYSESSN\n";

// The first session workspace that holds the state wins; one without it does not end the search.
// Nothing is returned when no object qualifies, which the caller treats as normal.
std::optional<std::string> StoredPreferences(const DataBaseContents& contents)
{
    for (const auto& [uid, object] : contents.objects) {
        if (object.bossClass != kSessionWorkspaceBoss)
            continue;
        const auto state = object.states.find(IUserInterfacePreferences::kIID);
        if (state != object.states.end())
            return state->second;
    }
    return std::nullopt;
}

} // namespace

int32_t PreferencesSettingsMigration::Copy(const TyFile& oldFolder, const TyFile&)
{
    const TyFile file = FileUtils::Join(oldFolder, ZqString::Literal(SessionPreferencesState::kSessionFileName));
    if (!file.Exists()) {
        // Tested before reading, so that an absent file gets a status of its own instead of
        // passing for an unreadable one.
        ReportStatus(SettingsMigrationStatus::kMissingDefaultsFile);
        return 0;
    }

    DataBaseContents contents;
    const ErrorCode read = ReadDataBaseFile(file, kSessionMagic, contents);
    if (read == kFileAccessError) {
        ReportStatus(SettingsMigrationStatus::kNoPermissionsDefaultsFile);
        return 0;
    }
    if (read == kFileReadError) {
        ReportStatus(SettingsMigrationStatus::kCopyErrorDefaultsFile);
        return 0;
    }
    // Must stay after the two checks above: it takes whatever error is left, and placed first it
    // would report access and read errors as corruption too.
    if (read != kSuccess) {
        ReportStatus(SettingsMigrationStatus::kCorruptDefaultsFile);
        return 0;
    }
    // An older version whose interface preferences were never changed kept none: its defaults are ours.
    const auto state = StoredPreferences(contents);
    // A missing state changes nothing and reports nothing; only a state that was found but could
    // not be restored counts as corrupt.
    if (state && !SessionPreferencesState::Restore(*state))
        ReportStatus(SettingsMigrationStatus::kCorruptDefaultsFile);
    // A caller cannot tell success from failure by this value; the reported status is what carries
    // the difference.
    return 0;
}

namespace {

constexpr ImplementationOf<ISettingsMigration> kPreferencesSettingsMigrationImpl{"PreferencesSettingsMigration"};

} // namespace

REGISTER_IMPLEMENTATION(PreferencesSettingsMigration, kPreferencesSettingsMigrationImpl);
const BossClass kPreferencesSettingsMigrationBoss{
    IdFromName<ClassID>("PreferencesSettingsMigrationBoss"),
    {kPreferencesSettingsMigrationImpl, Provides<kSettingsMigrationService>()}};
