#include "libs/localized_strings/UnescapeLocalizedText.h"

#include <array>
#include <optional>
#include <string_view>

namespace hollin_private {

namespace {

struct CharacterEscape {
    char16_t escaped;
    char16_t meaning;
};

constexpr std::array<CharacterEscape, 16> kCaretEscapes{{
    {u'Q', u'"'},
    {u'[', u'\u201C'},
    {u']', u'\u201D'},
    {u'{', u'\u2018'},
    {u'}', u'\u2019'},
    {u'C', u'\u00A9'},
    {u'R', u'\u00AE'},
    {u'T', u'\u2122'},
    {u'D', u'\u00B0'},
    {u'B', u'\u2022'},
    {u'#', u'\u2318'},
    {u'!', u'\u00AC'},
    {u'I', u'\u2206'},
    {u'S', u'\u2211'},
    {u'n', u'\n'},
    {u'r', u'\r'},
}};

constexpr std::array<CharacterEscape, 5> kBackslashEscapes{{
    {u'"', u'"'},
    {u'n', u'\n'},
    {u'r', u'\r'},
    {u't', u'\t'},
    {u'b', u'\b'},
}};

template <size_t N>
std::optional<char16_t> Translate(const std::array<CharacterEscape, N>& table, char16_t escaped)
{
    for (const auto& escape : table)
        if (escape.escaped == escaped)
            return escape.meaning;
    return std::nullopt;
}

std::u16string ExpandCharacterEscapes(std::u16string_view text)
{
    std::u16string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if ((c != u'^' && c != u'\\') || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const char16_t next = text[++i];
        const auto meaning = c == u'^' ? Translate(kCaretEscapes, next) : Translate(kBackslashEscapes, next);
        if (meaning)
            result += *meaning;
        else if (next == c)
            result += c;
        else
            result.append({c, next});
    }
    return result;
}

enum class Effect { kCharacter, kLineEnd, kComment, kCopyrightYear, kThisPlatform, kOtherPlatform };

struct NamedEscape {
    std::u16string_view name;
    Effect effect;
    char16_t character = 0;
};

/// What a `#{copyyear}` stands for: the year of the build.
std::u16string BuildYear()
{
    constexpr std::string_view date = __DATE__; // "Mmm dd yyyy"
    return std::u16string(date.end() - 4, date.end());
}

constexpr NamedEscape kNamedEscapes[] = {
    {u"endl", Effect::kLineEnd},
    {u"comment", Effect::kComment},
    {u"copyyear", Effect::kCopyrightYear},
    {u"mswindows", Effect::kThisPlatform},
    {u"ios", Effect::kOtherPlatform},
    {u"android", Effect::kOtherPlatform},
    {u"macos", Effect::kOtherPlatform},
    {u"tab", Effect::kCharacter, u'\t'},
    {u"cr", Effect::kCharacter, u'\r'},
    {u"lf", Effect::kCharacter, u'\n'},
    // The Latin-1 entities of HTML 4.01, U+00A0 to U+00FF in order.
    {u"nbsp", Effect::kCharacter, 0xA0},
    {u"iexcl", Effect::kCharacter, 0xA1},
    {u"cent", Effect::kCharacter, 0xA2},
    {u"pound", Effect::kCharacter, 0xA3},
    {u"curren", Effect::kCharacter, 0xA4},
    {u"yen", Effect::kCharacter, 0xA5},
    {u"brvbar", Effect::kCharacter, 0xA6},
    {u"sect", Effect::kCharacter, 0xA7},
    {u"uml", Effect::kCharacter, 0xA8},
    {u"copy", Effect::kCharacter, 0xA9},
    {u"ordf", Effect::kCharacter, 0xAA},
    {u"laquo", Effect::kCharacter, 0xAB},
    {u"not", Effect::kCharacter, 0xAC},
    {u"shy", Effect::kCharacter, 0xAD},
    {u"reg", Effect::kCharacter, 0xAE},
    {u"macr", Effect::kCharacter, 0xAF},
    {u"deg", Effect::kCharacter, 0xB0},
    {u"plusmn", Effect::kCharacter, 0xB1},
    {u"sup2", Effect::kCharacter, 0xB2},
    {u"sup3", Effect::kCharacter, 0xB3},
    {u"acute", Effect::kCharacter, 0xB4},
    {u"micro", Effect::kCharacter, 0xB5},
    {u"para", Effect::kCharacter, 0xB6},
    {u"middot", Effect::kCharacter, 0xB7},
    {u"cedil", Effect::kCharacter, 0xB8},
    {u"sup1", Effect::kCharacter, 0xB9},
    {u"ordm", Effect::kCharacter, 0xBA},
    {u"raquo", Effect::kCharacter, 0xBB},
    {u"frac14", Effect::kCharacter, 0xBC},
    {u"frac12", Effect::kCharacter, 0xBD},
    {u"frac34", Effect::kCharacter, 0xBE},
    {u"iquest", Effect::kCharacter, 0xBF},
    {u"Agrave", Effect::kCharacter, 0xC0},
    {u"Aacute", Effect::kCharacter, 0xC1},
    {u"Acirc", Effect::kCharacter, 0xC2},
    {u"Atilde", Effect::kCharacter, 0xC3},
    {u"Auml", Effect::kCharacter, 0xC4},
    {u"Aring", Effect::kCharacter, 0xC5},
    {u"AElig", Effect::kCharacter, 0xC6},
    {u"Ccedil", Effect::kCharacter, 0xC7},
    {u"Egrave", Effect::kCharacter, 0xC8},
    {u"Eacute", Effect::kCharacter, 0xC9},
    {u"Ecirc", Effect::kCharacter, 0xCA},
    {u"Euml", Effect::kCharacter, 0xCB},
    {u"Igrave", Effect::kCharacter, 0xCC},
    {u"Iacute", Effect::kCharacter, 0xCD},
    {u"Icirc", Effect::kCharacter, 0xCE},
    {u"Iuml", Effect::kCharacter, 0xCF},
    {u"ETH", Effect::kCharacter, 0xD0},
    {u"Ntilde", Effect::kCharacter, 0xD1},
    {u"Ograve", Effect::kCharacter, 0xD2},
    {u"Oacute", Effect::kCharacter, 0xD3},
    {u"Ocirc", Effect::kCharacter, 0xD4},
    {u"Otilde", Effect::kCharacter, 0xD5},
    {u"Ouml", Effect::kCharacter, 0xD6},
    {u"times", Effect::kCharacter, 0xD7},
    {u"Oslash", Effect::kCharacter, 0xD8},
    {u"Ugrave", Effect::kCharacter, 0xD9},
    {u"Uacute", Effect::kCharacter, 0xDA},
    {u"Ucirc", Effect::kCharacter, 0xDB},
    {u"Uuml", Effect::kCharacter, 0xDC},
    {u"Yacute", Effect::kCharacter, 0xDD},
    {u"THORN", Effect::kCharacter, 0xDE},
    {u"szlig", Effect::kCharacter, 0xDF},
    {u"agrave", Effect::kCharacter, 0xE0},
    {u"aacute", Effect::kCharacter, 0xE1},
    {u"acirc", Effect::kCharacter, 0xE2},
    {u"atilde", Effect::kCharacter, 0xE3},
    {u"auml", Effect::kCharacter, 0xE4},
    {u"aring", Effect::kCharacter, 0xE5},
    {u"aelig", Effect::kCharacter, 0xE6},
    {u"ccedil", Effect::kCharacter, 0xE7},
    {u"egrave", Effect::kCharacter, 0xE8},
    {u"eacute", Effect::kCharacter, 0xE9},
    {u"ecirc", Effect::kCharacter, 0xEA},
    {u"euml", Effect::kCharacter, 0xEB},
    {u"igrave", Effect::kCharacter, 0xEC},
    {u"iacute", Effect::kCharacter, 0xED},
    {u"icirc", Effect::kCharacter, 0xEE},
    {u"iuml", Effect::kCharacter, 0xEF},
    {u"eth", Effect::kCharacter, 0xF0},
    {u"ntilde", Effect::kCharacter, 0xF1},
    {u"ograve", Effect::kCharacter, 0xF2},
    {u"oacute", Effect::kCharacter, 0xF3},
    {u"ocirc", Effect::kCharacter, 0xF4},
    {u"otilde", Effect::kCharacter, 0xF5},
    {u"ouml", Effect::kCharacter, 0xF6},
    {u"divide", Effect::kCharacter, 0xF7},
    {u"oslash", Effect::kCharacter, 0xF8},
    {u"ugrave", Effect::kCharacter, 0xF9},
    {u"uacute", Effect::kCharacter, 0xFA},
    {u"ucirc", Effect::kCharacter, 0xFB},
    {u"uuml", Effect::kCharacter, 0xFC},
    {u"yacute", Effect::kCharacter, 0xFD},
    {u"thorn", Effect::kCharacter, 0xFE},
    {u"yuml", Effect::kCharacter, 0xFF},
    // The special characters of HTML 4.01, in that set's order.
    {u"quot", Effect::kCharacter, 0x22},
    {u"amp", Effect::kCharacter, 0x26},
    {u"lt", Effect::kCharacter, 0x3C},
    {u"gt", Effect::kCharacter, 0x3E},
    {u"OElig", Effect::kCharacter, 0x152},
    {u"oelig", Effect::kCharacter, 0x153},
    {u"Scaron", Effect::kCharacter, 0x160},
    {u"scaron", Effect::kCharacter, 0x161},
    {u"Yuml", Effect::kCharacter, 0x178},
    {u"circ", Effect::kCharacter, 0x2C6},
    {u"tilde", Effect::kCharacter, 0x2DC},
    {u"ensp", Effect::kCharacter, 0x2002},
    {u"emsp", Effect::kCharacter, 0x2003},
    {u"thinsp", Effect::kCharacter, 0x2009},
    {u"zwnj", Effect::kCharacter, 0x200C},
    {u"zwj", Effect::kCharacter, 0x200D},
    {u"lrm", Effect::kCharacter, 0x200E},
    {u"rlm", Effect::kCharacter, 0x200F},
    {u"ndash", Effect::kCharacter, 0x2013},
    {u"mdash", Effect::kCharacter, 0x2014},
    {u"lsquo", Effect::kCharacter, 0x2018},
    {u"rsquo", Effect::kCharacter, 0x2019},
    {u"sbquo", Effect::kCharacter, 0x201A},
    {u"ldquo", Effect::kCharacter, 0x201C},
    {u"rdquo", Effect::kCharacter, 0x201D},
    {u"bdquo", Effect::kCharacter, 0x201E},
    {u"dagger", Effect::kCharacter, 0x2020},
    {u"Dagger", Effect::kCharacter, 0x2021},
    {u"permil", Effect::kCharacter, 0x2030},
    {u"lsaquo", Effect::kCharacter, 0x2039},
    {u"rsaquo", Effect::kCharacter, 0x203A},
    {u"euro", Effect::kCharacter, 0x20AC},
};

/// An escape recognised at a `#`: what it does and how many units it takes, the `#` and the `}` included.
struct Recognised {
    NamedEscape escape;
    size_t length;
};

std::optional<int> HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return std::nullopt;
}

/// `inside` is what follows the `{`.
std::optional<Recognised> RecogniseNumeric(std::u16string_view inside)
{
    for (std::u16string_view prefix : {std::u16string_view(u"U+"), std::u16string_view(u"u"), std::u16string_view()}) {
        if (inside.size() <= prefix.size() || !inside.starts_with(prefix))
            continue;
        size_t at = prefix.size();
        unsigned value = 0;
        while (at < inside.size() && at - prefix.size() < 4) {
            const auto digit = HexDigit(inside[at]);
            if (!digit)
                break;
            value = value * 16 + static_cast<unsigned>(*digit);
            ++at;
        }
        if (at == prefix.size() || at == inside.size() || inside[at] != u'}')
            return std::nullopt;
        return Recognised{{u"", Effect::kCharacter, static_cast<char16_t>(value)}, at + 3};
    }
    return std::nullopt;
}

std::optional<Recognised> Recognise(std::u16string_view rest)
{
    if (rest.size() < 4 || rest[1] != u'{')
        return std::nullopt;
    const std::u16string_view inside = rest.substr(2);
    for (const auto& named : kNamedEscapes) {
        if (!inside.starts_with(named.name))
            continue;
        if (inside.size() == named.name.size() || inside[named.name.size()] != u'}')
            return std::nullopt;
        return Recognised{named, named.name.size() + 3};
    }
    return RecogniseNumeric(inside);
}

} // namespace

