#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text as it stands between the quotes of a JSON string.

namespace analytics {

/// True when the text holds a byte below 0x20, a double quote or a backslash: it cannot stand in JSON as it is.
[[nodiscard]] bool needsJsonEscape(std::string_view text);

/// Short escapes where JSON has them (the slash included), "\u00XX" for the other bytes below 0x20; every other
/// byte, UTF-8 included, is copied.
[[nodiscard]] std::string escapeJsonString(std::string_view text);

/// The text escaped when it needs it, and otherwise as it is (so a lone slash stays unescaped).
[[nodiscard]] std::string jsonEscapedIfNeeded(std::string_view text);

/// Cuts escaped text to at most `limit` bytes without splitting an escape or a UTF-8 character, then drops the
/// backslashes at its end.
void cutEscapedText(std::string& text, std::size_t limit);

} // namespace analytics
