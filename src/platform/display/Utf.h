#pragma once

#include "platform/lumo/core/Unicode.h"

/// The desktop speaks UTF-8. What is ill-formed becomes U+FFFD. The conversion itself is lumocore's; these names stay
/// for the code that already calls them.
namespace display {

[[nodiscard]] inline std::string ToUtf8(std::u16string_view text)
{
    return lumocore::ToUTF8(text);
}

[[nodiscard]] inline std::u16string ToUtf16(std::string_view text)
{
    return lumocore::ToUTF16(text);
}

} // namespace display
