#pragma once

#include <string>
#include <string_view>

/// The desktop speaks UTF-8. What is ill-formed becomes U+FFFD.
namespace display {

[[nodiscard]] std::string ToUtf8(std::u16string_view text);
[[nodiscard]] std::u16string ToUtf16(std::string_view text);

} // namespace display
