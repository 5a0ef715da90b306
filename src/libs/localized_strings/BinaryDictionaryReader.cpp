/*
 * Reads a binary dictionary from a stream and hands its entries to a Dictionary.
 * ReadBinaryDictionary reads the header, chooses a reader by version and turns a fault thrown
 * below it into an invalid dictionary. The bytes come through ByteSource, which tracks how many
 * are left and refuses a larger request. The version-1 readers pass entries on group by group,
 * while the version-2 reader fills a whole block, checks it and only then merges it.
 */
#include "libs/localized_strings/BinaryDictionaryReader.h"

#include "libs/localized_strings/Dictionary.h"
#include "libs/localized_strings/DictionaryPlatformProcs.h"
#include "libs/localized_strings/ErrCodeException.h"

#include <bit>
#include <cstring>
#include <istream>
#include <optional>

namespace hollin_private {

namespace {

/// A fault in the file; the reader stops where it finds one.
struct Damaged { };

// The exception leaves the reading functions at once and is caught in ReadBinaryDictionary, so
// code after a Require can rely on its condition.
void Require(bool condition)
{
    if (!condition)
        throw Damaged{};
}

template <typename Number>
Number ByteSwapped(Number number)
{
    // Meant for two- and four-byte numbers; Swapped returns one-byte numbers before it gets here.
    if constexpr (sizeof(Number) == 2)
        return static_cast<Number>(__builtin_bswap16(static_cast<uint16_t>(number)));
    else
        return static_cast<Number>(__builtin_bswap32(static_cast<uint32_t>(number)));
}

/// The bytes of the file that are still to come, read without ever asking for more than the file holds.
class ByteSource {
public:
    explicit ByteSource(std::istream& stream)
        : stream_(stream)
    {
        // Measures from the current position to the end and then puts the position back, so
        // reading starts where the caller left the stream.
        const auto start = stream.tellg();
        stream.seekg(0, std::ios::end);
        const auto end = stream.tellg();
        stream.seekg(start);
        // A stream that cannot tell its position reports -1. That counts as nothing left, and the
        // first read of the header then fails.
        remaining_ = start >= 0 && end >= start ? static_cast<uint64_t>(end - start) : 0;
    }

    void SetSwapped(bool swapped) { swapped_ = swapped; }
    [[nodiscard]] uint64_t Remaining() const { return remaining_; }

    void Read(void* bytes, uint64_t size)
    {
        Require(size <= remaining_);
        stream_.read(static_cast<char*>(bytes), static_cast<std::streamsize>(size));
        // The measured size alone is not enough: a read that fails or falls short must also end as
        // a fault, or the caller would use bytes that were never filled.
        Require(static_cast<uint64_t>(stream_.gcount()) == size);
        remaining_ -= size;
    }

    template <typename Number>
    Number Next()
    {
        Number number{};
        Read(&number, sizeof number);
        return Swapped(number);
    }

    template <typename Number>
    std::vector<Number> NextArray(uint64_t count)
    {
        // Dividing avoids the overflow that count * sizeof(Number) could have. The check stands
        // before the allocation, so a wrong count cannot claim more memory than the file has bytes
        // left.
        Require(count <= remaining_ / sizeof(Number));
        std::vector<Number> numbers(static_cast<size_t>(count));
        Read(numbers.data(), count * sizeof(Number));
        if (swapped_)
            for (auto& number : numbers)
                number = Swapped(number);
        return numbers;
    }

    /// Widened as it is read, so that the block keeps one type of length.
    std::vector<uint32_t> NextLengths(uint64_t count)
    {
        const auto narrow = NextArray<uint16_t>(count);
        return {narrow.begin(), narrow.end()};
    }

