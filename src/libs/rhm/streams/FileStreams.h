#pragma once

#include "libs/rhm/streams/InputStream.h"
#include "libs/rhm/streams/OutputStream.h"

#include <memory>
#include <string>

/// Streams over whole files. Paths are UTF-8.

namespace CorvaneRHM {

class FileInputStream : public InputStream {
public:
    /// From the file's beginning.
    virtual bool seek(std::uint64_t offset, ErrorSlot error) = 0;
};

class FileOutputStream : public OutputStream {
public:
    virtual bool seek(std::uint64_t offset, ErrorSlot error) = 0;
    /// The path it was opened with.
    [[nodiscard]] virtual std::string getPath() const = 0;
};

/// Empty on failure, with the platform error in the slot.
std::shared_ptr<FileInputStream> openFileInputStream(const std::string& path, ErrorSlot error);
/// Creates the file when missing; an existing file is not truncated, and writing starts at its first byte.
std::shared_ptr<FileOutputStream> openFileOutputStream(const std::string& path, ErrorSlot error);

} // namespace CorvaneRHM
