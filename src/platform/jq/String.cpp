/*
 * Implements the scripting core's UTF-16 text and the argument type of its printf-style formatter.
 * The print function walks the format, lets ReadConversion parse a conversion, and has Convert
 * fetch the next argument in the type that conversion needs, so a mismatched argument yields a
 * defined value. Case changes go through ICU's one-to-one mappings, by code point when text is
 * rewritten and by code unit when it is compared. The one piece of shared state is the localizer
 * pointer, which setLocalizer stores and localize loads.
 */
#include "platform/jq/String.h"

#include "platform/lumo/core/Localizer.h"
#include "platform/lumo/core/Unicode.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace JqCore {

namespace {

// Borrowed, not owned. The atomic covers the pointer alone, so the object must stay alive while a
// localize call may still be using it.
std::atomic<const lumocore::config::Localizer*> localizer{nullptr};

// Wider than C's isspace: it also takes the no-break space, the byte order mark and the Unicode
// line and paragraph separators. Variant::parseNumber depends on it through strip.
bool IsWhiteSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v' || c == 0xA0 || c == 0xFEFF
           || c == 0x2028 || c == 0x2029;
}

char16_t Fold(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    // Half of a surrogate pair is not a character and has no folding, so characters above U+FFFF
    // compare by their raw code units.
    if (lumocore::IsHighSurrogate(c) || lumocore::IsLowSurrogate(c))
        return c;
    const UChar32 folded = u_foldCase(c, U_FOLD_CASE_DEFAULT);
    // The result must fit in one code unit; a folding outside that range leaves the character as
    // it was.
    return folded <= 0xFFFF ? char16_t(folded) : c;
}

int CompareFolded(std::u16string_view a, std::u16string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = Fold(a[i]);
        const char16_t y = Fold(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With equal common parts the shorter text comes first, so "abc" sorts before "ABCD".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Maps whole code points, so a surrogate pair changes case as one character. The mapping is one to
// one: "ß" stays "ß" in upper case and does not become "SS".
String MapCase(const std::u16string& text, bool upper)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const char32_t c = lumocore::NextCodePoint(std::u16string_view(text), index);
        lumocore::AppendCodePoint(out, char32_t(upper ? u_toupper(UChar32(c)) : u_tolower(UChar32(c))));
    }
    return String(std::move(out));
}

/// One conversion of a format: "%-08.3ld" and the like.
struct Conversion {
    std::string flags;
    // Here and in precision, -1 means not given. A precision of 0 is a real value, which "%.f"
    // sets.
    int width = -1;
    int precision = -1;
    bool wide = false;
    // Stays 0 when the format ends before a type character; print stops on that.
    char type = 0;
};

// Takes the position just after the percent sign and returns the one after the type character.
// "%-08.3ld" gives flags "-0", width 8, precision 3 and type 'd': the zero is taken as a flag
// before the width is read.
std::size_t ReadConversion(std::string_view format, std::size_t at, Conversion& c)
{
    while (at < format.size() && std::string_view("-+ #0").find(format[at]) != std::string_view::npos)
        c.flags += format[at++];
    auto readNumber = [&](int& into) {
        if (at >= format.size() || format[at] < '0' || format[at] > '9')
            return;
        into = 0;
        // The bound stops reading once the number reaches 10000, so the largest result is 99999
        // and the int cannot overflow.
        while (at < format.size() && format[at] >= '0' && format[at] <= '9' && into < 10000)
            into = into * 10 + (format[at++] - '0');
    };
    readNumber(c.width);
    if (at < format.size() && format[at] == '.') {
        ++at;
        c.precision = 0;
        readNumber(c.precision);
    }
    while (at < format.size() && std::string_view("hlLqjzt").find(format[at]) != std::string_view::npos) {
        if (format[at] == 'l')
            c.wide = true;
        ++at;
    }
    c.type = at < format.size() ? format[at++] : 0;
    return at;
}

// Rebuilds the specification with the length that matches the value really passed: "%5hd" becomes
// "%5lld". The format's own length letters must not reach snprintf, because Convert passes 64-bit
// integers.
std::string NumberSpec(const Conversion& c, const char* length, char type)
{
    std::string spec = "%" + c.flags;
    if (c.width >= 0)
        spec += std::to_string(c.width);
    if (c.precision >= 0)
        spec += "." + std::to_string(c.precision);
    return spec + length + type;
}

