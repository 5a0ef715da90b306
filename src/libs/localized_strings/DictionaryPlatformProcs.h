#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The code-page conversions of the dictionary library, over the system's code-page functions.
///
/// An encoding selector is a pointer to a number: null or 0 (or anything unknown) is the system's ANSI code page, 1 is
/// UTF-8. Failures throw `ErrCodeException`.
namespace hollin_private {

inline constexpr uint32_t kEncodingUTF8 = 1;

[[nodiscard]] unsigned CodePageOf(const uint32_t* encoding);

/// Code units that the 8-bit text takes, without a terminator; 0 when it cannot be converted.
[[nodiscard]] uint32_t UTF16SizeOf(std::string_view text, const uint32_t* encoding);
/// Converts into exactly `capacity` units; throws 'BUFF' when they do not suffice, else 'huh?'.
void ConvertToUTF16(std::string_view text, char16_t* result, uint32_t capacity, const uint32_t* encoding);

/// Bytes that the text takes, plus one for a terminator.
[[nodiscard]] uint32_t ByteSizeOf(std::u16string_view text, const uint32_t* encoding);
/// Converts into at most `capacity` bytes, without a default character, and answers the bytes written.
uint32_t ConvertFromUTF16(std::u16string_view text, char* result, uint32_t capacity, const uint32_t* encoding);

/// Grows the buffer by half again until the text fits, then converts into it. Units already there are kept.
struct GrowableUTF16Buffer {
    std::u16string units;
    uint32_t length = 0;
};

void ConvertToUTF16Buffer(std::string_view text, GrowableUTF16Buffer& buffer, const uint32_t* encoding);

} // namespace hollin_private
