/*
 * Converts between encodings one code point at a time: NextCodePoint decodes and AppendCodePoint
 * encodes. Both pass the value through ScalarValue, which turns surrogates and numbers out of
 * range into U+FFFD. The decoding loops end because each step moves the index on, over ill-formed
 * input too.
 */
#include "platform/lumo/core/Unicode.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace lumocore {
namespace {

char32_t ScalarValue(char32_t codePoint)
{
    constexpr char32_t kLastCodePoint = 0x10FFFF;
    // A negative result of the UTF-8 decoder arrives here as a huge unsigned number, -1 as
    // 0xFFFFFFFF, and so fails the range test.
    return codePoint > kLastCodePoint || U_IS_SURROGATE(codePoint) ? kReplacementCharacter : codePoint;
}

/// Negative for an ill-formed sequence.
UChar32 DecodeUTF8(std::string_view text, std::size_t& index)
{
    UChar32 codePoint = 0;
    U8_NEXT(text.data(), index, text.size(), codePoint);
    return codePoint;
}

template <class Result, class Text>
Result Convert(Text text)
{
    Result result;
    // Enough for UTF-16 made from UTF-8, but only a first guess the other way, where one unit can
    // need three bytes.
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size();)
        AppendCodePoint(result, NextCodePoint(text, index));
    return result;
}

} // namespace

std::u16string ToUTF16(std::string_view utf8)
{
    return Convert<std::u16string>(utf8);
}

std::string ToUTF8(std::u16string_view utf16)
{
    return Convert<std::string>(utf16);
}

std::u16string ToUTF16(std::u32string_view utf32)
{
    std::u16string result;
    for (const char32_t codePoint : utf32)
        AppendCodePoint(result, codePoint);
    return result;
}

std::u32string ToUTF32(std::u16string_view utf16)
{
    std::u32string result;
    for (std::size_t index = 0; index < utf16.size();)
        result += NextCodePoint(utf16, index);
    return result;
}

bool IsValidUTF8(std::string_view text)
{
    for (std::size_t index = 0; index < text.size();) {
        // Asks the decoder itself, since NextCodePoint would make an error look like a genuine
        // U+FFFD, which is valid.
        if (DecodeUTF8(text, index) < 0)
            return false;
    }
    return true;
}

char32_t NextCodePoint(std::string_view utf8, std::size_t& index)
{
    return ScalarValue(static_cast<char32_t>(DecodeUTF8(utf8, index)));
}

char32_t NextCodePoint(std::u16string_view utf16, std::size_t& index)
{
    char32_t codePoint = 0;
    // An unpaired surrogate comes out as itself, and ScalarValue then replaces it.
    U16_NEXT(utf16.data(), index, utf16.size(), codePoint);
    return ScalarValue(codePoint);
}

void AppendCodePoint(std::string& utf8, char32_t codePoint)
{
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, ScalarValue(codePoint));
    utf8.append(bytes, length);
}

void AppendCodePoint(std::u16string& utf16, char32_t codePoint)
{
    char16_t units[U16_MAX_LENGTH];
    std::size_t length = 0;
    // The macro checks nothing, so ScalarValue must first bring the value into range. U+1F600
    // becomes the units 0xD83D 0xDE00.
    U16_APPEND_UNSAFE(units, length, ScalarValue(codePoint));
    utf16.append(units, length);
}

} // namespace lumocore
