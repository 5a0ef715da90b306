#pragma once

#include "hostlib/streams/StreamErrors.h"

#include <cstddef>
#include <filesystem>
#include <optional>

/// An open file of the operating system, closed at the end of the scope.
class FileDescriptor {
public:
    FileDescriptor() = default;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    // Each answers false on failure and leaves the reason in `errno`.
    bool Open(const std::filesystem::path& path, int flags);
    bool Open(const char* path, int flags);
    bool ReadAll(std::string& bytes);
    /// Reads into `buffer` until it is full or the file ends; the count read, or none on failure.
    std::optional<std::size_t> ReadUpTo(char* buffer, std::size_t size);
    /// The length of the open file, when it is a regular file; none for a pipe or a device, which may never end.
    [[nodiscard]] std::optional<std::size_t> RegularFileSize() const;
    bool WriteAll(std::string_view bytes);
    bool Flush();
    /// Takes the file's advisory lock, held until it is closed; false at once when another open file holds it.
    bool TryLock();
    bool Close();

    [[nodiscard]] bool IsOpen() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

/// The code for the failure that `errno` holds, or `otherwise` when it has none of its own.
[[nodiscard]] ErrorCode LastFileError(ErrorCode otherwise);
