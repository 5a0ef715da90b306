/*
 * Writes dictionary files as byte strings for the tests and loads them. Bytes appends numbers in a
 * chosen byte order, Grouped sorts the entries into hash buckets, and the Version functions join
 * these pieces behind a Header. Load then passes the result to a Dictionary through a stream, and
 * TextOf reads a text back. The writers do not check their input, so counts and lengths have to
 * fit the 16-bit or 32-bit fields they are cast to.
 */
#pragma once

#include "libs/localized_strings/Dictionary.h"
#include "libs/localized_strings/HashKeyBytes.h"

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

/// Dictionary files made in the test, in every layout that the dictionary reads.
namespace dictionary_files {

struct Entry {
    std::string key;
    std::u16string value;
};

/// Numbers in either byte order.
class Bytes {
public:
    explicit Bytes(bool bigEndian = false)
        : bigEndian_(bigEndian)
    {
    }

    Bytes& U8(uint8_t value)
    {
        data += static_cast<char>(value);
        return *this;
    }
    Bytes& U16(uint16_t value) { return Number(value, 2); }
    Bytes& U32(uint32_t value) { return Number(value, 4); }
    Bytes& Raw(std::string_view bytes)
    {
        data += bytes;
        return *this;
    }
    Bytes& Units(std::u16string_view units)
    {
        for (const char16_t unit : units)
            U16(unit);
        return *this;
    }

    // Public so that a chain such as Bytes().U32(3).data gives the bytes at once, and so that its
    // size can serve as the next offset.
    std::string data;

private:
    // Appends the low `size` bytes of the value. For 0x1234 in two bytes, big-endian shifts by 8
    // and then 0 and gives 12 34, while little-endian gives 34 12.
    Bytes& Number(uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            U8(static_cast<uint8_t>(value >> 8 * (bigEndian_ ? size - 1 - i : i)));
        return *this;
    }

    bool bigEndian_;
};

// Gives 22 bytes: the 19 of the signature and one for each number. Tests use its size to find the
// first field after it.
inline std::string Header(int major, int minor, int encoding)
{
    return std::string("Yastr Binary Format") + static_cast<char>(major) + static_cast<char>(minor)
           + static_cast<char>(encoding);
}

/// The entries by bucket, in their order.
inline std::map<uint32_t, std::vector<const Entry*>> Grouped(const std::vector<Entry>& entries)
{
    // The map runs through the buckets in ascending order, which fixes the order of the groups in
    // a file. The pointers lead into the caller's vector, which must outlive the result and stay
    // unchanged.
    std::map<uint32_t, std::vector<const Entry*>> groups;
    for (const auto& entry : entries)
        groups[hollin_private::HashKeyBytes(entry.key)].push_back(&entry);
    return groups;
}

/// UTF-16 little-endian for encoding 0, UTF-8 for 1, else the units as bytes (Latin-1).
inline std::string Encoded(std::u16string_view value, int encoding)
{
    if (encoding == 0)
        return Bytes().Units(value).data;
    std::string bytes;
    for (const char16_t unit : value) {
        // Each unit is encoded by itself, so a surrogate pair would not come out as valid UTF-8.
        // U+2026 becomes E2 80 A6.
        if (encoding == 1 && unit >= 0x800) { // The tests' texts keep to the first plane.
            bytes += static_cast<char>(0xE0 | unit >> 12);
            bytes += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (unit & 0x3F));
        } else if (encoding == 1 && unit >= 0x80) {
            bytes += static_cast<char>(0xC0 | unit >> 6);
            bytes += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            // ASCII is the same in both encodings. For single bytes a unit above 0xFF would lose
            // its high byte.
            bytes += static_cast<char>(unit);
        }
    }
    return bytes;
}

// Layout: a count, one record of bucket and body offset for each group, a closing record, then the
// body, in which each key and value follows its own length.
inline std::string Version10(const std::vector<Entry>& entries, int encoding = 0)
{
    const auto groups = Grouped(entries);
    Bytes index;
    Bytes body;
    // The count includes the closing record.
    index.U16(static_cast<uint16_t>(groups.size() + 1));
    for (const auto& [bucket, members] : groups) {
        index.U16(static_cast<uint16_t>(bucket)).U32(static_cast<uint32_t>(body.data.size()));
        for (const Entry* entry : members) {
            const std::string value = Encoded(entry->value, encoding);
            body.U32(static_cast<uint32_t>(entry->key.size())).Raw(entry->key);
            body.U32(static_cast<uint32_t>(value.size())).Raw(value);
        }
    }
    // A group ends where the next record's offset begins, so the last group needs this record to
    // have an end. Its bucket number is only a filler.
    index.U16(0).U32(static_cast<uint32_t>(body.data.size()));
    return Header(1, 0, encoding) + index.data + body.data;
}

// Layout: the number of groups, the group ends, all lengths, the buckets, then keys and values
// with nothing between them.
inline std::string Version15(const std::vector<Entry>& entries, int encoding = 0)
{
    const auto groups = Grouped(entries);
    Bytes ends;
    Bytes lengths;
    Bytes buckets;
    Bytes body;
    uint32_t consumed = 0;
    for (const auto& [bucket, members] : groups) {
        for (const Entry* entry : members) {
            const std::string value = Encoded(entry->value, encoding);
            lengths.U32(static_cast<uint32_t>(entry->key.size())).U32(static_cast<uint32_t>(value.size()));
            body.Raw(entry->key).Raw(value);
            consumed += 2;
        }
        // The end is a running total of lengths, not of entries or bytes: groups of one and two
        // entries give 2 and 6.
        ends.U32(consumed);
        buckets.U16(static_cast<uint16_t>(bucket));
    }
    return Header(1, 5, encoding) + Bytes().U32(static_cast<uint32_t>(groups.size())).data + ends.data + lengths.data
           + buckets.data + body.data;
}

