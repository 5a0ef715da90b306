#pragma once

#include "hostlib/streams/StreamErrors.h"

#include <filesystem>

/// An open file of the operating system, closed at the end of the scope.
class FileDescriptor {
public:
    FileDescriptor() = default;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    // Each answers false on failure and leaves the reason in `errno`.
    bool Open(const std::filesystem::path& path, int flags);
    bool ReadAll(std::string& bytes);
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
