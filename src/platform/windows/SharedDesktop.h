#pragma once

#include <filesystem>
#include <memory>

namespace windows {

/// While it lives, this process shares names with the same user's other processes on the same profile: their
/// mappings, and the top-level windows of the first of them, which later ones can find, post to and send to.
class SharedDesktop {
public:
    explicit SharedDesktop(const std::filesystem::path& profile);
    ~SharedDesktop();

    /// False if another process was there already.
    [[nodiscard]] bool IsFirst() const { return server_ != nullptr; }

private:
    class Server;
    std::unique_ptr<Server> server_;
};

} // namespace windows
