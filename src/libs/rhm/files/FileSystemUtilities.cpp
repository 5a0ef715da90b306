/*
 * Deletes, moves and measures files for callers that hold UTF-8 paths and read failures from an
 * error slot. Delete and move hand the long Windows form of the path to wide-character helpers,
 * while the size query turns that form into a POSIX path and asks stat directly. Delete and move
 * also clear the slot before they start, so an old error is not taken for a new one.
 */
#include "libs/rhm/files/FileSystemUtilities.h"

#include "libs/rhm/files/DefaultPlatformFunctions.h"
#include "libs/rhm/files/PathUtilities.h"
#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/platform/Win32PlatformError.h"
#include "platform/windows/core/LastError.h"

#include <sys/stat.h>

#include <algorithm>

namespace CorvaneRHM {
namespace {

constexpr const char* kCategory = "rhm.FileSystemUtilites";

} // namespace

bool deleteItemAtPath(const std::string& path, ErrorSlot error)
{
    RHM_LOG(kCategory, RHM_LOG_LEVEL_INFO, "deleteItemAtPath",
            "Deleting file system item: " << lastPathComponent(path));
    if (error)
        error->reset();
    return deleteItemRecursive(toPlatformPath(path, true), error);
}

bool moveItemAtPath(const std::string& source, const std::string& destination, std::uint32_t flags, ErrorSlot error)
{
    if (error)
        error->reset();
    std::uint64_t modified = 0;
    // Read before the move, because afterwards the source path no longer names the file. A source
    // whose times cannot be read is not moved at all.
    if (!getFileTimes(source, nullptr, &modified, error))
        return false;
    if (!moveFileWide(toPlatformPath(source, true), toPlatformPath(destination, true), flags, error))
        return false;
    std::uint64_t movedModified = 0;
    if (!getFileTimes(destination, nullptr, &movedModified, error))
        return false;
    // The time is written back only when the move changed it. A false answer from here on means
    // that the file already stands at the destination.
    if (movedModified != modified)
        return setFileTimes(destination, {}, modified, error);
    return true;
}

Optional<std::uint64_t> fileSizeAtPath(const std::string& path, ErrorSlot error)
{
    // The round trip brings every accepted spelling to one form: `\tmp\a/` becomes `\\?\tmp\a` and
    // then `/tmp/a`, without its trailing separator.
    const std::string posix = toPosixPath(toPlatformPath(path, true));
    struct stat info { };
    if (::stat(posix.c_str(), &info) != 0) {
        // Must directly follow the failed stat, since a later library call may overwrite errno.
        setLastErrorFromErrno();
        setLastWin32Error(error);
        return {};
    }
    if (S_ISDIR(info.st_mode)) {
        setWin32Error(ERROR_ACCESS_DENIED, error); // a directory cannot be opened as a file
        return {};
    }
    return static_cast<std::uint64_t>(info.st_size);
}

std::string uniqueTemporaryFilePath()
{
    std::string directory = defaultTemporaryDirectoryPathProvider();
    std::ranges::replace(directory, '\\', '/');
    return joinPathComponents({directory, generateUUIDString()});
}

} // namespace CorvaneRHM
