/*
 * Implements the file streams on POSIX descriptors and reports failures as platform errors in the
 * caller's slot. openPath() yields a descriptor, which a stream object then owns and closes in its
 * destructor. Reads, writes and seeks share the descriptor's single position, so each transfer
 * continues where the last one ended. Failures are carried in errno until failFromErrno() converts
 * them, so no call that may change errno can come in between.
 */
#include "libs/rhm/streams/FileStreams.h"

#include "libs/rhm/files/PathUtilities.h"
#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/platform/Win32PlatformError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace CorvaneRHM {
namespace {

constexpr int kInvalidHandle = -1;

// Converts errno first and then fills the slot from the result. The empty Optional lets read and
// write return the call directly; other callers ignore it.
Optional<std::uint64_t> failFromErrno(ErrorSlot slot)
{
    setLastErrorFromErrno();
    setLastWin32Error(slot);
    return {};
}

// One call moves at most what an unsigned 32-bit count can say, as on Windows.
std::uint64_t clampCount(std::uint64_t count)
{
    return std::min<std::uint64_t>(count, 0xFFFFFFFFu);
}

bool seekFile(int fd, std::uint64_t offset, ErrorSlot slot)
{
    RHM_ASSERT(kInvalidHandle != fd, "seekFile", "Invalid file handle");
    // off_t is signed, so a larger offset could turn negative in the cast. Testing first also
    // skips lseek() for such values.
    const bool representable = offset <= static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    if (!representable || ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        // No system call has failed in this case, so errno would hold an unrelated value.
        if (!representable)
            errno = EINVAL;
        failFromErrno(slot);
        return false;
    }
    return true;
}

int openPath(const std::string& path, int flags)
{
    const std::string posix = toPosixPath(toPlatformPath(path, true));
    // O_CLOEXEC keeps the descriptor from leaking into programs started by exec. The mode matters
    // only when O_CREAT makes a new file, and the umask narrows it.
    int fd = ::open(posix.c_str(), flags | O_CLOEXEC, 0666);
    struct stat info { };
    // Opening a directory read-only succeeds on POSIX, and the failure would otherwise show only
    // at the first read. Checking the descriptor rather than the path examines the very object
    // that was opened.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        // Set after close(), which may itself change errno.
        errno = EACCES; // a directory is not a file to stream
        fd = kInvalidHandle;
    }
    return fd;
}

class FileInputStreamImpl final : public FileInputStream {
public:
    // Takes ownership of the descriptor.
    explicit FileInputStreamImpl(int fd)
        : m_fileHandle(fd)
    {
        RHM_ASSERT(kInvalidHandle != m_fileHandle, "FileInputStreamImpl", "Invalid file handle");
    }
    ~FileInputStreamImpl() override
    {
        if (m_fileHandle != kInvalidHandle)
            ::close(m_fileHandle);
    }

    Optional<std::uint64_t> getSize() override
    {
        // Asked of the system on each call, so a file that has grown reports its new size. There
        // is no error slot here; failure is just an empty result.
        struct stat info { };
        if (::fstat(m_fileHandle, &info) != 0)
            return {};
        return static_cast<std::uint64_t>(info.st_size);
    }

    Optional<std::uint64_t> read(char* buffer, std::uint64_t count, ErrorSlot error) override
    {
        // May return fewer bytes than asked before the end of the file; only 0 for a non-zero
        // count means the end.
        const ssize_t n = ::read(m_fileHandle, buffer, clampCount(count));
        if (n < 0)
            return failFromErrno(error);
        return static_cast<std::uint64_t>(n);
    }

    bool seek(std::uint64_t offset, ErrorSlot error) override { return seekFile(m_fileHandle, offset, error); }

private:
    int m_fileHandle;
};

class FileOutputStreamImpl final : public FileOutputStream {
public:
    FileOutputStreamImpl(int fd, std::string path)
        : m_fileHandle(fd)
        , m_path(std::move(path))
    {
        RHM_ASSERT(kInvalidHandle != m_fileHandle, "FileOutputStreamImpl", "Invalid file handle");
    }
    ~FileOutputStreamImpl() override
    {
        if (m_fileHandle != kInvalidHandle)
            ::close(m_fileHandle);
    }

    Optional<std::uint64_t> write(const char* buffer, std::uint64_t count, ErrorSlot error) override
    {
        // A short write is not an error: the caller offers the remaining bytes again.
        const ssize_t n = ::write(m_fileHandle, buffer, clampCount(count));
        if (n < 0)
            return failFromErrno(error);
        return static_cast<std::uint64_t>(n);
    }

    bool seek(std::uint64_t offset, ErrorSlot error) override { return seekFile(m_fileHandle, offset, error); }
    [[nodiscard]] std::string getPath() const override { return m_path; }

private:
    int m_fileHandle;
    // Kept as the caller gave it, not in the converted form used to open the file.
    std::string m_path;
};

} // namespace

std::shared_ptr<FileInputStream> openFileInputStream(const std::string& path, ErrorSlot error)
{
    const int fd = openPath(path, O_RDONLY);
    if (fd == kInvalidHandle) {
        failFromErrno(error);
        return nullptr;
    }
    return std::make_shared<FileInputStreamImpl>(fd);
}

std::shared_ptr<FileOutputStream> openFileOutputStream(const std::string& path, ErrorSlot error)
{
    // Without O_TRUNC, ranges can be written into one file by separate streams without erasing
    // each other. It also means that writing 40 bytes over a 100-byte file leaves the last 60 in
    // place.
    const int fd = openPath(path, O_WRONLY | O_CREAT);
    if (fd == kInvalidHandle) {
        failFromErrno(error);
        return nullptr;
    }
    return std::make_shared<FileOutputStreamImpl>(fd, path);
}

} // namespace CorvaneRHM
