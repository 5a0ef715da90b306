#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace SVGTerse {

/// Sets `value` to the meaning of the keyword that `text` is. Any other text, or none, changes nothing.
template <class T>
void ParseKeyword(std::optional<std::string_view> text, T& value,
                  std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> keywords)
{
    for (const auto& [keyword, meaning] : keywords) {
        if (text == keyword)
            value = meaning;
    }
}

} // namespace SVGTerse
