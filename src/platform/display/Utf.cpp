/*
 * Converts between UTF-8 and UTF-16 through ICU, calling it once to measure and once to write; a
 * failed conversion gives an empty string.
 */
#include "platform/display/Utf.h"

#include <unicode/ustring.h>

namespace display {

std::string ToUtf8(std::u16string_view text)
{
    if (text.empty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const auto size = static_cast<int32_t>(text.size());
    u_strToUTF8WithSub(nullptr, 0, &length, text.data(), size, 0xFFFD, nullptr, &status);
    std::string result(length, '\0');
    // Measuring with no buffer leaves an overflow error in status, and ICU does nothing when
    // handed a failed status.
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), length, &length, text.data(), size, 0xFFFD, nullptr, &status);
    return U_SUCCESS(status) ? result : std::string();
}

std::u16string ToUtf16(std::string_view text)
{
    if (text.empty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const auto size = static_cast<int32_t>(text.size());
    u_strFromUTF8WithSub(nullptr, 0, &length, text.data(), size, 0xFFFD, nullptr, &status);
    std::u16string result(length, u'\0');
    status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), length, &length, text.data(), size, 0xFFFD, nullptr, &status);
    // The buffer has no room for a terminator; ICU reports that as a warning, which U_SUCCESS
    // accepts.
    return U_SUCCESS(status) ? result : std::u16string();
}

} // namespace display