    std::string NextBytes(uint64_t size)
    {
        // Read makes the same check, but by then the string would already have been allocated at
        // the size the file claims.
        Require(size <= remaining_);
        std::string bytes(static_cast<size_t>(size), '\0');
        Read(bytes.data(), size);
        return bytes;
    }

private:
    template <typename Number>
    [[nodiscard]] Number Swapped(Number number) const
    {
        // swapped_ stands for a big-endian file, so the bytes are turned when file and machine
        // differ and left alone when they agree.
        if constexpr (sizeof(Number) == 1)
            return number;
        else
            return swapped_ == (std::endian::native == std::endian::little) ? ByteSwapped(number) : number;
    }

    std::istream& stream_;
    uint64_t remaining_;
    bool swapped_ = false;
};

struct Header {
    int8_t major = 0;
    int8_t minor = 0;
    int8_t encoding = 0;
    bool bigEndian = false;
};

Header ReadHeader(ByteSource& source)
{
    // The magic is read past and not compared; LoadDictionaryFromStream has matched it before it
    // calls the reader.
    std::string magic(kBinaryMagic.size(), '\0');
    source.Read(magic.data(), magic.size());
    Header header;
    header.major = source.Next<int8_t>();
    header.minor = source.Next<int8_t>();
    header.encoding = source.Next<int8_t>();
    // The flags byte is expected from version 2.1 on. Reading it for 1.5 or 2.0 would swallow the
    // first byte of the next field. Its lowest bit selects big-endian.
    if (header.major >= 2 && header.minor >= 1)
        header.bigEndian = (source.Next<uint8_t>() & 1) != 0;
    return header;
}

/// A version-1 value: UTF-16 little-endian as it stands, or 8-bit text in UTF-8 or the ANSI code page.
std::u16string DecodeValue(const std::string& bytes, int8_t encoding)
{
    if (encoding == 0) {
        // An odd last byte is dropped. The bytes 41 00 give 0x0041; the casts keep bytes from 0x80
        // up from being sign-extended into the high half.
        std::u16string units(bytes.size() / 2, u'\0');
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i])
                                             | static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
        return units;
    }
    const uint32_t selector = encoding == 1 ? kEncodingUTF8 : 0;
    GrowableUTF16Buffer buffer;
    ConvertToUTF16Buffer(bytes, buffer, &selector);
    // `length`, not the size of `units`, says where the converted text ends.
    return buffer.units.substr(0, buffer.length);
}

std::unique_ptr<DictionaryEntry> MakeEntry(std::string key, const std::string& value, int8_t encoding)
{
    auto entry = std::make_unique<DictionaryEntry>();
    entry->key = std::move(key);
    entry->value = MakeLocalizedStringValue(DecodeValue(value, encoding));
    return entry;
}

/// Fills the chain of one group as it is read, so that what was read before a fault stays.
class GroupFiller {
public:
    // When this throws, the destructor does not run, so PrependGroup is not called with a bucket
    // outside the table.
    GroupFiller(Dictionary& dictionary, uint32_t bucket)
        : dictionary_(dictionary)
        , bucket_(bucket)
    {
        Require(bucket < kBucketCount);
    }
    // Runs at the end of a group and also while a fault unwinds the stack, which is how the
    // entries read so far still reach the chain.
    ~GroupFiller() { dictionary_.PrependGroup(bucket_, std::move(entries_)); }
    GroupFiller(const GroupFiller&) = delete;

    void Add(std::unique_ptr<DictionaryEntry> entry) { entries_.push_back(std::move(entry)); }

private:
    Dictionary& dictionary_;
    uint32_t bucket_;
    std::vector<std::unique_ptr<DictionaryEntry>> entries_;
};

