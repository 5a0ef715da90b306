/*
 * Escapes text byte by byte and unescapes it reference by reference, each time building a new
 * string in one forward pass. Both directions share the entity table, one asking it for names and
 * the other for code points. Unescaping turns what lies between an ampersand and the next
 * semicolon into a code point, then appends that as UTF-8.
 */
#include "libs/property_model/machine/XmlEscape.h"

#include "libs/property_model/machine/XmlEntities.h"

#include <cctype>
#include <stdexcept>

namespace corvane {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

/// Reads digits for as long as the C library classifies them so, and wraps around at 32 bits.
char32_t leading_number(std::string_view text, unsigned base)
{
    // Stays 0 when the text does not begin with a digit. Anything after the digits is ignored, so
    // "12z" in base 10 gives 12.
    char32_t number = 0;
    for (const unsigned char character : text) {
        if (base == 16 ? !std::isxdigit(character) : !std::isdigit(character))
            break;
        const int digit = std::isdigit(character) ? character - '0' : std::tolower(character) - 'a' + 10;
        number = static_cast<char32_t>(number * base + static_cast<unsigned>(digit));
    }
    return number;
}

char32_t decode(std::string_view entity)
{
    // Must precede the decimal test, which would also accept "#x41" but find no digits in it.
    if (entity.starts_with("#x"))
        return leading_number(entity.substr(2), 16);
    if (entity.size() >= 2 && entity.starts_with('#'))
        return leading_number(entity.substr(1), 10);
    if (const auto code_point = entity_code_point(entity))
        return *code_point;
    throw std::range_error("entity name not found");
}

} // namespace

string_t xml_escape(const string_t& text)
{
    std::string result;
    result.reserve(text.size());
    // Unsigned, because the classification functions do not accept negative values and the byte
    // also indexes the digit table.
    for (const unsigned char byte : text.view()) {
        if (const auto name = entity_name(byte))
            result.append("&").append(*name).append(";");
        else if (std::isprint(byte))
            result += static_cast<char>(byte);
        else
            result += {'&', '#', 'x', kDigits[byte / 16], kDigits[byte % 16], ';'};
    }
    return result;
}

string_t xml_unescape(const string_t& text)
{
    std::string result;
    result.reserve(text.size());
    std::string_view rest = text.view();
    while (true) {
        const std::size_t start = rest.find('&');
        // Without an ampersand, `start` is npos and this search fails too. One test therefore ends
        // the loop for plain text and for an unterminated reference, which is copied unchanged.
        const std::size_t end = rest.find(';', start);
        if (end == std::string_view::npos)
            return result.append(rest);

        result.append(rest.substr(0, start));
        if (const char32_t code_point = decode(rest.substr(start + 1, end - start - 1)))
            append_utf8(code_point, result);
        rest.remove_prefix(end + 1);
    }
}

std::string::iterator append_utf8(char32_t code_point, std::string& text)
{
    struct form_t {
        char32_t limit;
        char32_t lead;
        int trailing_bytes;
    };
    static constexpr form_t kForms[] = {{0x80, 0x00, 0}, {0x800, 0xC0, 1}, {0x10000, 0xE0, 2}, {0x200000, 0xF0, 3}};

    // Picks the first form whose limit exceeds the code point. 0x20AC gets lead 0xE0 and two
    // trailing bytes, giving E2 82 AC. From 0x200000 on nothing is appended.
    const auto* form = std::ranges::upper_bound(kForms, code_point, {}, &form_t::limit);
    if (form == std::end(kForms))
        return text.end();

    text += static_cast<char>(form->lead | code_point >> 6 * form->trailing_bytes);
    for (int remaining = form->trailing_bytes; remaining-- > 0;)
        text += static_cast<char>(0x80 | (code_point >> 6 * remaining & 0x3F));
    return text.end();
}

} // namespace corvane
