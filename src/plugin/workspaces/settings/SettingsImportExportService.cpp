/*
 * Export gathers the profile's settings files and the session preferences into a `SettingsArchive`
 * and writes it out. Import reads such an archive, turns its entries into a plan of target files
 * and carries the plan out. Names and the preferences record are checked before the first write;
 * then come the files, the preferences, the reset of the suppressed UI and the announcement of
 * workspaces, in that order. When writing a file fails, those already written are put back.
 */
#include "plugin/workspaces/settings/SettingsImportExportService.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/Reversed.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/StreamErrors.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/ISuppressedUI.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "plugin/workspaces/settings/ContainedPath.h"
#include "plugin/workspaces/settings/ProfileSettings.h"
#include "plugin/workspaces/settings/SessionPreferencesState.h"
#include "plugin/workspaces/settings/SettingsArchive.h"
#include "plugin/workspaces/settings/WorkspaceArrival.h"

#include <optional>
#include <vector>

namespace {

constexpr std::string_view kWorkspacesFolder = "Workspaces/";

// One file to write. The name and the bytes point into the archive's entries, so a plan must not
// outlive the archive or be used after its entries change.
struct Planned {
    std::string_view name; ///< Relative to the profile, as the settings file names it.
    TyFile target;
    const std::string* bytes;
};

/// The files to write, or none when any entry names something that is not a setting or leads out of the profile.
std::optional<std::vector<Planned>> Plan(const TyFile& profile, const SettingsArchive& archive)
{
    std::vector<Planned> plan;
    for (const auto& [name, bytes] : archive.GetEntries()) {
        // The preferences record is not a file; `Apply` hands it to the session itself.
        if (name == ProfileSettings::kPreferencesEntry)
            continue;
        const auto target =
            ProfileSettings::IsSettingsFile(name) ? ContainedPath::Resolve(profile, name) : std::nullopt;
        // One refused name drops the whole plan. An archive without any files gives an empty plan
        // instead, which is valid and writes nothing.
        if (!target)
            return std::nullopt;
        plan.push_back({name, *target, &bytes});
    }
    return plan;
}

/// A file as it stood before the import wrote over it; none when the import created it.
struct Replaced {
    TyFile target;
    std::optional<std::string> bytes;
};

/// Puts back what an import wrote before it failed, newest first, so that the profile is as it was.
void Undo(const std::vector<Replaced>& written)
{
    for (const Replaced& each : Reversed(written)) {
        // Without saved bytes the file did not exist before the import, so it is deleted. A file
        // that cannot be put back does not stop the loop; the others still get their turn.
        if (each.bytes) [[maybe_unused]]
            const ErrorCode restored = StreamUtil::WriteFile(each.target, *each.bytes);
        else
            FileUtils::DeleteFile(each.target);
    }
}

/// Writes every planned file or, when one fails, none of them.
ErrorCode WriteAll(const std::vector<Planned>& plan)
{
    std::vector<Replaced> written;
    for (const Planned& each : plan) {
        Replaced replaced{each.target, std::nullopt};
        // The old bytes must be read before the write replaces them. A file that cannot be read is
        // not overwritten, since it could not be put back later.
        if (each.target.Exists()) {
            std::string bytes;
            if (const ErrorCode error = StreamUtil::ReadFile(each.target, bytes); error != kSuccess) {
                Undo(written);
                return error;
            }
            replaced.bytes = std::move(bytes);
        }
        ErrorCode error = kSuccess;
        if (!FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(each.target)))
            error = kFileWriteError;
        else
            error = StreamUtil::WriteFile(each.target, *each.bytes);
        // If the third of three files fails here, `written` holds two, and `Undo` treats the
        // second and then the first. The failing file is not on the list, because it is added only
        // after its write succeeded.
        if (error != kSuccess) {
            Undo(written);
            return error;
        }
        written.push_back(std::move(replaced));
    }
    return kSuccess;
}

// Goes by the entry's name, not its path: "Workspaces/A" is announced, while a name under another
// folder is passed over. The files must already be written, so `Apply` calls this last.
void AnnounceWorkspaces(const std::vector<Planned>& plan)
{
    for (const Planned& each : plan)
        if (each.name.starts_with(kWorkspacesFolder))
            AnnounceArrivedWorkspace(each.target);
}

