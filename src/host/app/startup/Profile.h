#pragma once

#include "hostlib/base/TyFile.h"

#include <filesystem>

/// The user's data folder: everything that the program keeps lives under it.
class Profile {
public:
    /// Makes the folder when it is missing. Throws a StartupError when it cannot be written.
    explicit Profile(std::filesystem::path folder);

    /// `$XDG_CONFIG_HOME/tessary`, or `~/.config/tessary`.
    [[nodiscard]] static std::filesystem::path DefaultFolder();

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }
    /// Where the session's objects are kept from one run to the next.
    [[nodiscard]] TyFile SessionFile() const { return TyFile(folder_ / "Session.tydb"); }

private:
    std::filesystem::path folder_;
};
