#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lumocore::config {
class Localizer;
}

namespace JqCore {

class String;

/// One argument of String::print: numbers, characters, 8-bit and 16-bit texts.
class PrintArgument {
public:
    enum class Kind { kSigned, kUnsigned, kDouble, kText8, kText16, kPointer };

    template <class T>
    requires std::is_integral_v<T> && std::is_signed_v<T> PrintArgument(T value)
        : kind_(Kind::kSigned)
        , signed_(value)
    {
    }
    template <class T>
    requires std::is_integral_v<T> && std::is_unsigned_v<T> PrintArgument(T value)
        : kind_(Kind::kUnsigned)
        , unsigned_(value)
    {
    }
    PrintArgument(double value)
        : kind_(Kind::kDouble)
        , double_(value)
    {
    }
    PrintArgument(const char* text)
        : kind_(Kind::kText8)
        , text8_(text ? text : "")
    {
    }
    PrintArgument(const std::string& text)
        : kind_(Kind::kText8)
        , text8_(text)
    {
    }
    PrintArgument(const char16_t* text)
        : kind_(Kind::kText16)
        , text16_(text ? text : u"")
    {
    }
    PrintArgument(const String& text);
    PrintArgument(const void* pointer)
        : kind_(Kind::kPointer)
        , pointer_(pointer)
    {
    }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] long long asSigned() const;
    [[nodiscard]] unsigned long long asUnsigned() const;
    [[nodiscard]] double asDouble() const;
    [[nodiscard]] std::u16string asText() const;

private:
    Kind kind_;
    union {
        long long signed_;
        unsigned long long unsigned_;
        double double_;
        const void* pointer_;
    };
    std::string_view text8_;
    std::u16string_view text16_;
};

/// The scripting core's text: 16-bit code units, as scripts see them. Plain 8-bit texts given to it are UTF-8.
class String {
public:
    static constexpr std::size_t npos = std::u16string::npos;

    String() = default;
    String(const char* utf8);
    String(std::string_view utf8);
    String(const std::string& utf8)
        : String(std::string_view(utf8))
    {
    }
    String(const char16_t* text)
        : text_(text ? text : u"")
    {
    }
    String(std::u16string text)
        : text_(std::move(text))
    {
    }
    String(std::u16string_view text)
        : text_(text)
    {
    }

    /// printf-style formatting: %d %i %u %x %X %o %c %e %f %g %s (8-bit) and %ls (a String or 16-bit text), with
    /// flags, width and precision; %% is a percent sign. A missing argument prints nothing.
    static String print(std::string_view format, std::initializer_list<PrintArgument> arguments);
    template <class... Arguments>
    static String print(std::string_view format, const Arguments&... arguments)
    {
        return print(format, {PrintArgument(arguments)...});
    }

    [[nodiscard]] std::size_t length() const { return text_.size(); }
    [[nodiscard]] bool isEmpty() const { return text_.empty(); }
    [[nodiscard]] char16_t operator[](std::size_t index) const { return index < text_.size() ? text_[index] : 0; }
    [[nodiscard]] const char16_t* c_str() const { return text_.c_str(); }
    [[nodiscard]] const std::u16string& text() const { return text_; }
    [[nodiscard]] std::u16string_view view() const { return text_; }

    [[nodiscard]] std::size_t find(const String& what, std::size_t from = 0) const
    {
        return text_.find(what.text_, from);
    }
    [[nodiscard]] std::size_t find(char16_t what, std::size_t from = 0) const { return text_.find(what, from); }
    [[nodiscard]] std::size_t rfind(const String& what, std::size_t from = npos) const
    {
        return text_.rfind(what.text_, from);
    }
    /// The first position at or after `from` of any character of `characters`.
    [[nodiscard]] std::size_t findAny(const String& characters, std::size_t from = 0) const
    {
        return text_.find_first_of(characters.text_, from);
    }
    [[nodiscard]] bool contains(const String& what) const { return find(what) != npos; }
    [[nodiscard]] bool startsWith(const String& what) const { return text_.starts_with(what.text_); }
    [[nodiscard]] bool endsWith(const String& what) const { return text_.ends_with(what.text_); }

    /// The part from `start`, at most `count` characters; out-of-range positions give what lies inside.
    [[nodiscard]] String substr(std::size_t start, std::size_t count = npos) const;
    /// The parts between the characters of `delimiters`, empty parts included.
    [[nodiscard]] std::vector<String> split(const String& delimiters) const;
    /// Without the white space at both ends.
    [[nodiscard]] String strip() const;
    [[nodiscard]] String toLower() const;
    [[nodiscard]] String toUpper() const;
    /// Each word's first letter upper case and the rest lower case: "times new ROMAN" gives "Times New Roman".
    [[nodiscard]] String toMixedCase() const;

    /// Exact comparison, by code units: negative, 0 or positive.
    [[nodiscard]] int cmp(const String& other) const;
    /// Comparison that ignores case (simple case folding).
    [[nodiscard]] int ucmp(const String& other) const;
    /// As ucmp, over at most the first `count` characters of each.
    [[nodiscard]] int nucmp(const String& other, std::size_t count) const;

    /// The text to show: a "$$$/Key=Default" text through the localizer, else the text itself.
    [[nodiscard]] String localize() const;
    /// Installs the localizer that localize asks; null keeps the defaults that follow "=".
    static void setLocalizer(const lumocore::config::Localizer* localizer);

    enum class Encoding { kUTF8, kLatin1 };
    /// The text as 8-bit text. Latin-1 turns characters it cannot hold into "?".
    [[nodiscard]] std::string encode(Encoding encoding = Encoding::kUTF8) const;
    [[nodiscard]] static String decode(std::string_view bytes, Encoding encoding = Encoding::kUTF8);

    String& operator+=(const String& other)
    {
        text_ += other.text_;
        return *this;
    }
    String& operator+=(char16_t c)
    {
        text_ += c;
        return *this;
    }
    friend String operator+(String a, const String& b) { return a += b; }
    friend bool operator==(const String& a, const String& b) = default;
    friend std::strong_ordering operator<=>(const String& a, const String& b) = default;

private:
    std::u16string text_;
};

} // namespace JqCore

template <>
struct std::hash<JqCore::String> {
    std::size_t operator()(const JqCore::String& s) const noexcept { return std::hash<std::u16string>()(s.text()); }
};
