#pragma once

#include "platform/jq/FileSpec.h"
#include "platform/jq/String.h"

#include <cstdio>
#include <memory>

namespace JqCore {

/// An open file of a FileSpec. Appending adds to the end at once; writing builds the new file beside the old one
/// and puts it in place at close, so that a failure never leaves it half written.
class File {
public:
    enum class Mode { kRead, kWrite, kAppend };

    explicit File(RefPtr<FileSpec> spec);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// 0, 48 when the path is a folder or (for reading) missing, 53 when it is protected, 49 when it cannot open.
    int open(Mode mode);
    [[nodiscard]] bool isOpen() const { return handle_ != nullptr; }
    /// Writes the text in the encoding; 0 or 49.
    int write(const String& text, String::Encoding encoding = String::Encoding::kUTF8);
    int flush();
    /// The whole content from the current position.
    [[nodiscard]] String readAll(String::Encoding encoding = String::Encoding::kUTF8);
    /// At most `count` bytes from the current position, fewer at the end of the file.
    [[nodiscard]] String read(std::size_t count, String::Encoding encoding = String::Encoding::kUTF8);
    /// Back to the start; 0 or 49.
    int rewind();
    /// Closes; a file opened for writing takes its place now. 0 or 49.
    int close();
    [[nodiscard]] const FileSpec& getSpec() const { return *spec_; }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    RefPtr<FileSpec> spec_;
    std::unique_ptr<std::FILE, Closer> handle_;
    Mode mode_ = Mode::kRead;
    std::string temporaryPath_;
    bool failed_ = false;
};

} // namespace JqCore
