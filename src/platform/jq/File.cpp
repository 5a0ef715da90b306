/*
 * Reads, appends to or replaces the file that a spec names, through one C stream at a time.
 * Writing goes to a temporary file, and close either renames it over the target or removes it. The
 * mode chosen in open decides which calls work and what close does, and a failed write or flush is
 * remembered until then.
 */
#include "platform/jq/File.h"

#include "platform/jq/Error.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace JqCore {

File::File(RefPtr<FileSpec> spec)
    : spec_(std::move(spec))
{
}

File::~File()
{
    // The result is lost here; a caller who must know whether the new content took its place calls
    // close first.
    close();
}

int File::open(Mode mode)
{
    // Finishes an earlier file while its mode and temporary path still stand, which includes
    // putting written content in place.
    close();
    if (!spec_ || spec_->getPath().isEmpty() || spec_->isFolder())
        return ErrorCode::kNoSuchFile;
    if (mode == Mode::kRead && !spec_->exists())
        return ErrorCode::kNoSuchFile;
    if (mode != Mode::kRead && spec_->isProtected())
        return ErrorCode::kProtected;
    const std::string path = spec_->getPath().encode();
    mode_ = mode;
    failed_ = false;
    if (mode == Mode::kWrite) {
        // The temporary file lies in the target's folder, so the rename stays within one file
        // system; process 412 writing "a.txt" uses "a.txt.writing-412".
        temporaryPath_ = path + ".writing-" + std::to_string(::getpid());
        handle_.reset(std::fopen(temporaryPath_.c_str(), "wb"));
    } else {
        handle_.reset(std::fopen(path.c_str(), mode == Mode::kRead ? "rb" : "ab"));
    }
    return handle_ ? 0 : ErrorCode::kIOError;
}

int File::write(const String& text, String::Encoding encoding)
{
    if (!handle_ || mode_ == Mode::kRead)
        return ErrorCode::kIOError;
    const std::string bytes = text.encode(encoding);
    if (std::fwrite(bytes.data(), 1, bytes.size(), handle_.get()) != bytes.size()) {
        // Stays set even if later writes succeed, so that close discards content with a gap in it.
        failed_ = true;
        return ErrorCode::kIOError;
    }
    return 0;
}

int File::flush()
{
    if (!handle_)
        return ErrorCode::kIOError;
    if (std::fflush(handle_.get()) != 0) {
        failed_ = true;
        return ErrorCode::kIOError;
    }
    return 0;
}

String File::readAll(String::Encoding encoding)
{
    if (!handle_ || mode_ != Mode::kRead)
        return {};
    // Bytes are gathered whole before decoding, since a character may straddle two buffers.
    std::string bytes;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, handle_.get())) > 0)
        bytes.append(buffer, n);
    return String::decode(bytes, encoding);
}

String File::read(std::size_t count, String::Encoding encoding)
{
    if (!handle_ || mode_ != Mode::kRead)
        return {};
    std::string bytes(count, '\0');
    // Cut to what was really read: asking for 100 bytes with 30 left decodes 30.
    bytes.resize(std::fread(bytes.data(), 1, count, handle_.get()));
    return String::decode(bytes, encoding);
}

int File::rewind()
{
    if (!handle_ || std::fseek(handle_.get(), 0, SEEK_SET) != 0)
        return ErrorCode::kIOError;
    return 0;
}

int File::close()
{
    if (!handle_)
        return 0;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    const bool flushed = std::fflush(handle_.get()) == 0 && ::fsync(::fileno(handle_.get())) == 0;
    handle_.reset();
    if (mode_ != Mode::kWrite)
        return flushed && !failed_ ? 0 : ErrorCode::kIOError;
    std::error_code error;
    if (!flushed || failed_) {
        std::filesystem::remove(temporaryPath_, error);
        return ErrorCode::kIOError;
    }
    std::filesystem::rename(temporaryPath_, spec_->getPath().encode(), error);
    if (error) {
        std::filesystem::remove(temporaryPath_, error);
        return ErrorCode::kIOError;
    }
    return 0;
}

} // namespace JqCore
