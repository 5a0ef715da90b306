#pragma once

#include <filesystem>
#include <memory>

namespace windows {

/// While it lives, this process shares names with the same user's other processes on the same profile: their
/// mappings, and the top-level windows of the first of them, which later ones can find, post to and send to.
/// They meet at a socket in the profile that only the user may open, and each checks that the other is the user's.
/// Only messages from WM_USER up, registered ones included, cross over, with WM_NULL and WM_CLOSE: the parameters
/// of the others point into the sender's memory.
class SharedDesktop {
public:
    explicit SharedDesktop(const std::filesystem::path& profile);
    ~SharedDesktop();

    /// False if another process was there already.
    [[nodiscard]] bool IsFirst() const { return server_ != nullptr; }
    /// Whether a process of this user runs on `profile`, asked without joining it.
    [[nodiscard]] static bool IsInUse(const std::filesystem::path& profile);

    class Client; ///< The connection of a later process, which the window calls use.

private:
    class Server;
    std::unique_ptr<Server> server_;
    std::unique_ptr<Client> client_;
};

} // namespace windows
