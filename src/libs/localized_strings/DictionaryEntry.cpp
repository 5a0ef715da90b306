/*
 * Writes an entry the way a dictionary file holds it, in a binary or a text form. The key goes out
 * before the value, and in the text form the two halves join up: WriteKey opens the quotation mark
 * that WriteValue closes. Units are written as they lie in memory, so their byte order is the
 * machine's unless a swap is asked for.
 */
#include "libs/localized_strings/DictionaryEntry.h"

#include "libs/localized_strings/DictionaryPlatformProcs.h"

#include <ostream>

namespace hollin_private {

namespace {

void WriteUnit(std::ostream& stream, char16_t unit, bool swapBytes = false)
{
    // 0x1234 becomes 0x3412; the cast drops the bits that the left shift pushed past 16.
    if (swapBytes)
        unit = static_cast<char16_t>(unit << 8 | unit >> 8);
    stream.write(reinterpret_cast<const char*>(&unit), sizeof unit);
}

void WriteUnits(std::ostream& stream, std::u16string_view units)
{
    for (const char16_t unit : units)
        WriteUnit(stream, unit);
}

} // namespace

void DictionaryEntry::Write(std::ostream& stream, bool binary, const uint32_t* encoding) const
{
    WriteKey(stream, binary);
    WriteValue(stream, binary, encoding, false);
}

void DictionaryEntry::WriteKey(std::ostream& stream, bool binary) const
{
    if (binary) {
        stream.write(key.data(), static_cast<std::streamsize>(key.size()));
        return;
    }
    WriteUnit(stream, u'"');
    // Without the unsigned cast, a byte such as 0xE9 could sign-extend to the unit 0xFFE9.
    for (const char byte : key)
        WriteUnit(stream, static_cast<unsigned char>(byte));
    WriteUnit(stream, u'=');
}

void DictionaryEntry::WriteValue(std::ostream& stream, bool binary, const uint32_t* encoding, bool swapBytes) const
{
    const std::u16string_view units = value ? std::u16string_view(value->units) : std::u16string_view();
    if (binary && encoding) {
        // ByteSizeOf counts a terminator, which the file does not get, so one byte is taken off.
        std::string bytes(ByteSizeOf(units, encoding) - 1, '\0');
        bytes.resize(ConvertFromUTF16(units, bytes.data(), static_cast<uint32_t>(bytes.size()), encoding));
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    if (binary) {
        for (const char16_t unit : units)
            WriteUnit(stream, unit, swapBytes);
        return;
    }
    for (const char16_t unit : units) {
        if (unit == u'\n')
            WriteUnits(stream, u"\\n");
        else if (unit == u'\r')
            WriteUnits(stream, u"\\r");
        else if (unit == u'"')
            WriteUnits(stream, u"\\\"");
        else
            WriteUnit(stream, unit);
    }
    WriteUnits(stream, u"\"\r\n");
}

} // namespace hollin_private
