/*
 * Keeps UTF-16 text beside a flag that tells a key from final text. Reals are parsed and written
 * with the charconv functions, which ignore the locale, so the decimal sign is a point in every
 * language; case work and replacement go through ICU copies. Positions from callers pass through
 * `Clamp` before they reach the standard string, which would throw for a start beyond its end.
 * Translation goes one way: a key that has been replaced is final text and is not looked up again.
 */
#include "hostlib/base/ZqString.h"

#include "hostlib/base/StringTable.h"
#include "hostlib/base/ZqLocaleId.h"
#include "platform/lumo/core/Unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <charconv>
#include <ostream>

namespace {

icu::UnicodeString ToICU(const WideString& text)
{
    return {text.data(), static_cast<int32_t>(text.size())};
}

WideString FromICU(const icu::UnicodeString& text)
{
    return {text.getBuffer(), static_cast<size_t>(text.length())};
}

int32_t ToIndex(size_t position)
{
    return position == WideString::npos ? ZqString::kNotFound : static_cast<int32_t>(position);
}

template <class Number>
std::optional<Number> ParseNumber(ZqString text)
{
    text.Trim();
    // `from_chars` refuses a leading plus, so one is taken off. "+-5" keeps its plus and therefore
    // fails, where stripping it would have read -5.
    if (text.StartsWith("+") && !text.StartsWith("+-"))
        text.Remove(0);

    const std::string digits = text.GetUTF8String();
    const char* const end = digits.data() + digits.size();
    Number number{};
    const auto result = std::from_chars(digits.data(), end, number);
    // Stopping before the end refuses "12pt"; the finite test refuses "inf" and "nan", which
    // `from_chars` reads as reals.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// The shortest decimal form, without an exponent, that reads back as `number`.
std::string ExactDigits(ZqReal number)
{
    // The largest double has 309 digits before the point and the smallest needs 324 after it, so
    // either fits with its sign.
    constexpr size_t kLongestReal = 400;
    char buffer[kLongestReal];
    return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
}

ZqReal RoundTo(ZqReal number, int32_t decimals)
{
    const ZqReal scale = std::pow(10.0, decimals);
    // Scaling a huge number can overflow; such a number is returned as it is, having no decimals
    // to round.
    return std::isfinite(number * scale) ? std::round(number * scale) / scale : number;
}

} // namespace

// A null pointer gives an empty string, which counts as a key like any other made here.
ZqString::ZqString(const char* key)
    : text_(lumocore::ToUTF16(key ? key : ""))
{
}

ZqString::ZqString(WideString text, bool translatable)
    : text_(std::move(text))
    , translatable_(translatable)
{
}

ZqString ZqString::Key(std::string_view utf8)
{
    return {lumocore::ToUTF16(utf8), true};
}

ZqString ZqString::Key(std::u16string_view key)
{
    return {WideString(key), true};
}

ZqString ZqString::Literal(std::string_view utf8)
{
    return {lumocore::ToUTF16(utf8), false};
}

ZqString ZqString::Literal(std::u16string_view text)
{
    return {WideString(text), false};
}

ZqString ZqString::AsNumber(int64_t number)
{
    return Literal(std::to_string(number));
}

ZqString ZqString::AsNumber(ZqReal number, int32_t precision, bool round, bool dropZeros)
{
    // `kFullPrecision` is negative and so ends here, as do infinities and NaN, which have no
    // digits to pad or cut.
    if (precision < 0 || !std::isfinite(number))
        return Literal(ExactDigits(number));

    // With two decimals, 3 goes through "3.", "3.00" and "3." to "3", and 1.999 without rounding
    // is cut to "1.99".
    std::string digits = ExactDigits(round ? RoundTo(number, precision) : number);
    // The point must be there before zeros are dropped, since it stops the erasing: without it
    // "100" would shrink to "1".
    if (digits.find('.') == std::string::npos)
        digits += '.';
    digits.resize(digits.find('.') + 1 + static_cast<size_t>(precision), '0');

    if (dropZeros)
        digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.'))
        digits.pop_back();
    // A small negative number may have lost all its digits: -0.004 with two decimals has become
    // "-0" and is shown as "0".
    if (digits.starts_with('-') && digits.find_first_not_of("-0.") == std::string::npos)
        digits.erase(0, 1);
    return Literal(digits);
}

bool ZqString::Translate()
{
    return Translate(WLocaleSetting::GetLocale());
}

bool ZqString::Translate(ZqLocaleId locale)
{
    // Final text skips the lookup, even if a table has a key of the same spelling.
    const WideString* text = translatable_ ? StringTable::Of(locale).Find(text_) : nullptr;
    if (text)
        *this = Literal(*text);
    return text != nullptr;
}

ZqString ZqString::Translated() const
{
    ZqString text = *this;
    text.Translate();
    // Cleared even when the lookup failed, so that a later `Translate` leaves the result alone.
    text.translatable_ = false;
    return text;
}

std::string ZqString::GetUTF8String() const
{
    return lumocore::ToUTF8(text_);
}

std::optional<int32_t> ZqString::GetAsNumber() const
{
    return ParseNumber<int32_t>(*this);
}

std::optional<ZqReal> ZqString::GetAsDouble() const
{
    return ParseNumber<ZqReal>(*this);
}

char16_t ZqString::GetWChar(int32_t index) const
{
    // A negative index is caught first, as clamping would turn it into the first character. One
    // past the end clamps to the length, where the standard string holds a 0.
    return index >= 0 ? text_[Clamp(index)] : u'\0';
}

int32_t ZqString::IndexOfString(const ZqString& part, int32_t from) const
{
    return ToIndex(text_.find(part.text_, Clamp(from)));
}

int32_t ZqString::IndexOfWChar(char16_t character, int32_t from) const
{
    return ToIndex(text_.find(character, Clamp(from)));
}

int32_t ZqString::LastIndexOfWChar(char16_t character) const
{
    return ToIndex(text_.rfind(character));
}

bool ZqString::IsEqual(const ZqString& other, bool caseSensitive) const
{
    if (caseSensitive)
        return *this == other;
    // Full case folding can match texts of different lengths: "Straße" equals "STRASSE".
    return ToICU(text_).caseCompare(ToICU(other.text_), U_FOLD_CASE_DEFAULT) == 0;
}

ZqString ZqString::Substring(int32_t from, int32_t count) const
{
    // The count is clamped to the whole length, not to what follows `from`; `substr` cuts the
    // rest. A negative count gives an empty string.
    return {text_.substr(Clamp(from), Clamp(count)), translatable_};
}

ZqString& ZqString::Append(const ZqString& text)
{
    Insert(text, WCharLength());
    return *this;
}

// Leaves the flag as it is, even on an empty string, unlike the overload that takes a string.
ZqString& ZqString::Append(char16_t character)
{
    text_ += character;
    return *this;
}

void ZqString::Insert(const ZqString& text, int32_t at)
{
    // Final text gathered in a new string must not turn into a key.
    if (IsEmpty())
        translatable_ = translatable_ && text.translatable_;
    text_.insert(Clamp(at), text.text_);
}

void ZqString::Remove(int32_t from, int32_t count)
{
    text_.erase(Clamp(from), Clamp(count));
}

void ZqString::ReplaceAll(const ZqString& part, const ZqString& replacement)
{
    // The search goes on behind each replacement, so replacing "a" by "aa" ends. An empty `part`
    // changes nothing.
    text_ = FromICU(ToICU(text_).findAndReplace(ToICU(part.text_), ToICU(replacement.text_)));
}

void ZqString::Trim()
{
    const auto isSpace = [](char16_t unit) { return u_isUWhiteSpace(unit); };
    // `base()` of the reverse iterator points just behind the last character to keep; for blank
    // text that is the beginning, and everything goes.
    text_.erase(std::find_if_not(text_.rbegin(), text_.rend(), isSpace).base(), text_.end());
    text_.erase(text_.begin(), std::ranges::find_if_not(text_, isSpace));
}

void ZqString::ToLower()
{
    // The root locale keeps the result independent of the user's language: "I" becomes "i" under
    // Turkish too.
    text_ = FromICU(ToICU(text_).toLower(icu::Locale::getRoot()));
}

void ZqString::ToUpper()
{
    // The length may change, as "ß" becomes "SS", so positions found earlier may no longer fit.
    text_ = FromICU(ToICU(text_).toUpper(icu::Locale::getRoot()));
}

size_t ZqString::Clamp(int32_t index) const
{
    // The length itself is a valid result: an insertion there appends, and a search or cut there
    // finds nothing left.
    return static_cast<size_t>(std::clamp(index, 0, WCharLength()));
}

std::ostream& operator<<(std::ostream& stream, const ZqString& text)
{
    return stream << text.GetUTF8String();
}
