/*
 * Writes and reads a plain zip archive in memory, with entries stored uncompressed. Write appends
 * each entry's local header and bytes to the archive while it gathers the central directory in a
 * second string, which it adds at the end. Read goes the other way: it finds the end record from
 * the back, follows it to the directory, and from there to each entry's data. The small Reader
 * class does the bounds checks for both headers, and one bad entry makes the whole read fail.
 */
#include "host/export/TymlPackage.h"

#include <zlib.h>

#include <cstdint>

namespace TymlPackage {

namespace {

constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kEndSize = 22;
// The archive comment's length is a 16-bit field, so the end record starts at most 65535 bytes
// before the last place where it would fit.
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr uint16_t kVersion = 20;
constexpr uint16_t kStored = 0;
/// 1980-01-01 00:00, the earliest time the format has: packages of the same document are the same bytes.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

// Writes the low byte first whatever the machine's own byte order: 0x1234 becomes 34 12.
void Put16(std::string& out, uint16_t value)
{
    out += char(value & 0xFF);
    out += char(value >> 8);
}

// The low half goes first, so kLocalHeader comes out as the bytes 50 4B 03 04.
void Put32(std::string& out, uint32_t value)
{
    Put16(out, uint16_t(value & 0xFFFF));
    Put16(out, uint16_t(value >> 16));
}

uint32_t Checksum(std::string_view bytes)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB at a time.
    while (!bytes.empty()) {
        // Pieces of 1 GiB fit zlib's 32-bit length, and the running value carries over from piece
        // to piece. Empty input skips the loop and gives 0.
        const auto part = uInt(std::min<std::size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), part);
        bytes.remove_prefix(part);
    }
    return uint32_t(crc);
}

/// Reads little-endian numbers from a range of the archive, and remembers whether one lay outside it.
class Reader {
public:
    Reader(std::string_view bytes, std::size_t at)
        : bytes_(bytes)
        , at_(at)
    {
    }

    // Gives 0 past the end, which a real field may hold too, so callers must ask Good() before
    // they rely on what they read.
    uint16_t U16()
    {
        if (!Has(2))
            return 0;
        const auto value = uint16_t(uint8_t(bytes_[at_]) | uint8_t(bytes_[at_ + 1]) << 8);
        at_ += 2;
        return value;
    }
    uint32_t U32()
    {
        // Two statements, because the operands of "|" have no fixed order of evaluation and the
        // low half must be read first.
        const uint32_t low = U16();
        return low | uint32_t(U16()) << 16;
    }
    std::string_view Take(std::size_t length)
    {
        if (!Has(length))
            return {};
        const std::string_view taken = bytes_.substr(at_, length);
        at_ += length;
        return taken;
    }
    void Skip(std::size_t length) { (void)Take(length); }
    [[nodiscard]] bool Good() const { return good_; }
    [[nodiscard]] std::size_t At() const { return at_; }

private:
    bool Has(std::size_t length)
    {
        // Once a read has failed, all later ones fail too, so one Good() after a run of reads
        // covers them all. Testing at_ first keeps the subtraction from wrapping, and comparing
        // with what is left avoids an overflow in at_ + length.
        if (!good_ || at_ > bytes_.size() || length > bytes_.size() - at_)
            good_ = false;
        return good_;
    }

    std::string_view bytes_;
    std::size_t at_;
    bool good_ = true;
};

std::optional<std::size_t> FindEndOfDirectory(std::string_view archive)
{
    if (archive.size() < kEndSize)
        return std::nullopt;
    const std::size_t last = archive.size() - kEndSize;
    const std::size_t first = last > kLongestComment ? last - kLongestComment : 0;
    // Searches backwards, so the match nearest the end wins. The test comes before the decrement,
    // which lets an unsigned index reach 0: for a 100-byte archive it tries 78 down to 0.
    for (std::size_t at = last + 1; at-- > first;) {
        Reader reader(archive, at);
        if (reader.U32() == kEndOfDirectory)
            return at;
    }
    return std::nullopt;
}

