#include "libs/localized_strings/DictionaryReader.h"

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
    std::u16string units;
    units.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > bytes.size())
            return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        if (point >= 0x10000) {
            point -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (point >> 10));
            units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        } else {
            units += static_cast<char16_t>(point);
        }
        i += length;
    }
    return units;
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
    if (!stream_.read(bytes, 2)) {
        ended_ = true;
        return false;
    }
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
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
        if (IsLineEnd(unit))
            return true;
        line += unit;
    }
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
    stream.clear();
    stream.seekg(0);
    return std::make_unique<UTF8Reader>(stream);
}

} // namespace hollin_private
