#include "hostlib/streams/FileWriteStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <random>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// Tests make one write fail as a full disk would: with TESSARY_FAIL_WRITE=N in the environment, the Nth file that
/// the program replaces is not written, and the failure is said on standard error.
bool FailsAsAsked(const fs::path& target)
{
    static const long failing = [] {
        const char* setting = std::getenv("TESSARY_FAIL_WRITE");
        return setting ? std::strtol(setting, nullptr, 10) : 0;
    }();
    static std::atomic<long> written{0};
    if (failing <= 0 || ++written != failing)
        return false;
    std::cerr << "tessary: writing " << target.filename().string() << " fails, as TESSARY_FAIL_WRITE asks" << std::endl;
    errno = ENOSPC;
    return true;
}

} // namespace

FileWriteStream::FileWriteStream(const TyFile& file)
{
    // A link stays a link: what is replaced is the file that it leads to.
    std::error_code error;
    target_ = fs::weakly_canonical(fs::absolute(file.GetPath(), error), error);
    const fs::file_status existing = fs::status(target_, error);

    if (target_.empty() || (fs::exists(existing) && !fs::is_regular_file(existing)))
        Fail(kFileWriteError);
    else if (fs::exists(existing) && access(target_.c_str(), W_OK) != 0)
        Fail(kFileAccessError); // A rename would get round the file's protection.
    else if (!OpenDraft())
        Fail(LastFileError(kFileWriteError));
    else if (fs::exists(existing))
        fs::permissions(draftPath_, existing.permissions(), error);
}

ErrorCode FileWriteStream::Close()
{
    if (IsGood() && draft_.IsOpen() && !Commit())
        Fail(LastFileError(kFileWriteError));
    RemoveDraft();
    return GetError();
}

bool FileWriteStream::OpenDraft()
{
    const fs::path path = target_.parent_path() / (".draft-" + std::to_string(std::random_device{}()));
    if (!draft_.Open(path, O_WRONLY | O_CREAT | O_EXCL))
        return false;
    draftPath_ = path;
    return true;
}

bool FileWriteStream::Commit()
{
    if (FailsAsAsked(target_))
        return false;
    if (!draft_.WriteAll(GetBytes()) || !draft_.Flush() || !draft_.Close())
        return false;
    if (rename(draftPath_.c_str(), target_.c_str()) != 0)
        return false;
    draftPath_.clear();

    // The new name must reach the disk too. Not every file system can flush a folder, and the file is whole anyway.
    if (FileDescriptor folder; folder.Open(target_.parent_path(), O_RDONLY | O_DIRECTORY))
        folder.Flush();
    return true;
}

void FileWriteStream::RemoveDraft()
{
    draft_.Close();
    if (!draftPath_.empty())
        unlink(std::exchange(draftPath_, {}).c_str());
}
