/*
 * Escapes text for the inside of a JSON string and shortens text that is already escaped. Escaping
 * goes byte by byte and passes UTF-8 through, while cutting steps over whole escapes and
 * characters.
 */
#include "libs/analytics/JsonText.h"

#include <algorithm>

namespace analytics {
namespace {

[[nodiscard]] bool isControl(char byte)
{
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and would
    // count as control bytes.
    return static_cast<unsigned char>(byte) < 0x20;
}

[[nodiscard]] bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The short escape of a byte, or 0 when it has none.
[[nodiscard]] char shortEscape(char byte)
{
    switch (byte) {
    case '\b':
        return 'b';
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\f':
        return 'f';
    case '\r':
        return 'r';
    case '"':
        return '"';
    case '/':
        return '/';
    case '\\':
        return '\\';
    default:
        return 0;
    }
}

/// The length of the escape or character that starts at `at`: an escape is whole, a character takes its
/// continuation bytes. A stray byte stands alone.
[[nodiscard]] std::size_t unitLength(std::string_view text, std::size_t at)
{
    if (text[at] == '\\') {
        if (at + 1 < text.size() && text[at + 1] == 'u')
            return std::min<std::size_t>(6, text.size() - at);
        return std::min<std::size_t>(2, text.size() - at);
    }
    std::size_t length = 1;
    while (at + length < text.size() && length < 4 && isContinuation(text[at + length]))
        ++length;
    return length;
}

} // namespace

bool needsJsonEscape(std::string_view text)
{
    return std::ranges::any_of(text, [](char byte) { return isControl(byte) || byte == '"' || byte == '\\'; });
}

std::string escapeJsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const char byte : text) {
        if (const char letter = shortEscape(byte)) {
            escaped += '\\';
            escaped += letter;
        } else if (isControl(byte)) {
            escaped += "\\u00";
            escaped += kHex[(byte >> 4) & 0xF];
            escaped += kHex[byte & 0xF];
        } else {
            escaped += byte;
        }
    }
    return escaped;
}

std::string jsonEscapedIfNeeded(std::string_view text)
{
    return needsJsonEscape(text) ? escapeJsonString(text) : std::string(text);
}

void cutEscapedText(std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return;
    std::size_t end = 0;
    while (end < text.size()) {
        // With a limit of 4, the five bytes of "abc\n" are cut to "abc": the escape would end at
        // 5, so it is left out whole.
        const std::size_t next = end + unitLength(text, end);
        if (next > limit)
            break;
        end = next;
    }
    text.resize(end);
    // An escaped backslash at the cut goes completely, since both its bytes are backslashes. Text
    // within the limit has returned above and keeps its ending.
    while (!text.empty() && text.back() == '\\')
        text.pop_back();
}

} // namespace analytics
