/*
 * Reads a whole description into memory, cuts it into tokens at once, and then serves them through
 * a cursor. All scanning happens in the constructor, so a malformed number or an unclosed text is
 * reported before any parser sees a token. Afterwards the token list no longer changes and only
 * the cursor `next_` moves. The list ends with an end token that the cursor never passes, so
 * parsers may look ahead freely. Errors from scanning and parsing alike leave through `Fail`,
 * which adds the position.
 */
#include "libs/torv_layout/TorvLexer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace lumotorvplim {
namespace {

// Longest first, so that "<==" is not read as "<" and "==".
constexpr std::array<std::string_view, 28> kMarks = {
    "<==", "==", "!=", "<=", ">=", "&&", "||", "{", "}", "(", ")", "[", "]", ",",
    ";",   ":",  "?",  "+",  "-",  "*",  "/",  "%", "!", "<", ">", ".", "@", "=",
};

/// Descriptions are small; a longer one is refused rather than read into memory without end.
constexpr std::size_t kMaxDescriptionBytes = 4 * 1024 * 1024;

// Plain ASCII ranges keep the result independent of the locale. Other bytes are accepted only
// inside texts and comments.
bool IsIdentifierStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || IsDigit(c);
}

} // namespace

std::string DescribeToken(const TorvToken& token)
{
    switch (token.kind) {
    case TorvToken::Kind::kEnd:
        return "the end of the description";
    case TorvToken::Kind::kString:
        return "text \"" + token.text + "\"";
    case TorvToken::Kind::kNumber:
        return "number " + token.text;
    case TorvToken::Kind::kIdentifier:
    case TorvToken::Kind::kPunctuation:
        break;
    }
    return "'" + token.text + "'";
}

TorvLexer::TorvLexer(std::istream& stream, std::shared_ptr<const std::string> sourceName)
    : sourceName_(std::move(sourceName))
{
    std::string text;
    char buffer[4096];
    // The last, short read sets the stream's fail state but still delivers bytes, hence the test
    // of `gcount`. A stream of 5000 bytes gives 4096, then 904, then 0, which ends the loop.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
        // Checked after each chunk, so the text overshoots the limit by at most one buffer before
        // it is refused.
        if (text.size() > kMaxDescriptionBytes)
            Fail(TorvToken{.line = 1, .column = 1}, "the description is longer than 4 MB");
    }
    Scan(text);
}