std::u16string Formatted(const std::string& spec, auto value)
{
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
    if (n < 0)
        return {};
    // snprintf returns the length the full output would have had, so it is clamped to the 511
    // characters the buffer can hold.
    return lumocore::ToUTF16(std::string_view(buffer, std::min<std::size_t>(std::size_t(n), sizeof buffer - 1)));
}

// Precision cuts first, then width pads with spaces, both counted in code units: "%-5.2s" of "abc"
// gives "ab" and three spaces.
std::u16string Padded(std::u16string text, const Conversion& c)
{
    if (c.precision >= 0 && text.size() > std::size_t(c.precision))
        text.resize(std::size_t(c.precision));
    if (c.width > 0 && text.size() < std::size_t(c.width)) {
        const std::u16string pad(std::size_t(c.width) - text.size(), u' ');
        text = c.flags.find('-') != std::string::npos ? text + pad : pad + text;
    }
    return text;
}

std::u16string Convert(const Conversion& c, const PrintArgument& argument)
{
    switch (c.type) {
    case 'd':
    case 'i':
        return Formatted(NumberSpec(c, "ll", 'd'), argument.asSigned());
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        return Formatted(NumberSpec(c, "ll", c.type), argument.asUnsigned());
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        return Formatted(NumberSpec(c, "", c.type), argument.asDouble());
    case 'c': {
        std::u16string one;
        lumocore::AppendCodePoint(one, char32_t(argument.asUnsigned()));
        // Precision has no meaning for a single character, so it is reset to -1; otherwise "%.0c"
        // would cut the character away.
        return Padded(one, Conversion{c.flags, c.width, -1, false, 's'});
    }
    case 's':
    case 'S':
        // A number or pointer has no text here, so it comes out as padding only.
        return Padded(argument.asText(), c);
    case 'p':
        return Formatted("%p", reinterpret_cast<const void*>(std::uintptr_t(argument.asUnsigned())));
    default:
        return {};
    }
}

} // namespace

// Keeps a view of the text without copying it, so the String must outlive the argument.
PrintArgument::PrintArgument(const String& text)
    : kind_(Kind::kText16)
    , text16_(text.view())
{
}

long long PrintArgument::asSigned() const
{
    switch (kind_) {
    case Kind::kSigned:
        return signed_;
    case Kind::kUnsigned:
        return static_cast<long long>(unsigned_);
    case Kind::kDouble:
        // Casting a double outside the integer's range is undefined, so the limits sit just inside
        // it. NaN fails both comparisons and gives 0.
        return double_ >= -9.2e18 && double_ <= 9.2e18 ? static_cast<long long>(double_) : 0;
    default:
        return 0;
    }
}

unsigned long long PrintArgument::asUnsigned() const
{
    switch (kind_) {
    case Kind::kSigned:
        // Negative values wrap to 64 bits, so -1 printed with "%x" shows sixteen f's even when it
        // was passed as an int.
        return static_cast<unsigned long long>(signed_);
    case Kind::kUnsigned:
        return unsigned_;
    case Kind::kDouble:
        return double_ >= 0 && double_ <= 1.8e19 ? static_cast<unsigned long long>(double_) : 0;
    case Kind::kPointer:
        return reinterpret_cast<std::uintptr_t>(pointer_);
    default:
        return 0;
    }
}

double PrintArgument::asDouble() const
{
    switch (kind_) {
    case Kind::kSigned:
        return double(signed_);
    case Kind::kUnsigned:
        return double(unsigned_);
    case Kind::kDouble:
        return double_;
    default:
        return 0;
    }
}

std::u16string PrintArgument::asText() const
{
    switch (kind_) {
    case Kind::kText8:
        return lumocore::ToUTF16(text8_);
    case Kind::kText16:
        return std::u16string(text16_);
    default:
        return {};
    }
}

String::String(const char* utf8)
    : text_(utf8 ? lumocore::ToUTF16(utf8) : std::u16string())
{
}

String::String(std::string_view utf8)
    : text_(lumocore::ToUTF16(utf8))
{
}

