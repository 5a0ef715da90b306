/*
 * Wraps a POSIX file descriptor for whole-file reading and writing, syncing and locking. Transfers
 * loop over short counts and repeat calls that a signal interrupts. A failed system call leaves
 * its reason in errno, which LastFileError translates, so it has to be asked before another call
 * changes errno.
 */
#include "hostlib/streams/FileDescriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

bool FileDescriptor::Open(const std::filesystem::path& path, int flags)
{
    return Open(path.c_str(), flags);
}

bool FileDescriptor::Open(const char* path, int flags)
{
    constexpr mode_t kReadAndWriteForAll = 0666; // Less the user's mask.
    // Opening again lets go of the earlier file, and of its lock, even if the new open then fails.
    Close();
    // O_CLOEXEC keeps the descriptor from programs started by exec. The mode counts only when the
    // flags create a file: a mask of 022 makes it 0644.
    descriptor_ = open(path, flags | O_CLOEXEC, kReadAndWriteForAll);
    return IsOpen();
}

bool FileDescriptor::ReadAll(std::string& bytes)
{
    constexpr size_t kBlockSize = 64 * 1024;
    char block[kBlockSize];
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_, block, sizeof block));
        // Zero is the end of the file. Bytes are added to what the string already holds, and those
        // read before a failure stay there.
        if (count <= 0)
            return count == 0;
        bytes.append(block, static_cast<size_t>(count));
    }
}

std::optional<std::size_t> FileDescriptor::ReadUpTo(char* buffer, std::size_t size)
{
    std::size_t done = 0;
    // A short read is not the end: if a pipe gives 100 of 4096 bytes, the next call asks for 3996.
    while (done < size) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_, buffer + done, size - done));
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

std::optional<std::size_t> FileDescriptor::RegularFileSize() const
{
    struct stat status { };
    if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0)
        return std::nullopt;
    return static_cast<std::size_t>(status.st_size);
}

bool FileDescriptor::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
        if (count < 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

bool FileDescriptor::Flush()
{
    // Written data may still sit in the system's cache; fsync waits for it to be passed to the
    // device.
    return fsync(descriptor_) == 0;
}

bool FileDescriptor::TryLock()
{
    // The lock belongs to this opening of the file, so a second one in the same program is refused
    // too.
    return IsOpen() && flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

bool FileDescriptor::Close()
{
    // The member is reset before the call, so a failed close is not tried again on a number that
    // may since be reused. Closing when nothing is open succeeds.
    return !IsOpen() || close(std::exchange(descriptor_, -1)) == 0;
}

ErrorCode LastFileError(ErrorCode otherwise)
{
    switch (errno) {
    case ENOENT:
    case ENOTDIR:
        return kFileNotFoundError;
    case EACCES:
    case EPERM:
    case EROFS:
        return kFileAccessError;
    case ENOSPC:
    // A used-up quota counts as a full disk.
    case EDQUOT:
        return kDiskFullError;
    default:
        return otherwise;
    }
}