void TorvLexer::Scan(const std::string& text)
{
    int line = 1;
    int column = 1;
    std::size_t at = 0;
    // The only way to move `at`: stepping past characters directly would leave `line` and `column`
    // behind. It stops at the end of the text.
    const auto advance = [&](std::size_t count) {
        for (std::size_t k = 0; k < count && at < text.size(); ++k, ++at) {
            if (text[at] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
    };

    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            advance(1);
            continue;
        }
        if (text.compare(at, 2, "//") == 0) {
            while (at < text.size() && text[at] != '\n')
                advance(1);
            continue;
        }
        // The position is taken before anything is consumed, so errors point at the first
        // character of the token or comment.
        TorvToken token{.line = line, .column = column};
        if (text.compare(at, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", at + 2);
            if (end == std::string::npos)
                Fail(token, "a comment that is never closed");
            advance(end + 2 - at);
            continue;
        }
        if (IsIdentifierStart(c)) {
            std::size_t end = at;
            while (end < text.size() && IsIdentifierPart(text[end]))
                ++end;
            token.kind = TorvToken::Kind::kIdentifier;
            token.text = text.substr(at, end - at);
            advance(end - at);
        } else if (IsDigit(c)) {
            std::size_t end = at;
            // Takes every digit and dot and leaves the verdict to the conversion, which must use
            // up the whole run: `1.5` passes, `1.2.3` stops after `1.2` and fails. There is no
            // exponent, so `1e5` becomes the number 1 and the identifier e5.
            while (end < text.size() && (IsDigit(text[end]) || text[end] == '.'))
                ++end;
            token.kind = TorvToken::Kind::kNumber;
            token.text = text.substr(at, end - at);
            const auto [last, error] = std::from_chars(text.data() + at, text.data() + end, token.number);
            if (error != std::errc() || last != text.data() + end)
                Fail(token, "a malformed number " + token.text);
            advance(end - at);
        } else if (c == '"' || c == '\'') {
            token.kind = TorvToken::Kind::kString;
            advance(1);
            while (true) {
                if (at >= text.size() || text[at] == '\n')
                    Fail(token, "a text that is never closed");
                const char d = text[at];
                // Only the quote that opened the text closes it, so `"it's"` needs no escape.
                if (d == c) {
                    advance(1);
                    break;
                }
                if (d == '\\') {
                    if (at + 1 >= text.size())
                        Fail(token, "a text that is never closed");
                    const char escaped = text[at + 1];
                    // Apart from `\n` and `\t`, an escaped character stands for itself, which
                    // covers quotes and the backslash. An escaped line break stays in the text,
                    // which then runs on to the next line.
                    token.text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                    advance(2);
                    continue;
                }
                token.text += d;
                advance(1);
            }
        } else {
            // The first match wins, so the order of `kMarks` decides. Near the end of the text
            // `compare` sees a shorter piece, which cannot equal a longer mark.
            const auto* mark = std::find_if(kMarks.begin(), kMarks.end(),
                                            [&](std::string_view m) { return text.compare(at, m.size(), m) == 0; });
            if (mark == kMarks.end()) {
                token.kind = TorvToken::Kind::kPunctuation;
                token.text = std::string(1, c);
                Fail(token, "an unexpected character " + DescribeToken(token));
            }
            token.kind = TorvToken::Kind::kPunctuation;
            token.text = std::string(*mark);
            advance(mark->size());
        }
        tokens_.push_back(std::move(token));
    }
    // `Peek` relies on this token: it keeps the list from being empty, so `tokens_.size() - 1`
    // cannot wrap round.
    tokens_.push_back(TorvToken{.kind = TorvToken::Kind::kEnd, .line = line, .column = column});
}

const TorvToken& TorvLexer::Peek(std::size_t ahead) const
{
    return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
}

// Returns a copy, and stays on the end token however often it is called.
TorvToken TorvLexer::Next()
{
    TorvToken token = Peek();
    if (next_ + 1 < tokens_.size())
        ++next_;
    return token;
}

// The kind is compared as well as the text, so a quoted `"{"` is not taken for the mark.
bool TorvLexer::IsMark(std::string_view mark, std::size_t ahead) const
{
    const TorvToken& token = Peek(ahead);
    return token.kind == TorvToken::Kind::kPunctuation && token.text == mark;
}

bool TorvLexer::IsWord(std::string_view word, std::size_t ahead) const
{
    const TorvToken& token = Peek(ahead);
    return token.kind == TorvToken::Kind::kIdentifier && token.text == word;
}

// On failure nothing is consumed, and the error points at the token found instead.
void TorvLexer::Expect(std::string_view mark)
{
    if (!Accept(mark))
        Fail(Peek(), "expected '" + std::string(mark) + "' but found " + DescribeToken(Peek()));
}

bool TorvLexer::Accept(std::string_view mark)
{
    if (!IsMark(mark))
        return false;
    Next();
    return true;
}

std::string TorvLexer::ExpectIdentifier(std::string_view what)
{
    if (Peek().kind != TorvToken::Kind::kIdentifier)
        Fail(Peek(), "expected " + std::string(what) + " but found " + DescribeToken(Peek()));
    return Next().text;
}

corvane::line_position_t TorvLexer::PositionOf(const TorvToken& token) const
{
    return {.line = token.line, .column = token.column, .source_name = sourceName_};
}

// Reads only the line and column of `at`, so callers may pass a token made up just to carry a
// position. Without a source name the message starts with the colon.
void TorvLexer::Fail(const TorvToken& at, const std::string& message) const
{
    const std::string source = sourceName_ ? *sourceName_ : std::string();
    throw corvane::stream_error_t(
        source + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + message, PositionOf(at));
}

} // namespace lumotorvplim
