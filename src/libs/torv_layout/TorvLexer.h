#pragma once

#include "libs/property_model/sheet/StreamError.h"

#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumotorvplim {

/// One word, number, text or mark of a description, with where it starts.
struct TorvToken {
    enum class Kind { kEnd, kIdentifier, kNumber, kString, kPunctuation };

    Kind kind = Kind::kEnd;
    /// The identifier, the text without its quotes, the number as written, or the mark ("<==", "&&", "{").
    std::string text;
    double number = 0;
    int line = 1;
    int column = 1;
};

/// The words of both description languages: identifiers, numbers, quoted texts with backslash escapes, marks, and
/// comments from `//` to the end of the line or between `/*` and `*/`. Lines and columns count from 1; a column counts
/// bytes.
class TorvLexer {
public:
    TorvLexer(std::istream& stream, std::shared_ptr<const std::string> sourceName);

    [[nodiscard]] const TorvToken& Peek(std::size_t ahead = 0) const;
    TorvToken Next();
    [[nodiscard]] bool IsMark(std::string_view mark, std::size_t ahead = 0) const;
    [[nodiscard]] bool IsWord(std::string_view word, std::size_t ahead = 0) const;
    /// Takes the mark, or fails with "expected 'mark'".
    void Expect(std::string_view mark);
    /// Takes the mark when it is next.
    bool Accept(std::string_view mark);
    std::string ExpectIdentifier(std::string_view what);

    /// "source:line:column: message", as a `corvane::stream_error_t` positioned at the token.
    [[noreturn]] void Fail(const TorvToken& at, const std::string& message) const;
    [[nodiscard]] corvane::line_position_t PositionOf(const TorvToken& token) const;
    [[nodiscard]] const std::shared_ptr<const std::string>& SourceName() const { return sourceName_; }

private:
    void Scan(const std::string& text);

    std::vector<TorvToken> tokens_;
    std::size_t next_ = 0;
    std::shared_ptr<const std::string> sourceName_;
};

/// How a token reads in an error message.
[[nodiscard]] std::string DescribeToken(const TorvToken& token);

} // namespace lumotorvplim
