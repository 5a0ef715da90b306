#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new empty folder, removed with its contents at the end of the scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    /// Writes a file, making the folders that lead to it, and answers its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    /// The bytes of a file; none when it is missing.
    [[nodiscard]] std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path_;
};
