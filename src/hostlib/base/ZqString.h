#pragma once

#include "hostlib/base/ZqReal.h"

#include <compare>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

struct ZqLocaleId;

/// UTF-16 text.
using WideString = std::u16string;

/// Text for the user: either a key of the string tables, which whoever shows it translates, or final text.
///
/// A string written in the code is a key. Text from outside (a file name, what the user typed) is made with `Literal`,
/// so that a document called "Cancel" keeps its name in every language. Positions count UTF-16 units.
class ZqString {
public:
    static constexpr int32_t kNotFound = -1;
    /// For `AsNumber`: as many digits as it takes to read the same number back.
    static constexpr int32_t kFullPrecision = -1;

    ZqString() = default;
    ZqString(const char* key);

    [[nodiscard]] static ZqString Key(std::string_view utf8);
    [[nodiscard]] static ZqString Key(std::u16string_view key);
    [[nodiscard]] static ZqString Literal(std::string_view utf8);
    [[nodiscard]] static ZqString Literal(std::u16string_view text);
    [[nodiscard]] static ZqString AsNumber(int64_t number);
    /// The number with `precision` decimals, rounded or cut, with or without the zeros that end its fraction.
    [[nodiscard]] static ZqString AsNumber(ZqReal number, int32_t precision, bool round = true, bool dropZeros = true);

    void SetKey(const ZqString& key) { *this = Key(key.text_); }
    void SetUTF8String(std::string_view utf8) { *this = Literal(utf8); }
    void SetTranslatable(bool translatable) { translatable_ = translatable; }
    [[nodiscard]] bool IsTranslatable() const { return translatable_; }

    /// Replaces a key by its text. False, and nothing changes, for final text and for a key that no table has.
    bool Translate();
    bool Translate(ZqLocaleId locale);
    /// The final text to show. A key that no table has stands for itself.
    [[nodiscard]] ZqString Translated() const;

    [[nodiscard]] const WideString& GetWideString() const { return text_; }
    [[nodiscard]] std::string GetUTF8String() const;
    /// The text in the system's narrow encoding, which is UTF-8.
    [[nodiscard]] std::string GetPlatformString() const { return GetUTF8String(); }

    /// The whole text as a number, blanks around it aside; none when it is anything else.
    [[nodiscard]] std::optional<int32_t> GetAsNumber() const;
    [[nodiscard]] std::optional<ZqReal> GetAsDouble() const;

    [[nodiscard]] bool IsEmpty() const { return text_.empty(); }
    [[nodiscard]] bool IsNull() const { return IsEmpty(); }
    [[nodiscard]] int32_t WCharLength() const { return static_cast<int32_t>(text_.size()); }
    /// 0 outside the text.
    [[nodiscard]] char16_t GetWChar(int32_t index) const;

    [[nodiscard]] int32_t IndexOfString(const ZqString& part, int32_t from = 0) const;
    [[nodiscard]] int32_t IndexOfWChar(char16_t character, int32_t from = 0) const;
    [[nodiscard]] int32_t LastIndexOfWChar(char16_t character) const;
    [[nodiscard]] bool Contains(const ZqString& part) const { return IndexOfString(part) != kNotFound; }
    [[nodiscard]] bool StartsWith(const ZqString& part) const { return text_.starts_with(part.text_); }
    [[nodiscard]] bool EndsWith(const ZqString& part) const { return text_.ends_with(part.text_); }
    [[nodiscard]] bool IsEqual(const ZqString& other, bool caseSensitive = true) const;

    // These keep a key a key, so that keys can be put together and taken apart. Ranges are cut to the text.
    [[nodiscard]] ZqString Substring(int32_t from, int32_t count = INT32_MAX) const;
    ZqString& Append(const ZqString& text);
    ZqString& Append(char16_t character);
    void Insert(const ZqString& text, int32_t at = 0);
    void Remove(int32_t from, int32_t count = 1);
    void ReplaceAll(const ZqString& part, const ZqString& replacement);
    void Clear() { text_.clear(); }
    /// Removes the white space at both ends.
    void Trim();
    void ToLower();
    void ToUpper();

    ZqString& operator+=(const ZqString& text) { return Append(text); }
    friend ZqString operator+(ZqString a, const ZqString& b) { return a.Append(b); }

    /// Only the characters are compared.
    friend bool operator==(const ZqString& a, const ZqString& b) { return a.text_ == b.text_; }
    friend auto operator<=>(const ZqString& a, const ZqString& b) { return a.text_ <=> b.text_; }

private:
    ZqString(WideString text, bool translatable);

    [[nodiscard]] size_t Clamp(int32_t index) const;

    WideString text_;
    bool translatable_ = true;
};

std::ostream& operator<<(std::ostream& stream, const ZqString& text);

template <>
struct std::hash<ZqString> {
    size_t operator()(const ZqString& text) const { return std::hash<WideString>{}(text.GetWideString()); }
};
