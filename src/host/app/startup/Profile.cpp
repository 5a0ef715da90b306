/*
 * Picks the profile folder and makes sure it can be used before anything is stored in it. The
 * constructor creates the folder, checks its kind and then writes a probe file; a failure at any
 * of these steps throws, so a Profile that exists has passed them all.
 */
#include "host/app/startup/Profile.h"

#include "host/app/startup/StartupError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void RefuseFolder(const std::filesystem::path& folder, const std::string& reason)
{
    throw StartupError("cannot write to the profile folder " + folder.string() + ": " + reason);
}

// Permissions alone do not tell: a read-only file system or a full disk refuse too.
void ProveWritable(const std::filesystem::path& folder)
{
    const std::filesystem::path probe = folder / ".tessary-probe";
    // A probe left over from an earlier run is no obstacle: it is truncated, then removed below.
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        RefuseFolder(folder, std::strerror(errno));
    ::close(descriptor);
    ::unlink(probe.c_str());
}

} // namespace

Profile::Profile(std::filesystem::path folder)
    : folder_(std::move(folder))
{
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        RefuseFolder(folder_, error.message());
    if (!std::filesystem::is_directory(folder_, error))
        RefuseFolder(folder_, "it is not a folder");
    ProveWritable(folder_);
}

std::filesystem::path Profile::DefaultFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::filesystem::path(config) / "tessary";
    const char* home = std::getenv("HOME");
    // Without a usable HOME the folder is relative to the working folder: ./.config/tessary.
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "tessary";
}
