#pragma once

#include "hostlib/streams/FileDescriptor.h"
#include "hostlib/streams/MemoryStreams.h"

/// Replaces a file whole or not at all: `Close` writes beside it, flushes and renames. A stream that failed, or that
/// is never closed, leaves the file as it was. What an earlier run left of its drafts of the file, stopped while it
/// wrote, goes when the file is next written.
class FileWriteStream final : public MemoryWriteStream {
public:
    /// Fails at once when the file cannot be written. Its folder must exist.
    explicit FileWriteStream(const TyFile& file);
    ~FileWriteStream() override { RemoveDraft(); }

    [[nodiscard]] ErrorCode Close() override;

private:
    bool OpenDraft();
    bool Commit();
    void RemoveDraft();
    static void Forget(const std::filesystem::path& draft);

    std::filesystem::path target_;
    std::filesystem::path draftPath_;
    FileDescriptor draft_;
};
