/*
 * Makes the private scratch folder below the profile's caches and removes folders, with error
 * codes in place of exceptions.
 */
#include "hostlib/base/CoreFileUtils.h"

#include "hostlib/base/FileUtils.h"

#include <filesystem>

namespace CoreFileUtils {

TyFile GetTempDir()
{
    const TyFile folder = FileUtils::GetAppLocalCachedDataFolder(ZqString::Literal("Temporary"));
    // Without a profile the path is empty, so nothing is created or given new permissions.
    if (folder.IsEmpty())
        return folder;
    std::error_code error;
    std::filesystem::create_directories(folder.GetPath(), error);
    // Only the user reads what is put here for a moment.
    std::filesystem::permissions(folder.GetPath(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
    return folder;
}

bool DeleteDirectory(const TyFile& folder, bool recursive)
{
    std::error_code error;
    // The link itself is examined, not its target, so a link to a folder is refused, as is a
    // missing name.
    const auto status = std::filesystem::symlink_status(folder.GetPath(), error);
    if (error || !std::filesystem::is_directory(status))
        return false;
    if (recursive)
        std::filesystem::remove_all(folder.GetPath(), error);
    else
        std::filesystem::remove(folder.GetPath(), error);
    return !error && !std::filesystem::exists(folder.GetPath(), error);
}

} // namespace CoreFileUtils
