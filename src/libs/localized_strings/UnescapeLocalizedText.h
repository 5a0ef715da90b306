#pragma once

#include <string>
#include <string_view>

/// The escapes of dictionary values and of fallback texts.
///
/// First the character escapes (`^[` for a left double quotation mark, `\n` for a line feed, ...), then the named ones
/// (`#{endl}`, `#{copy}`, `#{U+263A}`) with the platform sections that keep only this platform's text.
namespace hollin_private {

[[nodiscard]] std::u16string UnescapeLocalizedText(std::u16string_view text);

/// The second pass by itself.
[[nodiscard]] std::u16string ExpandNamedEscapes(std::u16string_view text);

} // namespace hollin_private
