#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Conversions between the Unicode encodings. Ill-formed input never fails: it becomes U+FFFD.
namespace lumocore {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

[[nodiscard]] std::u16string ToUTF16(std::string_view utf8);
[[nodiscard]] std::u16string ToUTF16(std::u32string_view utf32);
[[nodiscard]] std::string ToUTF8(std::u16string_view utf16);
[[nodiscard]] std::u32string ToUTF32(std::u16string_view utf16);
[[nodiscard]] bool IsValidUTF8(std::string_view text);

/// Reads the code point at `index`, which must lie inside the text, and moves `index` past it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& index);
char32_t NextCodePoint(std::u16string_view utf16, std::size_t& index);

void AppendCodePoint(std::string& utf8, char32_t codePoint);
void AppendCodePoint(std::u16string& utf16, char32_t codePoint);

[[nodiscard]] constexpr bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
[[nodiscard]] constexpr bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace lumocore
