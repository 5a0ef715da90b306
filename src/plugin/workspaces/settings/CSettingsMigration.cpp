/*
 * Copies the files of an older settings folder into a new one under the same relative names. Copy
 * first lets SelectFolders adjust both folders, checks the source and creates the target, then
 * filters, copies and post-processes file by file. An access problem with a folder ends the run
 * with 1, while a file that fails is reported and the rest go on. currentOldFolder_ is set just
 * for the loop, where IsFileValid reads it.
 */
#include "plugin/workspaces/settings/api/CSettingsMigration.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/StreamUtil.h"
#include "plugin/workspaces/settings/ContainedPath.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

#include <utility>

namespace {

std::vector<TyFile> FilesOf(const TyFile& folder, bool recursively)
{
    if (recursively)
        return FileUtils::FindFiles(folder, "");
    auto files = FileUtils::ListFolder(folder);
    std::erase_if(files, FileUtils::IsDirectory);
    return files;
}

} // namespace

SettingsPathCheck CSettingsMigration::CheckPath(const TyFile& file)
{
    if (const auto service = FromSession<ISettingsMigrationService>())
        return service->CheckPath(file);
    // Without the service, existence alone decides: a missing folder is skipped, and neither
    // no-access result can arise.
    return file.Exists() ? SettingsPathCheck::kUsable : SettingsPathCheck::kSkip;
}

void CSettingsMigration::ReportStatus(SettingsMigrationStatus status)
{
    if (const auto service = FromSession<ISettingsMigrationService>())
        service->SetStatus(status, false);
}

// An empty result means that the copy may go on. Otherwise the value is what Copy returns at once:
// 0 when there is nothing to copy, 1 after a reported access problem.
std::optional<int32_t> CSettingsMigration::SelectAndCheckFolders(TyFile& from, TyFile& to)
{
    SelectFolders(from, to);
    switch (CheckPath(from)) {
    case SettingsPathCheck::kSkip:
        return 0;
    case SettingsPathCheck::kNoAccess:
    case SettingsPathCheck::kNoAccessToFolder:
        ReportStatus(SettingsMigrationStatus::kNoPermissionsPresets);
        return 1;
    case SettingsPathCheck::kUsable:
        break;
    }
    return std::nullopt;
}

int32_t CSettingsMigration::Copy(const TyFile& oldFolder, const TyFile& newFolder)
{
    TyFile from = oldFolder;
    TyFile to = newFolder;
    if (const auto ended = SelectAndCheckFolders(from, to))
        return *ended;
    if (!FileUtils::CreateFolderIfNeeded(to)) {
        ReportStatus(SettingsMigrationStatus::kNoPermissionsPresets);
        return 1;
    }

    // Must be set before the loop, because IsFileValid leaves out its containment check while this
    // is empty.
    currentOldFolder_ = from;
    for (const TyFile& file : FilesOf(from, ShouldCopyRecursively())) {
        if (!IsFileValid(file))
            continue;
        // The relative name is the old one's; it cannot lead out of the new folder any more than out of the old.
        const auto name = ContainedPath::RelativeName(from, file);
        const auto target = name ? ContainedPath::Resolve(to, *name) : std::nullopt;
        // The parent comes first: a nested name such as "a/b.xml" needs the folder "a" in the
        // target before the file can be written.
        if (!target || !FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(*target))
            || StreamUtil::CopyFile(file, *target) != kSuccess) {
            ReportStatus(SettingsMigrationStatus::kCopyErrorPresets);
            continue;
        }
        TyFile copied = *target;
        ProcessCopiedFile(copied);
    }
    currentOldFolder_ = {};
    return 0;
}

void CSettingsMigration::MarkFileForUploadToCloud(const TyFile& file)
{
    marked_.push_back(file);
}

bool CSettingsMigration::IsFileValid(const TyFile& file)
{
    std::error_code error;
    // With an error code the call returns false instead of throwing, so a file that vanished is
    // merely passed over. It follows links, which is why the containment check below is needed as
    // well.
    if (!std::filesystem::is_regular_file(file.GetPath(), error))
        return false;
    if (file.GetFileName().GetUTF8String().starts_with('.'))
        return false;
    return currentOldFolder_.IsEmpty() || ContainedPath::IsInside(currentOldFolder_, file);
}
