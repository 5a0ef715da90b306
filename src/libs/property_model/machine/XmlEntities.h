#pragma once

#include <optional>
#include <string_view>

// The named character entities that escaping and unescaping share. Names are case-sensitive.

namespace corvane {

[[nodiscard]] std::optional<std::string_view> entity_name(char32_t code_point);
[[nodiscard]] std::optional<char32_t> entity_code_point(std::string_view name);

} // namespace corvane
