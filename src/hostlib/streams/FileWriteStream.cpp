#include "hostlib/streams/FileWriteStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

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

constexpr std::string_view kDraftPrefix = ".draft-";

/// The longest name that the folder takes; the common limit where the system does not say.
std::size_t LongestName(const fs::path& folder)
{
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

/// A draft is named after its target, `.draft-NUMBER.NAME`, so that one left by a program that was stopped while it
/// wrote is known as such the next time the target is written. A target whose name leaves no room for that has a
/// draft of the number alone, which is written as well but not known again if it is left behind.
fs::path DraftName(const fs::path& target, unsigned number)
{
    const std::string plain = std::string(kDraftPrefix) + std::to_string(number);
    const std::string named = plain + '.' + target.filename().string();
    return named.size() <= LongestName(target.parent_path()) ? named : plain;
}

bool IsDraftOf(const std::string& name, const std::string& target)
{
    if (!name.starts_with(kDraftPrefix) || name.size() <= kDraftPrefix.size() + target.size() + 1
        || !name.ends_with(target))
        return false;
    const std::string_view number(name.data() + kDraftPrefix.size(), name.size() - kDraftPrefix.size() - target.size());
    return number.size() > 1 && number.back() == '.'
           && std::all_of(number.begin(), number.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
}

/// The drafts that streams of this program are writing now, which are nobody's leftovers.
std::mutex gDraftsMutex;
std::set<fs::path> gDraftsOpen;

/// Removes what earlier runs left of their drafts of the target.
void RemoveStaleDrafts(const fs::path& target)
{
    const std::string name = target.filename().string();
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end; entry.increment(error))
        if (IsDraftOf(entry->path().filename().string(), name) && entry->is_regular_file(error))
            stale.push_back(entry->path());
    const std::lock_guard lock(gDraftsMutex);
    for (const fs::path& draft : stale) {
        // A draft that another program writes now is locked by it: only a draft that nobody holds is a leftover.
        FileDescriptor held;
        if (!gDraftsOpen.contains(draft) && held.Open(draft, O_RDONLY) && held.TryLock())
            fs::remove(draft, error);
    }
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
    RemoveStaleDrafts(target_);
    const fs::path path = target_.parent_path() / DraftName(target_, std::random_device{}());
    const std::lock_guard lock(gDraftsMutex);
    if (!draft_.Open(path, O_WRONLY | O_CREAT | O_EXCL))
        return false;
    (void)draft_.TryLock(); // Where the file system has no locks, a draft is only known by its name.
    draftPath_ = path;
    gDraftsOpen.insert(path);
    return true;
}

bool FileWriteStream::Commit()
{
    if (FailsAsAsked(target_))
        return false;
    // Renamed while still open, and so still locked: no other program takes it for a leftover meanwhile.
    if (!draft_.WriteAll(GetBytes()) || !draft_.Flush())
        return false;
    if (rename(draftPath_.c_str(), target_.c_str()) != 0)
        return false;
    (void)draft_.Close();
    Forget(std::exchange(draftPath_, {}));

    // The new name must reach the disk too. Not every file system can flush a folder, and the file is whole anyway.
    if (FileDescriptor folder; folder.Open(target_.parent_path(), O_RDONLY | O_DIRECTORY))
        folder.Flush();
    return true;
}

void FileWriteStream::RemoveDraft()
{
    draft_.Close();
    if (draftPath_.empty())
        return;
    unlink(draftPath_.c_str());
    Forget(std::exchange(draftPath_, {}));
}

void FileWriteStream::Forget(const fs::path& draft)
{
    const std::lock_guard lock(gDraftsMutex);
    gDraftsOpen.erase(draft);
}
