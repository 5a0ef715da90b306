/*
 * Copies the workspace files of an older profile into the current one. Copy walks the old folder
 * and passes files to CopyOnce, which copies one and hands the copy to ProcessCopiedFile for
 * renaming, marking for upload and announcing. A running state first brings its saved workspace
 * along, so the same file can be asked for twice; copied_ holds the outcomes by name for the
 * length of one Copy. A file that cannot be read or copied is reported to the migration service's
 * status, and the walk goes on.
 */
#include "plugin/workspaces/settings/WorkspaceSettingsMigration.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/settings/ContainedPath.h"
#include "plugin/workspaces/settings/WorkspaceArrival.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

#include <algorithm>
#include <cctype>

namespace {

/// Marks a workspace's running state; the manager adds it to the name before the extension.
constexpr std::string_view kRunningStateMarker = "_CurrentWorkspace";
/// Workspaces of versions before this one may bear the names that the supplied workspaces have since taken.
constexpr std::int32_t kRenamingBeforeMajor = 11;
constexpr std::int32_t kRenamingBeforeMinor = 2;

TyFile TranslatedFolder(const TyFile& folder, const char* key)
{
    return FileUtils::Join(folder, ZqString::Key(key).Translated());
}

bool IsUsable(SettingsPathCheck check)
{
    return check == SettingsPathCheck::kUsable;
}

std::string Lowered(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // UTF-8 bytes beyond ASCII have where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

/// Where the previous version's supplied workspaces are: its old folder when the presets still have one.
TyFile PreviousDefaultFolder()
{
    TyFile old = FileUtils::GetPresetsFolder(ZqString::Key("PW_OldDefaultWorkspaceDirectoryName").Translated());
    if (FileUtils::IsDirectory(old))
        return old;
    return FileUtils::GetPresetsFolder(ZqString::Key("PW_DefaultWorkspaceDirectoryName").Translated());
}

/// Whether renaming brings a workspace of the previous version out of the way of a supplied one.
bool RenamingApplies()
{
    // The mask keeps only the second byte of the feature set, so differences in the lowest byte do
    // not affect the product comparison.
    const auto product = static_cast<ProductFeatureSet>(WLocaleSetting::GetLocale().featureSet & 0xFF00);
    if (product != ProductFeatureSet::kTessary && product != ProductFeatureSet::kAllProducts)
        return false;
    const auto service = FromSession<ISettingsMigrationService>();
    if (!service)
        return false;
    // Versions 10.5 and 11.1 give true, 11.2 and 12.0 give false: the minor number counts only
    // when the major is exactly 11.
    const std::int32_t major = service->GetPreviousMajorVersion();
    return major < kRenamingBeforeMajor
           || (major == kRenamingBeforeMajor && service->GetPreviousMinorVersion() < kRenamingBeforeMinor);
}

/// Renames without replacing what is there: a user's file under the new name stays as it is.
bool RenameWithoutReplacing(const TyFile& from, const TyFile& to)
{
    return !to.Exists() && FileUtils::RenameFile(from, to);
}

} // namespace

bool WorkspaceSettingsMigration::IsSuppliedWorkspaceName(const ZqString& name)
{
    // The name comes without its extension, so "Basic" matches a supplied file "basic.xml".
    const std::string wanted = Lowered(name.GetUTF8String() + ".xml");
    const TyFile folder = FileUtils::GetPresetsFolder(ZqString::Key("PW_DefaultWorkspaceDirectoryName").Translated());
    return std::ranges::any_of(FileUtils::ListFolder(folder), [&wanted](const TyFile& file) {
        return Lowered(file.GetFileName().GetUTF8String()) == wanted;
    });
}

void WorkspaceSettingsMigration::SelectFolders(TyFile& oldFolder, TyFile& newFolder)
{
    oldFolder = TranslatedFolder(oldFolder, "PW_WorkspaceDirectoryName");
    newFolder = TranslatedFolder(newFolder, "PW_WorkspaceDirectoryName");
}

bool WorkspaceSettingsMigration::IsFileValid(const TyFile& file)
{
    return Lowered(FileUtils::GetExtension(file).GetUTF8String()) == "xml" && CSettingsMigration::IsFileValid(file);
}

bool WorkspaceSettingsMigration::ProcessCopiedFile(TyFile& file)
{
    const std::string name = file.GetFileName().GetUTF8String();
    if (RenamingApplies()) {
        const std::string extension = FileUtils::GetExtension(file).GetUTF8String();
        // The suffix is the part that must stay at the end. With a supplied workspace "Basic",
        // "Basic.xml" becomes "Basic 1.xml" and "Basic_CurrentWorkspace.xml" becomes "Basic
        // 1_CurrentWorkspace.xml", so the two still belong together.
        const std::string suffix = name.find(kRunningStateMarker) != std::string::npos
                                       ? std::string(kRunningStateMarker) + "." + extension
                                       : "." + extension;
        const std::size_t at = name.rfind(suffix);
        const std::string base = at == std::string::npos ? name : name.substr(0, at);
        if (IsSuppliedWorkspaceName(ZqString::Literal(base))) {
            const TyFile renamed =
                FileUtils::Join(FileUtils::GetParentDirectory(file), ZqString::Literal(base + " 1" + suffix));
            if (!RenameWithoutReplacing(file, renamed))
                return false;
            // The path follows the rename, so that the marking and announcing below name the file
            // that now exists.
            file = renamed;
        }
    }
    if (file.GetFileName().GetUTF8String().find(kRunningStateMarker) == std::string::npos)
        MarkFileForUploadToCloud(file);
    AnnounceArrivedWorkspace(file);
    return true;
}

// The file name alone serves as key because both folders stay the same during one Copy. A failure
// is remembered too, so a second request returns false without another try or another report.
bool WorkspaceSettingsMigration::CopyOnce(const TyFile& from, const TyFile& to, const ZqString& name)
{
    const std::string key = name.GetUTF8String();
    if (const auto done = copied_.find(key); done != copied_.end())
        return done->second;
    bool processed = false;
    if (StreamUtil::CopyFile(FileUtils::Join(from, name), FileUtils::Join(to, name)) != kSuccess) {
        ReportStatus(SettingsMigrationStatus::kCopyErrorPresets);
    } else {
        TyFile copied = FileUtils::Join(to, name);
        processed = ProcessCopiedFile(copied);
    }
    copied_.emplace(key, processed);
    return processed;
}

// The saved file in the old folder is tried first and copied ahead of its running state. If it is
// absent, not valid or fails to copy, a usable file of that name among the previous version's
// supplied workspaces is enough; that one is not copied.
bool WorkspaceSettingsMigration::BringSavedWorkspaceAlong(const TyFile& from, const TyFile& to, const TyFile& defaults,
                                                          const ZqString& base)
{
    const TyFile saved = FileUtils::Join(from, base);
    if (IsUsable(CheckPath(saved)) && IsFileValid(saved) && CopyOnce(from, to, base))
        return true;
    // A running state of a supplied workspace has its saved form in the presets.
    return IsUsable(CheckPath(FileUtils::Join(defaults, base)));
}

int32_t WorkspaceSettingsMigration::Copy(const TyFile& oldFolder, const TyFile& newFolder)
{
    TyFile from = oldFolder;
    TyFile to = newFolder;
    // Both paths are narrowed in place, so the steps below must use from and to, not the
    // parameters.
    if (const auto ended = SelectAndCheckFolders(from, to))
        return *ended;
    const TyFile defaults = PreviousDefaultFolder();
    if (!FileUtils::CreateFolderIfNeeded(to)) {
        ASSERT_FAIL("Write Access denied to the new pref folder");
        ReportStatus(SettingsMigrationStatus::kNoPermissionsPresets);
        return 1;
    }

    // Each file is copied and processed once: a saved workspace is met for itself and for its running state.
    copied_.clear();
    // Must stand before the loop: the base class's IsFileValid accepts only files inside the
    // folder set here, until the destructor clears it.
    const FolderBeingCopied scope(*this, from);
    for (const TyFile& file : FileUtils::ListFolder(from)) {
        if (FileUtils::IsDirectory(file))
            continue;
        const SettingsPathCheck check = CheckPath(file);
        if (check == SettingsPathCheck::kSkip)
            continue;
        if (!IsUsable(check)) {
            ReportStatus(SettingsMigrationStatus::kNoPermissionsPresets);
            continue;
        }
        const std::string name = file.GetFileName().GetUTF8String();
        // "Mine_CurrentWorkspace.xml" gives the base "Mine.xml".
        if (const std::size_t marker = name.find(kRunningStateMarker); marker != std::string::npos) {
            const ZqString base =
                ZqString::Literal(name.substr(0, marker) + "." + FileUtils::GetExtension(file).GetUTF8String());
            // A running state without the workspace it belongs to would load as a workspace of no name.
            if (!BringSavedWorkspaceAlong(from, to, defaults, base))
                continue;
        }
        // For a saved workspace that already came along with its running state, CopyOnce just
        // returns the stored outcome.
        if (IsFileValid(file))
            (void)CopyOnce(from, to, file.GetFileName());
    }
    copied_.clear();
    return 0;
}

namespace {

constexpr ImplementationOf<ISettingsMigration> kWorkspaceSettingsMigrationImpl{137261};

} // namespace

REGISTER_IMPLEMENTATION(WorkspaceSettingsMigration, kWorkspaceSettingsMigrationImpl);
const BossClass kWorkspaceSettingsMigrationBoss{
    IdFromName<ClassID>("WorkspaceSettingsMigrationBoss"),
    {kWorkspaceSettingsMigrationImpl, Provides<kSettingsMigrationService>()}};