String String::print(std::string_view format, std::initializer_list<PrintArgument> arguments)
{
    std::u16string out;
    auto next = arguments.begin();
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t percent = format.find('%', at);
        // Splitting UTF-8 at a percent sign is harmless, since that byte does not occur inside a
        // multi-byte sequence.
        out += lumocore::ToUTF16(
            format.substr(at, percent == std::string_view::npos ? std::string_view::npos : percent - at));
        if (percent == std::string_view::npos)
            break;
        // Handled before ReadConversion so that "%%" uses up no argument.
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += u'%';
            at = percent + 2;
            continue;
        }
        Conversion c;
        at = ReadConversion(format, percent + 1, c);
        if (c.type == 0)
            break;
        // The conversion has already been skipped in the format, so the literal text after it is
        // still printed.
        if (next == arguments.end())
            continue;
        out += Convert(c, *next++);
    }
    return String(std::move(out));
}

String String::substr(std::size_t start, std::size_t count) const
{
    // std::u16string::substr throws when the start lies beyond the end, so such starts are
    // answered here with an empty text.
    if (start >= text_.size())
        return {};
    return String(text_.substr(start, count));
}

// The result has at least one part: an empty text gives one empty part, and "a;" split at ";"
// gives "a" and "". ReadTypeText in Variant.cpp relies on this.
std::vector<String> String::split(const String& delimiters) const
{
    std::vector<String> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text_.find_first_of(delimiters.text_, start);
        parts.emplace_back(text_.substr(start, end == npos ? npos : end - start));
        if (end == npos)
            return parts;
        start = end + 1;
    }
}

String String::strip() const
{
    std::size_t begin = 0;
    std::size_t end = text_.size();
    while (begin < end && IsWhiteSpace(text_[begin]))
        ++begin;
    // Stopping at begin keeps a text of nothing but white space from running below its start.
    while (end > begin && IsWhiteSpace(text_[end - 1]))
        --end;
    return String(text_.substr(begin, end - begin));
}

String String::toLower() const
{
    return MapCase(text_, false);
}

String String::toUpper() const
{
    return MapCase(text_, true);
}

String String::toMixedCase() const
{
    std::u16string out;
    out.reserve(text_.size());
    std::size_t index = 0;
    bool wordStart = true;
    while (index < text_.size()) {
        const char32_t c = lumocore::NextCodePoint(std::u16string_view(text_), index);
        const bool letter = u_isalpha(UChar32(c));
        lumocore::AppendCodePoint(out, char32_t(wordStart ? u_toupper(UChar32(c)) : u_tolower(UChar32(c))));
        // Digits continue a word and other non-letters end it: "3rd semi-bold" gives "3rd
        // Semi-Bold".
        wordStart = !letter && !u_isdigit(UChar32(c));
    }
    return String(std::move(out));
}

int String::cmp(const String& other) const
{
    const int c = text_.compare(other.text_);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int String::ucmp(const String& other) const
{
    return CompareFolded(text_, other.text_);
}

int String::nucmp(const String& other, std::size_t count) const
{
    // substr on a view clamps the count, so texts shorter than count are compared whole, and a
    // count of 0 makes them equal.
    return CompareFolded(std::u16string_view(text_).substr(0, count),
                         std::u16string_view(other.text_).substr(0, count));
}

String String::localize() const
{
    if (!startsWith(u"$$$/"))
        return *this;
    // Loaded once, so the pointer tested is the pointer used even if setLocalizer runs meanwhile.
    if (const auto* l = localizer.load())
        return String(l->Localize(encode()));
    // The first "=" ends the key, and later ones belong to the default: "$$$/A=x=y" gives "x=y".
    // Without one the whole text comes back.
    const std::size_t equals = find(u'=');
    return equals == npos ? *this : substr(equals + 1);
}

void String::setLocalizer(const lumocore::config::Localizer* l)
{
    localizer.store(l);
}

std::string String::encode(Encoding encoding) const
{
    if (encoding == Encoding::kUTF8)
        return lumocore::ToUTF8(text_);
    std::string out;
    out.reserve(text_.size());
    // Works by code unit, so a character stored as a surrogate pair becomes two question marks.
    for (const char16_t c : text_)
        out += c < 0x100 ? char(c) : '?';
    return out;
}

String String::decode(std::string_view bytes, Encoding encoding)
{
    if (encoding == Encoding::kUTF8)
        return String(bytes);
    std::u16string out;
    out.reserve(bytes.size());
    // The step through uint8_t matters where char is signed: byte 0xE9 would otherwise widen to
    // 0xFFE9 instead of 0x00E9.
    for (const char c : bytes)
        out += char16_t(std::uint8_t(c));
    return String(std::move(out));
}

} // namespace JqCore
