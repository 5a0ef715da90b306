#pragma once

#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"

#include <cstdint>

namespace JqCore {

/// A path to a file or folder, which may or may not exist. Scripts see it as a File value.
class FileSpec : public Refcountable {
public:
    explicit FileSpec(String path)
        : path_(std::move(path))
    {
    }

    [[nodiscard]] const String& getPath() const { return path_; }
    /// The last part of the path.
    [[nodiscard]] String getName() const;
    /// The folder that holds it; empty for a path without one.
    [[nodiscard]] String getParentPath() const;

    [[nodiscard]] bool exists() const;
    [[nodiscard]] bool isFolder() const;
    /// Whether it exists and may not be changed: read-only for everyone, or not writable by this process.
    [[nodiscard]] bool isProtected() const;
    [[nodiscard]] std::int64_t getSize() const;
    /// Removes the file; a folder is not removed. Answers 0 or an error code (48 missing, 53 protected).
    [[nodiscard]] int remove() const;

    friend bool operator==(const FileSpec& a, const FileSpec& b) { return a.path_ == b.path_; }

private:
    String path_;
};

} // namespace JqCore