// Reads one directory record and leaves `central` at the next one, so calls must follow the
// directory's order. The record gives the sizes and the checksum; the local header is read to
// confirm the name and method and to find where the data starts.
std::optional<Entry> ReadEntry(std::string_view archive, Reader& central)
{
    if (central.U32() != kCentralHeader)
        return std::nullopt;
    central.Skip(6); // versions and flags
    const uint16_t method = central.U16();
    central.Skip(4); // time and date
    const uint32_t crc = central.U32();
    const uint32_t compressed = central.U32();
    const uint32_t size = central.U32();
    const uint16_t nameLength = central.U16();
    const uint16_t extraLength = central.U16();
    const uint16_t commentLength = central.U16();
    central.Skip(8); // disk, attributes
    const uint32_t offset = central.U32();
    const std::string_view name = central.Take(nameLength);
    central.Skip(std::size_t(extraLength) + commentLength);
    // For a stored entry both sizes must be equal, as nothing was compressed.
    if (!central.Good() || method != kStored || compressed != size || name.empty())
        return std::nullopt;

    Reader local(archive, offset);
    if (local.U32() != kLocalHeader)
        return std::nullopt;
    local.Skip(4);
    if (local.U16() != kStored)
        return std::nullopt;
    local.Skip(16); // time, date, checksum and sizes: the directory's count
    const uint16_t localName = local.U16();
    const uint16_t localExtra = local.U16();
    if (local.Take(localName) != name)
        return std::nullopt;
    // The local extra field may differ in length from the directory's, so the data's start can be
    // found only from the local header.
    local.Skip(localExtra);
    const std::string_view data = local.Take(size);
    if (!local.Good() || Checksum(data) != crc)
        return std::nullopt;
    return Entry{std::string(name), std::string(data)};
}

} // namespace

std::string Write(const std::vector<Entry>& entries)
{
    std::string archive;
    std::string directory;
    for (const Entry& entry : entries) {
        // Taken before the header is appended, since the directory must point at the header and
        // not at the data.
        const auto offset = uint32_t(archive.size());
        const uint32_t crc = Checksum(entry.bytes);
        const auto size = uint32_t(entry.bytes.size());
        const auto nameLength = uint16_t(entry.name.size());

        Put32(archive, kLocalHeader);
        Put16(archive, kVersion);
        Put16(archive, 0);
        Put16(archive, kStored);
        Put16(archive, 0);
        Put16(archive, kDosDate);
        Put32(archive, crc);
        // Written twice, as compressed and as full size, which are the same for a stored entry.
        Put32(archive, size);
        Put32(archive, size);
        Put16(archive, nameLength);
        Put16(archive, 0);
        archive += entry.name;
        archive += entry.bytes;

        Put32(directory, kCentralHeader);
        Put16(directory, kVersion);
        Put16(directory, kVersion);
        Put16(directory, 0);
        Put16(directory, kStored);
        Put16(directory, 0);
        Put16(directory, kDosDate);
        Put32(directory, crc);
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, nameLength);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += entry.name;
    }
    const auto directoryOffset = uint32_t(archive.size());
    archive += directory;
    Put32(archive, kEndOfDirectory);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, uint16_t(entries.size()));
    Put16(archive, uint16_t(entries.size()));
    Put32(archive, uint32_t(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    return archive;
}

std::optional<std::vector<Entry>> Read(std::string_view archive)
{
    if (archive.size() > kLargestPackage)
        return std::nullopt;
    const auto end = FindEndOfDirectory(archive);
    if (!end)
        return std::nullopt;
    Reader reader(archive, *end + 4);
    reader.Skip(4); // disks
    const uint16_t count = reader.U16();
    // The two counts are the entries on this disk and in all; a difference means an archive split
    // over several disks, which is refused.
    if (reader.U16() != count)
        return std::nullopt;
    const uint32_t directorySize = reader.U32();
    const uint32_t directoryOffset = reader.U32();
    if (!reader.Good() || std::size_t(directoryOffset) + directorySize > *end)
        return std::nullopt;

    std::vector<Entry> entries;
    // The view is cut at the directory's end but still starts at byte 0, so offsets keep their
    // meaning and no record can run on into the end record.
    Reader central(archive.substr(0, std::size_t(directoryOffset) + directorySize), directoryOffset);
    for (uint16_t i = 0; i < count; ++i) {
        auto entry = ReadEntry(archive, central);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

// Backslash and colon are refused because Windows takes them for a separator and a drive or stream
// mark.
bool IsSafeEntryName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos
        || name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // "a/b" gives the parts "a" and "b". "a/" ends with an empty part at the very end, which
    // passes, while "a//b" has one in the middle and fails.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        // A trailing "/" names a folder; an empty part elsewhere is not a name.
        if ((part.empty() && slash != name.size()) || part == "." || part == "..")
            return false;
        start = slash + 1;
    }
    return true;
}

} // namespace TymlPackage
