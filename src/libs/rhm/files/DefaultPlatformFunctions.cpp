#include "libs/rhm/files/DefaultPlatformFunctions.h"

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/files/PathUtilities.h"
#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/platform/Win32PlatformError.h"
#include "platform/windows/core/LastError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace CorvaneRHM {
namespace {

constexpr const char* kCategory = "rhm.DefaultPlatformFunctions";

bool failFromErrno(ErrorSlot slot)
{
    setLastErrorFromErrno();
    setLastWin32Error(slot);
    return false;
}

bool failWith(DWORD code, ErrorSlot slot)
{
    SetLastError(code);
    setLastWin32Error(slot);
    return false;
}

// Reads the times of a plain file, as an open of it would; a directory or a missing file is code 3.
bool statFile(const std::string& path, struct stat& info, ErrorSlot slot)
{
    const std::string posix = toPosixPath(toPlatformPath(path, true));
    if (::stat(posix.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
        setRHMError(slot, ErrorCodes::kCannotOpenFile, nullptr);
        return false;
    }
    return true;
}

// Writes all of `count` bytes; answers 0 or the errno of the failure.
int writeWhole(int descriptor, const char* bytes, size_t count, WriteCall write)
{
    while (count > 0) {
        const ssize_t written = write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return 0;
}

// Copies the bytes and permissions of `source` into `target` and flushes it; answers 0 or the errno of the failure.
int copyAndFlush(int source, int target, WriteCall write)
{
    struct stat info { };
    if (::fstat(source, &info) != 0)
        return errno;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t read = ::read(source, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errno;
        if (read == 0)
            break;
        if (const int error = writeWhole(target, buffer.data(), static_cast<size_t>(read), write))
            return error;
    }
    if (::fchmod(target, info.st_mode & 07777) != 0 || ::fsync(target) != 0)
        return errno;
    return 0;
}

} // namespace

std::string defaultTemporaryDirectoryPathProvider()
{
    std::string directory;
    if (const char* fromEnvironment = std::getenv("TMPDIR"); fromEnvironment && *fromEnvironment == '/')
        directory = fromEnvironment;
    else
        directory = "/tmp";
    if (!directory.ends_with('/'))
        directory += '/';
    return directory;
}

std::u16string GetFullPath(const std::u16string& path, ErrorSlot slot)
{
    if (slot)
        slot->reset();
    std::error_code error;
    const auto full = std::filesystem::absolute(toPosixPath(path), error).lexically_normal();
    if (error) {
        failWith(win32ErrorFromErrno(error.value()), slot);
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "GetFullPath",
                "GetFullPathNameW failed with error: " << GetLastError());
        return {};
    }
    return toPlatformPath(full.string(), true);
}

bool deleteItemRecursive(const std::u16string& path, ErrorSlot slot)
{
    const std::u16string full = GetFullPath(path, slot);
    if (full.empty())
        return false;
    const std::string posix = toPosixPath(full);
    struct stat info { };
    if (::lstat(posix.c_str(), &info) != 0)
        return failFromErrno(slot);

    // A link to a directory is removed itself; what it points to is not ours to delete.
    if (S_ISDIR(info.st_mode)) {
        std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(posix.c_str()), &::closedir);
        if (!directory)
            return failFromErrno(slot);
        errno = 0;
        while (const dirent* entry = ::readdir(directory.get())) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            if (!deleteItemRecursive(path + u"\\" + utf8ToWide(name), slot))
                return false;
            errno = 0;
        }
        if (errno != 0)
            return failFromErrno(slot);
        directory.reset();
        return ::rmdir(posix.c_str()) == 0 || failFromErrno(slot);
    }
    // A read-only file is not deleted, as on Windows.
    if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR))
        return failWith(ERROR_ACCESS_DENIED, slot);
    return ::unlink(posix.c_str()) == 0 || failFromErrno(slot);
}

bool moveFileWide(const std::u16string& source, const std::u16string& destination, std::uint32_t flags, ErrorSlot slot)
{
    const std::string from = toPosixPath(source);
    const std::string to = toPosixPath(destination);
    const bool replace = (flags & 1) != 0;
    struct stat existing { };
    if (!replace && ::lstat(to.c_str(), &existing) == 0)
        return failWith(ERROR_ALREADY_EXISTS, slot);
    if (::rename(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno != EXDEV)
        return failFromErrno(slot);

    RHM_LOG(kCategory, RHM_LOG_LEVEL_INFO, "moveFileWide", "rename() failed across devices, falling back to a copy");
    return moveFileByCopy(from, to, slot);
}

bool moveFileByCopy(const std::string& from, const std::string& to, ErrorSlot slot, WriteCall write)
{
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return failFromErrno(slot);
    if (!write)
        write = &::write;
    std::string partial = to + ".moving-XXXXXX";
    const int target = ::mkostemp(partial.data(), O_CLOEXEC);
    if (target < 0) {
        const int error = errno;
        ::close(source);
        return failWith(win32ErrorFromErrno(error), slot);
    }
    int error = copyAndFlush(source, target, write);
    ::close(source);
    if (::close(target) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(partial.c_str(), to.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(partial.c_str());
        RHM_LOG(kCategory, RHM_LOG_LEVEL_ERROR, "moveFileByCopy", "copying across devices failed with errno " << error);
        return failWith(win32ErrorFromErrno(error), slot);
    }
    ::unlink(from.c_str());
    return true;
}

bool getFileTimes(const std::string& path, std::uint64_t* creation, std::uint64_t* modification, ErrorSlot slot)
{
    struct stat info { };
    if (!statFile(path, info, slot))
        return false;
    // This system keeps no creation time that can be set; the last status change stands for it.
    if (creation)
        *creation = static_cast<std::uint64_t>(info.st_ctim.tv_sec);
    if (modification)
        *modification = static_cast<std::uint64_t>(info.st_mtim.tv_sec);
    return true;
}

bool setFileTimes(const std::string& path, const Optional<std::uint64_t>& /*creation*/,
                  const Optional<std::uint64_t>& modification, ErrorSlot slot)
{
    struct stat info { };
    if (!statFile(path, info, slot))
        return false;
    if (!modification.isValid())
        return true;
    timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(modification.value()), 0}};
    const std::string posix = toPosixPath(toPlatformPath(path, true));
    return ::utimensat(AT_FDCWD, posix.c_str(), times, 0) == 0 || failFromErrno(slot);
}

} // namespace CorvaneRHM
