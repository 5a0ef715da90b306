#pragma once

#include "hostlib/base/ZqString.h"

#include <filesystem>

/// The name of a file or folder, which need not exist. No operation throws.
class TyFile {
public:
    TyFile() = default;
    explicit TyFile(std::filesystem::path path)
        : path_(std::move(path))
    {
    }

    [[nodiscard]] const std::filesystem::path& GetPath() const { return path_; }
    [[nodiscard]] bool IsEmpty() const { return path_.empty(); }

    /// The last component, with its extension.
    [[nodiscard]] ZqString GetFileName() const;
    void SetFileName(const ZqString& name);

    [[nodiscard]] bool Exists() const;

    /// Compares the names; `FileUtils::IsEqual` tells whether two names mean one file.
    friend bool operator==(const TyFile&, const TyFile&) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 its parts are compared with is an ordering, not a pointer.
    friend auto operator<=>(const TyFile&, const TyFile&) = default;

private:
    std::filesystem::path path_;
};
