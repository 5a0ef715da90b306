/*
 * Converts between the wide text of the WinHTTP calls and UTF-8.
 */
#include "platform/windows/winhttp/WideText.h"

#include "platform/lumo/core/Unicode.h"

namespace winhttp {

std::string narrow(std::u16string_view text)
{
    return lumocore::ToUTF8(text);
}

std::u16string widen(std::string_view text)
{
    if (lumocore::IsValidUTF8(text))
        return lumocore::ToUTF16(text);
    std::u16string latin;
    latin.reserve(text.size());
    // Through unsigned char, byte 0xE9 becomes U+00E9; a signed char would give U+FFE9.
    for (const char c : text)
        latin += static_cast<char16_t>(static_cast<unsigned char>(c));
    return latin;
}

} // namespace winhttp