void Tell(const char* key, const TyFile& file)
{
    CAlert::WarningAlert(StringUtils::WithParameters(ZqString(key), {FileUtils::GetFileName(file)}));
}

} // namespace

ErrorCode SettingsImportExportService::ExportSettings(const TyFile& file)
{
    SettingsArchive archive;
    ErrorCode result = Gather(FileUtils::GetAppRoamingDataFolder(), archive);
    // When gathering fails, the archive is not written, so the file the user chose is left as it
    // was.
    if (result == kSuccess)
        result = archive.Write(file);
    if (result != kSuccess)
        Tell("kExportSettingsFailed", file);
    return result;
}

ErrorCode SettingsImportExportService::ImportSettings(const TyFile& file)
{
    SettingsArchive archive;
    ErrorCode result = archive.Read(file);
    if (result == kSuccess)
        result = Apply(FileUtils::GetAppRoamingDataFolder(), archive);
    if (result != kSuccess)
        Tell("kImportSettingsFailed", file);
    return result;
}

// Collects the paths first and reads the files afterwards. One unreadable file fails the whole
// export, a file without a name relative to the profile is skipped, and a missing session
// workspace merely leaves the preferences entry out.
ErrorCode SettingsImportExportService::Gather(const TyFile& profile, SettingsArchive& archive)
{
    std::vector<TyFile> files;
    for (const ZqString& name : ProfileSettings::Folders()) {
        const TyFile folder = FileUtils::Join(profile, name);
        for (const TyFile& each : FileUtils::FindFiles(folder, ""))
            // A link that leads out of the folder brings nothing of the settings along.
            if (ContainedPath::IsInside(folder, each))
                files.push_back(each);
    }
    // This file lies directly in the profile, so it is tested against the profile and not against
    // one of the folders.
    if (const TyFile suppressed = FileUtils::Join(profile, ZqString::Literal(ProfileSettings::kSuppressedUIFileName));
        suppressed.Exists() && ContainedPath::IsInside(profile, suppressed))
        files.push_back(suppressed);

    for (const TyFile& each : files) {
        const auto name = ContainedPath::RelativeName(profile, each);
        std::string bytes;
        if (!name)
            continue;
        if (const ErrorCode error = StreamUtil::ReadFile(each, bytes); error != kSuccess)
            return error;
        archive.Add(*name, std::move(bytes));
    }
    if (auto preferences = SessionPreferencesState::Capture())
        archive.Add(ProfileSettings::kPreferencesEntry, std::move(*preferences));
    return kSuccess;
}

ErrorCode SettingsImportExportService::Apply(const TyFile& profile, const SettingsArchive& archive)
{
    const auto plan = Plan(profile, archive);
    if (!plan)
        return kFileAccessError;
    const auto& entries = archive.GetEntries();
    // An archive need not have this entry; without it the session's preferences stay as they are.
    const auto preferences = entries.find(ProfileSettings::kPreferencesEntry);
    // Checked before any file is written, so that a damaged record leaves the profile as it was.
    if (preferences != entries.end() && !SessionPreferencesState::IsValid(preferences->second))
        return kDamagedDataError;

    if (const ErrorCode error = WriteAll(*plan); error != kSuccess)
        return error;
    if (preferences != entries.end() && !SessionPreferencesState::Restore(preferences->second))
        return kDamagedDataError;
    // Comes after `WriteAll`, which may have replaced the suppressed UI's file while the session
    // was running.
    if (const auto suppressed = FromSession<ISuppressedUI>())
        suppressed->Reset();
    AnnounceWorkspaces(*plan);
    return kSuccess;
}

namespace {

constexpr ImplementationOf<ISettingsImportExportService> kSettingsImportExportServiceImpl{
    "SettingsImportExportService"};

} // namespace

REGISTER_IMPLEMENTATION(SettingsImportExportService, kSettingsImportExportServiceImpl);
const AddIn kSettingsImportExportOnApplication{kApplicationBoss, {kSettingsImportExportServiceImpl}};