std::u16string ExpandNamedEscapes(std::u16string_view text)
{
    std::u16string result;
    bool dropping = false;
    bool thisPlatformSeen = false;
    for (size_t i = 0; i < text.size();) {
        const auto found = text[i] == u'#' ? Recognise(text.substr(i)) : std::nullopt;
        if (!found) {
            if (!dropping)
                result += text[i];
            ++i;
            continue;
        }
        i += found->length;
        switch (found->escape.effect) {
        case Effect::kThisPlatform:
            result.clear();
            thisPlatformSeen = true;
            dropping = false;
            continue;
        case Effect::kOtherPlatform:
            if (thisPlatformSeen)
                return result;
            dropping = true;
            continue;
        default:
            break;
        }
        if (dropping)
            continue;
        switch (found->escape.effect) {
        case Effect::kCharacter:
            result += found->escape.character;
            break;
        case Effect::kLineEnd:
            result += u"\r\n";
            break;
        case Effect::kComment:
            return result;
        case Effect::kCopyrightYear:
            result += BuildYear();
            break;
        default:
            break;
        }
    }
    return result;
}

std::u16string UnescapeLocalizedText(std::u16string_view text)
{
    return ExpandNamedEscapes(ExpandCharacterEscapes(text));
}

} // namespace hollin_private