void ReadVersion10(Dictionary& dictionary, ByteSource& source, int8_t encoding)
{
    const auto records = source.Next<uint16_t>();
    // Each record takes 6 bytes, a two-byte bucket and a four-byte offset. Checked before the two
    // tables are allocated.
    Require(records <= source.Remaining() / 6);
    std::vector<uint16_t> buckets(records);
    std::vector<uint32_t> offsets(records);
    for (size_t i = 0; i < records; ++i) {
        buckets[i] = source.Next<uint16_t>();
        offsets[i] = source.Next<uint32_t>();
    }
    // Offsets matter only relative to the first one; position advances from there with the bytes
    // consumed.
    uint64_t position = records > 0 ? offsets[0] : 0;
    // The last record serves only as the end of the group before it, so three records describe two
    // groups, and its bucket is not used.
    for (size_t group = 0; group + 1 < records; ++group) {
        // The data are read in sequence without seeking, so each group has to start exactly where
        // the reading stands.
        Require(offsets[group + 1] >= offsets[group] && position == offsets[group]);
        GroupFiller filler(dictionary, buckets[group]);
        while (position < offsets[group + 1]) {
            const auto keyLength = source.Next<uint32_t>();
            std::string key = source.NextBytes(keyLength);
            const auto valueLength = source.Next<uint32_t>();
            const std::string value = source.NextBytes(valueLength);
            // The 8 are the two length fields: a 5-byte key with a 12-byte value advances by 25.
            // The sum is 64 bits wide, so large lengths cannot wrap and slip past the next check.
            position += 8 + uint64_t{keyLength} + valueLength;
            Require(position <= offsets[group + 1]);
            filler.Add(MakeEntry(std::move(key), value, encoding));
        }
    }
}

void ReadVersion15(Dictionary& dictionary, ByteSource& source, int8_t encoding)
{
    const auto groups = source.Next<uint32_t>();
    // ends.back() below needs at least one group.
    if (groups == 0)
        return;
    // Each end is a running index into lengths, which holds key and value lengths in turn. Ends of
    // 4 and 10 give the first group two entries and the second three.
    const auto ends = source.NextArray<uint32_t>(groups);
    for (size_t group = 0; group < groups; ++group) {
        const uint32_t start = group == 0 ? 0 : ends[group - 1];
        // Ends that never fall and lie an even distance apart keep both `at` and `at + 1` below
        // ends.back(), which is the size of lengths.
        Require(ends[group] >= start && (ends[group] - start) % 2 == 0);
    }
    const auto lengths = source.NextArray<uint32_t>(ends.back());
    const auto buckets = source.NextArray<uint16_t>(groups);
    for (size_t group = 0; group < groups; ++group) {
        GroupFiller filler(dictionary, buckets[group]);
        for (uint32_t at = group == 0 ? 0 : ends[group - 1]; at < ends[group]; at += 2) {
            std::string key = source.NextBytes(lengths[at]);
            const std::string value = source.NextBytes(lengths[at + 1]);
            filler.Add(MakeEntry(std::move(key), value, encoding));
        }
    }
}

/// Every number of the block must name something inside it.
void CheckBlock(const FastArrayBlock& block)
{
    // For a block without keys this is the only test of live. With keys, live must also equal the
    // number of entries whose key is not empty, as counted below.
    Require(block.live <= block.count);
    for (uint32_t entry = 0; entry < block.count; ++entry) {
        // Added in 64 bits: in 32 bits, an offset near the limit plus a length would wrap to a
        // small number and pass.
        Require(uint64_t{block.valueOffsets[entry]} + block.valueLengths[entry] <= block.valueData.size());
        if (block.hasKeys)
            Require(uint64_t{block.keyOffsets[entry]} + block.keyLengths[entry] <= block.keyData.size());
    }
    if (block.hasKeys) {
        uint32_t live = 0;
        for (const uint32_t length : block.keyLengths)
            live += length > 0 ? 1 : 0;
        Require(live == block.live);
    }
    for (const uint16_t bucket : block.groupBuckets)
        Require(bucket < kBucketCount);
    for (const uint32_t member : block.groupMembers)
        Require(member < block.count);
    for (size_t i = 0; i < block.alternateEntries.size(); ++i) {
        Require(block.alternateEntries[i] < block.count);
        // Strictly ascending, so an entry appears at most once among the alternates.
        Require(i == 0 || block.alternateEntries[i] > block.alternateEntries[i - 1]);
        Require(uint64_t{block.alternateOffsets[i]} + block.alternateLengths[i] <= block.alternateData.size());
    }
}

