#include "platform/jq/FileSpec.h"

#include "platform/jq/Error.h"

#include <filesystem>
#include <unistd.h>

namespace JqCore {

namespace {

std::filesystem::path PathOf(const String& path)
{
    return std::filesystem::path(path.encode());
}

} // namespace

String FileSpec::getName() const
{
    return String(PathOf(path_).filename().string());
}

String FileSpec::getParentPath() const
{
    return String(PathOf(path_).parent_path().string());
}

bool FileSpec::exists() const
{
    std::error_code error;
    return !path_.isEmpty() && std::filesystem::exists(PathOf(path_), error);
}

bool FileSpec::isFolder() const
{
    std::error_code error;
    return !path_.isEmpty() && std::filesystem::is_directory(PathOf(path_), error);
}

bool FileSpec::isProtected() const
{
    if (!exists())
        return false;
    // A file that nobody may write counts as protected also for a process that could write it anyway.
    std::error_code error;
    const auto mode = std::filesystem::status(PathOf(path_), error).permissions();
    using std::filesystem::perms;
    const bool writable = (mode & (perms::owner_write | perms::group_write | perms::others_write)) != perms::none;
    return !writable || ::access(path_.encode().c_str(), W_OK) != 0;
}

std::int64_t FileSpec::getSize() const
{
    std::error_code error;
    const auto size = std::filesystem::file_size(PathOf(path_), error);
    return error ? -1 : std::int64_t(size);
}

int FileSpec::remove() const
{
    if (!exists() || isFolder())
        return ErrorCode::kNoSuchFile;
    if (isProtected())
        return ErrorCode::kProtected;
    std::error_code error;
    return std::filesystem::remove(PathOf(path_), error) ? 0 : ErrorCode::kProtected;
}

} // namespace JqCore