struct Version2Options {
    bool bigEndian = false;
    /// 0 leaves out the byte-order byte, and with it big-endian data.
    int minor = 1;
    // With 0 the dictionary merges the block by key; another base has to equal the number of
    // entries already stored, or the block is dropped.
    uint32_t base = 0;
    std::string headerText = "created by the tests";
    /// Alternate values, which the store keeps but never consults.
    std::vector<std::pair<uint32_t, std::u16string>> alternates;
};

inline std::string Version2(const std::vector<Entry>& entries, const Version2Options& options = {})
{
    // Without the byte-order byte a reader could not tell big-endian data, so minor version 0
    // falls back to little-endian.
    const bool big = options.bigEndian && options.minor >= 1;
    std::string header = Header(2, options.minor, 0);
    if (options.minor >= 1)
        header += static_cast<char>(big ? 1 : 0);

    Bytes out(big);
    out.U32(static_cast<uint32_t>(options.headerText.size())).Raw(options.headerText).U32(options.base).U8('Y');
    const auto groups = Grouped(entries);
    std::string keyData;
    Bytes valueData(big);
    // Parallel arrays with one element for each entry, in the order of `entries`. They are filled
    // together and written one after the other.
    Bytes keyOffsets(big), keyLengths(big), valueOffsets(big), valueLengths(big);
    for (const auto& entry : entries) {
        keyOffsets.U32(static_cast<uint32_t>(keyData.size()));
        keyLengths.U16(static_cast<uint16_t>(entry.key.size()));
        keyData += entry.key;
        valueOffsets.U32(static_cast<uint32_t>(valueData.data.size()));
        // The length is in bytes, two for each unit, so a value can have at most 32767 units.
        valueLengths.U16(static_cast<uint16_t>(entry.value.size() * 2));
        valueData.Units(entry.value);
    }
    // The total and the live count are the same here, as no entry is written as dead.
    out.U32(static_cast<uint32_t>(entries.size())).U32(static_cast<uint32_t>(entries.size()));
    out.U32(static_cast<uint32_t>(groups.size()));
    out.U32(static_cast<uint32_t>(keyData.size())).U32(static_cast<uint32_t>(valueData.data.size()));
    out.Raw(keyOffsets.data).Raw(keyLengths.data).Raw(valueOffsets.data).Raw(valueLengths.data);
    out.Raw(keyData).Raw(valueData.data);
    // The buckets go straight to the output while sizes and members wait, which gives the order
    // buckets, sizes, members.
    Bytes sizes(big), members(big);
    for (const auto& [bucket, group] : groups) {
        out.U16(static_cast<uint16_t>(bucket));
        sizes.U32(static_cast<uint32_t>(group.size()));
        // A member is the entry's index in `entries`, taken from its address; this works because
        // Grouped points into that same vector.
        for (const Entry* entry : group)
            members.U32(static_cast<uint32_t>(entry - entries.data()));
    }
    out.Raw(sizes.data).Raw(members.data);
    // The count is written even when it is 0; the size and the arrays follow only when there are
    // alternates.
    out.U32(static_cast<uint32_t>(options.alternates.size()));
    if (!options.alternates.empty()) {
        Bytes numbers(big), offsets(big), lengths(big), data(big);
        for (const auto& [entry, text] : options.alternates) {
            numbers.U32(entry);
            offsets.U32(static_cast<uint32_t>(data.data.size()));
            lengths.U16(static_cast<uint16_t>(text.size() * 2));
            data.Units(text);
        }
        out.U32(static_cast<uint32_t>(data.data.size())).Raw(numbers.data).Raw(offsets.data).Raw(lengths.data);
        out.Raw(data.data);
    }
    return header + out.data;
}

/// A text file: UTF-8, or UTF-16 of either byte order with its byte-order mark.
enum class TextEncoding { kUTF8, kUTF16LE, kUTF16BE };

inline std::string Text(std::u16string_view lines, TextEncoding encoding)
{
    if (encoding == TextEncoding::kUTF8)
        return Encoded(lines, 1);
    Bytes bytes(encoding == TextEncoding::kUTF16BE);
    // Written through Bytes, the mark takes the byte order of the text: FF FE or FE FF. The UTF-8
    // form above has no mark.
    return bytes.U16(0xFEFF).Units(lines).data;
}

inline std::istringstream Stream(const std::string& bytes)
{
    return std::istringstream(bytes, std::ios::binary);
}

// Reports nothing itself: a failed load shows in IsValid. Repeated calls add to the same
// dictionary.
inline void Load(hollin_private::Dictionary& dictionary, const std::string& bytes)
{
    auto stream = Stream(bytes);
    dictionary.LoadDictionaryFromStream(&stream);
}

/// The text under a key, or "<absent>".
inline std::u16string TextOf(const hollin_private::Dictionary& dictionary, std::string_view key)
{
    const auto value = dictionary.Find(key);
    // The marker keeps a missing key apart from an entry whose text is empty.
    return value ? (*value)->units : u"<absent>";
}

} // namespace dictionary_files