/// Value data are UTF-16 in the file's byte order; keys are bytes and are never swapped.
void SwapUnits(std::string& data, bool bigEndian)
{
    if (bigEndian == (std::endian::native == std::endian::big))
        return;
    for (size_t i = 0; i + 1 < data.size(); i += 2)
        std::swap(data[i], data[i + 1]);
}

void ReadGroups(FastArrayBlock& block, ByteSource& source, uint32_t groups)
{
    block.groupBuckets = source.NextArray<uint16_t>(groups);
    block.groupSizes = source.NextArray<uint32_t>(groups);
    // The number of members is not stored but is the sum of the group sizes. It is kept in 64 bits
    // so that it cannot wrap before NextArray compares it with the bytes left.
    uint64_t members = 0;
    for (const uint32_t size : block.groupSizes)
        members += size;
    block.groupMembers = source.NextArray<uint32_t>(members);
}

void ReadAlternates(FastArrayBlock& block, ByteSource& source, bool bigEndian)
{
    const auto alternates = source.Next<uint32_t>();
    // Without alternates, neither a size nor the arrays are expected after the zero.
    if (alternates == 0)
        return;
    const auto size = source.Next<uint32_t>();
    block.alternateEntries = source.NextArray<uint32_t>(alternates);
    block.alternateOffsets = source.NextArray<uint32_t>(alternates);
    block.alternateLengths = source.NextLengths(alternates);
    block.alternateData = source.NextBytes(size);
    SwapUnits(block.alternateData, bigEndian);
}

void ReadVersion2(Dictionary& dictionary, ByteSource& source, bool bigEndian)
{
    // Must come before the first number is read, which is the length of the header text.
    source.SetSwapped(bigEndian);
    std::string headerText = source.NextBytes(source.Next<uint32_t>());
    const auto base = source.Next<uint32_t>();
    auto block = std::make_unique<FastArrayBlock>();
    block->hasKeys = source.Next<uint8_t>() != 'N';
    block->count = source.Next<uint32_t>();
    block->live = source.Next<uint32_t>();
    const auto groups = source.Next<uint32_t>();
    // This size is in the file only together with keys; reading it for a block without them would
    // take the value size in its place.
    const uint32_t keyDataSize = block->hasKeys ? source.Next<uint32_t>() : 0;
    const auto valueDataSize = source.Next<uint32_t>();
    if (block->hasKeys) {
        block->keyOffsets = source.NextArray<uint32_t>(block->count);
        block->keyLengths = source.NextLengths(block->count);
    }
    block->valueOffsets = source.NextArray<uint32_t>(block->count);
    block->valueLengths = source.NextLengths(block->count);
    block->keyData = source.NextBytes(keyDataSize);
    block->valueData = source.NextBytes(valueDataSize);
    SwapUnits(block->valueData, bigEndian);
    if (block->hasKeys)
        ReadGroups(*block, source, groups);
    ReadAlternates(*block, source, bigEndian);
    // Comes after the last array, since the checks compare the arrays with each other, and before
    // the merge, which hands the block over.
    CheckBlock(*block);

    dictionary.MergeBlock(std::move(block), base, std::move(headerText));
}

} // namespace

void ReadBinaryDictionary(Dictionary& dictionary, std::istream& stream)
{
    try {
        ByteSource source(stream);
        const Header header = ReadHeader(source);
        // minor is signed, so a byte from 0x80 up is negative and ends with the unknown versions.
        if (header.major == 2 && header.minor >= 0)
            ReadVersion2(dictionary, source, header.bigEndian);
        else if (header.major == 1 && header.minor == 5)
            ReadVersion15(dictionary, source, header.encoding);
        else if (header.major == 1 && header.minor == 0)
            ReadVersion10(dictionary, source, header.encoding);
        else
            dictionary.Invalidate(); // A version that this reader does not know: nothing of it can be trusted.
    } catch (const Damaged&) {
        dictionary.Invalidate();
    } catch (const ErrCodeException&) {
        // A value that cannot be converted is as damaged as a wrong length.
        dictionary.Invalidate();
    }
}

} // namespace hollin_private
