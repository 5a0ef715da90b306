/*
 * Confines a file stream to a window of bytes. The open functions seek to the window's start and
 * then wrap the file; the wrappers only count bytes from there and never seek. They therefore
 * depend on nothing else moving the file's position.
 */
#include "libs/rhm/streams/ByteRangeFileStreams.h"

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/logging/Logging.h"

namespace CorvaneRHM {

// The file must already stand at the first byte of the range.
ByteRangeFileInputStream::ByteRangeFileInputStream(std::shared_ptr<FileInputStream> file, std::uint64_t length)
    : mp_fileInputStream(std::move(file))
    , m_length(length)
{
    RHM_ASSERT(mp_fileInputStream, "ByteRangeFileInputStream", "FileInputStream cannot be null");
}

Optional<std::uint64_t> ByteRangeFileInputStream::getSize()
{
    return m_length;
}

Optional<std::uint64_t> ByteRangeFileInputStream::read(char* buffer, std::uint64_t count, ErrorSlot error)
{
    // m_consumed stays at or below m_length, so the subtraction cannot wrap. With a length of 10,
    // 8 consumed and a count of 5, n is 2.
    const std::uint64_t n = std::min(m_length - m_consumed, count);
    if (n == 0)
        return std::uint64_t{0};
    const auto read = mp_fileInputStream->read(buffer, n, error);
    if (!read.isValid())
        return {};
    // Advances by what was really read, so a short read leaves the rest for the next call and a
    // failed one changes nothing.
    m_consumed += read.value();
    return read;
}

ByteRangeFileOutputStream::ByteRangeFileOutputStream(std::shared_ptr<FileOutputStream> file, std::uint64_t length)
    : mp_fileOutputStream(std::move(file))
    , m_length(length)
{
    RHM_ASSERT(mp_fileOutputStream, "ByteRangeFileOutputStream", "FileOutputStream cannot be null");
}

Optional<std::uint64_t> ByteRangeFileOutputStream::write(const char* buffer, std::uint64_t count, ErrorSlot error)
{
    const std::uint64_t n = std::min(m_length - m_written, count);
    // A full range keeps answering 0 without an error, so a caller that loops until everything is
    // taken must stop on 0.
    if (n == 0)
        return std::uint64_t{0};
    const auto written = mp_fileOutputStream->write(buffer, n, error);
    if (!written.isValid())
        return {};
    m_written += written.value();
    return written;
}

std::shared_ptr<InputStream> openByteRangeFileInputStream(const std::string& path, std::uint64_t offset,
                                                          std::uint64_t length, ErrorSlot error)
{
    auto file = openFileInputStream(path, error);
    if (!file)
        return nullptr;
    const auto size = file->getSize();
    // An offset equal to the size is accepted and gives an empty range: for 100 bytes, 100 passes
    // and 101 fails. The check also keeps the later subtraction from wrapping.
    if (!size.isValid() || offset > size.value()) {
        setRHMError(error, ErrorCodes::kFailedToExtractData,
                    "Invalid start position " + std::to_string(offset) + " for file " + path, nullptr);
        return nullptr;
    }
    if (!file->seek(offset, error))
        return nullptr;
    // The range ends where the file does.
    length = std::min(length, size.value() - offset);
    // With a size of 100, an offset of 90 and a requested length of 50, the stream gets a length
    // of 10.
    return std::make_shared<ByteRangeFileInputStream>(std::move(file), length);
}

std::shared_ptr<OutputStream> openByteRangeFileOutputStream(const std::string& path, std::uint64_t offset,
                                                            std::uint64_t length, ErrorSlot error)
{
    // The range is not clamped to the file's size, since writing may extend the file. A file
    // created here remains even if the seek fails.
    auto file = openFileOutputStream(path, error);
    if (!file || !file->seek(offset, error))
        return nullptr;
    return std::make_shared<ByteRangeFileOutputStream>(std::move(file), length);
}

} // namespace CorvaneRHM
