/*
 * Turns a text dictionary's bytes into UTF-16 lines. CreateDictionaryReader looks at the first two
 * bytes and returns a reader that keeps a reference to the stream, so the stream must outlive it.
 * Callers repeat ReadLine until it answers false; the reader's ended_ flag then keeps later calls
 * from reading on.
 */
#include "libs/localized_strings/DictionaryReader.h"

#include "platform/lumo/core/Unicode.h"

#include <istream>
#include <optional>
#include <string_view>

namespace hollin_private {

namespace {

bool IsLineEnd(char16_t unit)
{
    return unit == u'\n' || unit == u'\r' || unit == u'\u2028' || unit == u'\u2029';
}

} // namespace

std::optional<std::u16string> DecodeStrictUTF8(std::string_view bytes)
{
    if (!lumocore::IsValidUTF8(bytes))
        return std::nullopt;
    return lumocore::ToUTF16(bytes);
}

DictionaryReader::DictionaryReader(std::istream& stream)
    : stream_(stream)
{
}

UnicodeReader::UnicodeReader(std::istream& stream, bool bigEndian)
    : DictionaryReader(stream)
    , bigEndian_(bigEndian)
{
}

bool UnicodeReader::ReadUnit(char16_t& unit)
{
    if (ended_)
        return false;
    char bytes[2];
    // A lone last byte fails this read and is dropped.
    if (!stream_.read(bytes, 2)) {
        ended_ = true;
        return false;
    }
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    // The bytes 41 00 give 0x0041 in little-endian order, whatever the machine's own order is.
    unit = static_cast<char16_t>(bigEndian_ ? (first << 8) | second : (second << 8) | first);
    if (unit == 0)
        ended_ = true;
    return !ended_;
}

bool UnicodeReader::ReadLine(std::u16string& line)
{
    line.clear();
    char16_t unit = 0;
    bool any = false;
    while (ReadUnit(unit)) {
        any = true;
        // CR LF counts as two line ends, so it yields an extra empty line.
        if (IsLineEnd(unit))
            return true;
        line += unit;
    }
    // True for a last line without a line end, false when nothing was read.
    return any;
}

bool UTF8Reader::ReadLine(std::u16string& line)
{
    line.clear();
    if (ended_)
        return false;
    std::string bytes;
    if (!std::getline(stream_, bytes)) {
        ended_ = true;
        return false;
    }
    // getline takes off the LF but leaves the CR before it.
    if (bytes.ends_with('\r'))
        bytes.pop_back();
    auto decoded = DecodeStrictUTF8(bytes);
    if (!decoded) {
        ended_ = true;
        return false;
    }
    line = std::move(*decoded);
    return true;
}

std::unique_ptr<DictionaryReader> CreateDictionaryReader(std::istream& stream)
{
    char bytes[2] = {};
    stream.read(bytes, 2);
    const bool complete = stream.gcount() == 2;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (complete && first == 0xFF && second == 0xFE)
        return std::make_unique<UnicodeReader>(stream);
    if (complete && first == 0xFE && second == 0xFF)
        return std::make_unique<ByteSwapUnicodeReader>(stream);
    // A file shorter than two bytes leaves the failure flag set, and seekg would do nothing while
    // it is.
    stream.clear();
    stream.seekg(0);
    return std::make_unique<UTF8Reader>(stream);
}

} // namespace hollin_private
