/*
 * Writes a database's contents as one run of bytes and reads them back. Reading checks the magic
 * characters, then the checksum, then the version, and fills the contents only after these; the
 * UIDs are checked last.
 */
#include "hostlib/database/DataBaseFile.h"

#include "hostlib/streams/FileWriteStream.h"
#include "hostlib/streams/StreamUtil.h"

#include <boost/crc.hpp>

namespace {

uint32_t ChecksumOf(std::string_view bytes)
{
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

bool HasValidChecksum(IZqStream& stream)
{
    const size_t position = stream.GetPosition();
    uint32_t stored = 0;
    stream.Seek(0);
    const uint32_t actual = ChecksumOf(stream.ReadBytes(stream.GetSize() - sizeof stored));
    stream.Xfer(stored);
    // Puts the position back, so that the caller reads on right after the version.
    stream.Seek(position);
    return stream.IsGood() && stored == actual;
}

bool IsConsistent(const DataBaseContents& contents)
{
    const auto& objects = contents.objects;
    const bool hasRoot = contents.root == kInvalidUID || objects.contains(contents.root);
    // An object above `lastUID` would clash with a new one: with `lastUID` 7 and an object 8,
    // `NewUID` would give out 8 again.
    return hasRoot && !objects.contains(kInvalidUID) && objects.upper_bound(contents.lastUID) == objects.end();
}

} // namespace

ErrorCode ReadDataBaseFile(const TyFile& file, std::string_view magic, DataBaseContents& contents)
{
    std::string bytes;
    if (const ErrorCode error = StreamUtil::ReadFile(file, bytes); error != kSuccess)
        return error;

    MemoryReadStream stream(std::move(bytes));
    if (stream.ReadBytes(magic.size()) != magic)
        return kUnknownFormatError;
    uint32_t version = 0;
    stream.Xfer(version);
    // Judged before the version, so that a garbled version number is reported as damage and not as
    // an unknown format.
    if (!HasValidChecksum(stream))
        return kDamagedDataError;
    if (version != kDataBaseFormatVersion)
        return kUnknownFormatError;

    // After a failure here, `contents` may be partly filled.
    stream.Xfer(contents.root, contents.lastUID, contents.objects);
    return stream.IsGood() && IsConsistent(contents) ? kSuccess : kDamagedDataError;
}

ErrorCode WriteDataBaseFile(const TyFile& file, std::string_view magic, DataBaseContents& contents)
{
    FileWriteStream stream(file);
    uint32_t version = kDataBaseFormatVersion;
    stream.WriteBytes(magic);
    stream.Xfer(version, contents.root, contents.lastUID, contents.objects);

    uint32_t checksum = ChecksumOf(stream.GetBytes());
    stream.Xfer(checksum);
    return stream.Close();
}
