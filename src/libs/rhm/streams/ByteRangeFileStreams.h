#pragma once

#include "libs/rhm/streams/FileStreams.h"

/// Streams over a byte range of a file: a body sent in parts, or a download written into its place in a file.

namespace CorvaneRHM {

class ByteRangeFileInputStream : public InputStream {
public:
    ByteRangeFileInputStream(std::shared_ptr<FileInputStream> file, std::uint64_t length);

    /// The length of the range, clamped to what the file holds.
    [[nodiscard]] Optional<std::uint64_t> getSize() override;
    Optional<std::uint64_t> read(char* buffer, std::uint64_t count, ErrorSlot error) override;

private:
    std::shared_ptr<FileInputStream> mp_fileInputStream;
    std::uint64_t m_length;
    std::uint64_t m_consumed = 0;
};

class ByteRangeFileOutputStream : public OutputStream {
public:
    ByteRangeFileOutputStream(std::shared_ptr<FileOutputStream> file, std::uint64_t length);

    [[nodiscard]] Optional<std::uint64_t> getSize() const { return m_length; }
    /// Takes no more than what is left of the range.
    Optional<std::uint64_t> write(const char* buffer, std::uint64_t count, ErrorSlot error) override;

private:
    std::shared_ptr<FileOutputStream> mp_fileOutputStream;
    std::uint64_t m_length;
    std::uint64_t m_written = 0;
};

/// Fails with code 4 when `offset` lies beyond the end of the file.
std::shared_ptr<InputStream> openByteRangeFileInputStream(const std::string& path, std::uint64_t offset,
                                                          std::uint64_t length, ErrorSlot error);
std::shared_ptr<OutputStream> openByteRangeFileOutputStream(const std::string& path, std::uint64_t offset,
                                                            std::uint64_t length, ErrorSlot error);

} // namespace CorvaneRHM
