#pragma once

#include <optional>
#include <string_view>

namespace SVGTerse {

constexpr bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool IsLetter(char c)
{
    return ToLower(c) >= 'a' && ToLower(c) <= 'z';
}

/// A position in an attribute's text, and the pieces that all the value grammars are made of.
class TextReader {
public:
    explicit TextReader(std::string_view text)
        : rest_(text)
    {
    }

    [[nodiscard]] std::string_view Rest() const { return rest_; }
    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }
    /// Zero at the end.
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : rest_.front(); }

    std::string_view Advance(std::size_t count)
    {
        const std::string_view passed = rest_.substr(0, count);
        rest_.remove_prefix(passed.size());
        return passed;
    }

    std::string_view TakeWhile(auto accept)
    {
        std::size_t count = 0;
        while (count < rest_.size() && accept(rest_[count]))
            ++count;
        return Advance(count);
    }

    bool Take(char expected) { return Peek() == expected && !Advance(1).empty(); }
    bool Take(std::string_view expected) { return rest_.starts_with(expected) && !Advance(expected.size()).empty(); }
    bool TakeIgnoringCase(std::string_view lowerCase);

    /// Says whether anything is left.
    bool SkipWhitespace()
    {
        TakeWhile(IsWhitespace);
        return !AtEnd();
    }

    /// Whitespace with at most one comma in it. Says whether there was a comma.
    bool SkipSeparator()
    {
        SkipWhitespace();
        const bool comma = Take(',');
        SkipWhitespace();
        return comma;
    }

    bool TakeAfterWhitespace(char expected) { return SkipWhitespace() && Take(expected); }

    /// A finite number. It ends at the first character that cannot continue it; a failure reads nothing.
    std::optional<float> ReadNumber();

    /// A number with a unit or a percent sign, in user units.
    std::optional<float> ReadLength(float reference, bool allowUnitless);

private:
    std::string_view rest_;
};

} // namespace SVGTerse
