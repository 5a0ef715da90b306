#include "platform/jq/LiteralParser.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveObject.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace JqCore {

namespace {

bool IsIdentifierStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'$' || c >= 0x80;
}

bool IsIdentifierPart(char16_t c)
{
    return IsIdentifierStart(c) || (c >= u'0' && c <= u'9');
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

/// Thrown inside the parser only; the public operations turn it into a code.
struct ParseFailure {
    int code;
    String what;
    std::size_t at;
};

} // namespace

LiteralParser::LiteralParser(const String& text, std::uint32_t flags)
    : text_(text)
    , flags_(flags)
{
}

void LiteralParser::fail(const char* what, std::size_t at) const
{
    failWith(ErrorCode::kSyntax, String(what), at);
}

void LiteralParser::failWith(int code, String what, std::size_t at) const
{
    throw ParseFailure{code, std::move(what), at};
}

void LiteralParser::skipBlanks()
{
    while (!atEnd()) {
        const char16_t c = peek();
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v' || c == 0xA0
            || c == 0xFEFF) {
            ++at_;
        } else if (c == u'/' && text_[at_ + 1] == u'/') {
            while (!atEnd() && peek() != u'\n')
                ++at_;
        } else if (c == u'/' && text_[at_ + 1] == u'*') {
            const std::size_t start = at_;
            const std::size_t end = text_.find(String(u"*/"), at_ + 2);
            if (end == String::npos)
                fail("unterminated comment", start);
            at_ = end + 2;
        } else {
            return;
        }
    }
}

void LiteralParser::expect(char16_t c, const char* what)
{
    skipBlanks();
    if (atEnd() || peek() != c)
        fail(what, at_);
    ++at_;
}

int LiteralParser::parseObject(LiveObject& target, Error* error)
{
    error_ = error;
    try {
        skipBlanks();
        if (atEnd() || peek() != u'{')
            fail("expected '{'", at_);
        readMembers(target, 0);
        skipBlanks();
        if (!atEnd())
            fail("unexpected text after the object", at_);
        return 0;
    } catch (const ParseFailure& f) {
        const Failure failure{f.code, f.what, f.at};
        return finish(f.code, &failure, error);
    }
}

int LiteralParser::parseArray(Array& out, Error* error)
{
    error_ = error;
    try {
        skipBlanks();
        if (atEnd() || peek() != u'[')
            fail("expected '['", at_);
        Array read;
        readElements(read, 0);
        skipBlanks();
        if (!atEnd())
            fail("unexpected text after the array", at_);
        out = std::move(read);
        return 0;
    } catch (const ParseFailure& f) {
        const Failure failure{f.code, f.what, f.at};
        return finish(f.code, &failure, error);
    }
}

int LiteralParser::finish(int code, const Failure* failure, Error* error) const
{
    if (!error || !failure)
        return code;
    // Line from 1 and offset within the line from 0, counting line feeds.
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < failure->at && i < text_.length(); ++i) {
        if (text_[i] == u'\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const int offset = int(std::min(failure->at, text_.length()) - lineStart);
    if (code == ErrorCode::kSyntax || error->isEmpty() || error->getCode() != code)
        error->push(code, failure->what);
    error->setPosition(ErrorInfo(line, offset, text_));
    return code;
}

void LiteralParser::readMembers(LiveObject& target, int depth)
{
    if (depth > kMaximumDepth)
        fail("literal nested too deeply", at_);
    expect(u'{', "expected '{'");
    skipBlanks();
    if (!atEnd() && peek() == u'}') {
        ++at_;
        return;
    }
    while (true) {
        skipBlanks();
        const std::size_t memberStart = at_;
        const String key = readKey();
        expect(u':', "expected ':'");
        const Variant value = readValue(target, depth + 1);
        Error putError;
        if (const int code = target.put(key, value, &putError)) {
            if (error_)
                error_->push(putError);
            failWith(code, key, memberStart);
        }
        skipBlanks();
        if (atEnd())
            fail("expected '}'", at_);
        if (peek() == u'}') {
            ++at_;
            return;
        }
        expect(u',', "expected ',' or '}'");
        skipBlanks();
        if (!atEnd() && peek() == u'}') {
            ++at_;
            return;
        }
    }
}

void LiteralParser::readElements(Array& out, int depth)
{
    if (depth > kMaximumDepth)
        fail("literal nested too deeply", at_);
    expect(u'[', "expected '['");
    skipBlanks();
    if (!atEnd() && peek() == u']') {
        ++at_;
        return;
    }
    LiveObject maker;
    while (true) {
        out.add(readValue(maker, depth + 1));
        skipBlanks();
        if (atEnd())
            fail("expected ']'", at_);
        if (peek() == u']') {
            ++at_;
            return;
        }
        expect(u',', "expected ',' or ']'");
        skipBlanks();
        if (!atEnd() && peek() == u']') {
            ++at_;
            return;
        }
    }
}

String LiteralParser::readKey()
{
    skipBlanks();
    if (atEnd())
        fail("expected a property name", at_);
    const char16_t c = peek();
    if (c == u'"' || c == u'\'')
        return readString();
    if (IsIdentifierStart(c))
        return readIdentifier();
    if (IsDigit(c))
        return Variant::numberToString(readNumber());
    fail("expected a property name", at_);
}

Variant LiteralParser::readValue(LiveObject& maker, int depth)
{
    if (depth > kMaximumDepth)
        fail("literal nested too deeply", at_);
    skipBlanks();
    if (atEnd())
        fail("expected a value", at_);
    const char16_t c = peek();
    if (c == u'"' || c == u'\'')
        return Variant(readString());
    if (IsDigit(c) || c == u'-' || c == u'+' || c == u'.')
        return Variant(readNumber());
    if (c == u'[') {
        Array elements;
        readElements(elements, depth);
        return Variant(std::move(elements));
    }
    if (c == u'{') {
        auto object = RefPtr<LiveObject>::make();
        readMembers(*object, depth);
        return Variant(object);
    }
    if (!IsIdentifierStart(c))
        fail("expected a value", at_);

    const std::size_t start = at_;
    const String word = readIdentifier();
    if (word == String(u"true"))
        return Variant(true);
    if (word == String(u"false"))
        return Variant(false);
    if (word == String(u"null"))
        return Variant::null();
    if (word == String(u"undefined"))
        return Variant();
    if (word == String(u"NaN"))
        return Variant(std::numeric_limits<double>::quiet_NaN());
    if (word == String(u"Infinity"))
        return Variant(std::numeric_limits<double>::infinity());

    skipBlanks();
    if (atEnd() || peek() != u'{')
        fail("expected a value", start);
    RefPtr<LiveObject> made;
    Error createError;
    if (const int code = maker.createLocal(made, word, flags_, &createError); code || !made) {
        if (error_)
            error_->push(createError);
        failWith(code ? code : ErrorCode::kMissingObject, word, start);
    }
    readMembers(*made, depth);
    return Variant(made);
}

String LiteralParser::readIdentifier()
{
    const std::size_t start = at_;
    while (!atEnd() && IsIdentifierPart(peek()))
        ++at_;
    return text_.substr(start, at_ - start);
}

String LiteralParser::readString()
{
    const char16_t quote = text_[at_];
    const std::size_t start = at_++;
    std::u16string out;
    while (true) {
        if (atEnd())
            fail("unterminated string", start);
        char16_t c = text_[at_++];
        if (c == quote)
            return String(std::move(out));
        if (c == u'\n' || c == u'\r')
            fail("unterminated string", start);
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (atEnd())
            fail("unterminated string", start);
        c = text_[at_++];
        switch (c) {
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'b':
            out += u'\b';
            break;
        case u'f':
            out += u'\f';
            break;
        case u'v':
            out += u'\v';
            break;
        case u'0':
            out += u'\0';
            break;
        case u'\n':
            break; // a continued line
        case u'x':
        case u'u': {
            const int digits = c == u'x' ? 2 : 4;
            int value = 0;
            for (int i = 0; i < digits; ++i) {
                const int h = atEnd() ? -1 : HexValue(text_[at_]);
                if (h < 0)
                    fail("bad escape in string", at_);
                value = value * 16 + h;
                ++at_;
            }
            out += char16_t(value);
            break;
        }
        default:
            out += c;
        }
    }
}

double LiteralParser::readNumber()
{
    const std::size_t start = at_;
    bool negative = false;
    if (peek() == u'-' || peek() == u'+') {
        negative = peek() == u'-';
        ++at_;
        skipBlanks();
    }
    if (atEnd())
        fail("expected a number", start);
    if (IsIdentifierStart(peek())) {
        if (readIdentifier() != String(u"Infinity"))
            fail("expected a number", start);
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (peek() == u'0' && (text_[at_ + 1] == u'x' || text_[at_ + 1] == u'X')) {
        at_ += 2;
        double value = 0;
        const std::size_t digits = at_;
        while (!atEnd() && HexValue(peek()) >= 0)
            value = value * 16 + HexValue(text_[at_++]);
        if (at_ == digits)
            fail("expected a number", start);
        if (!atEnd() && IsIdentifierPart(peek()))
            fail("expected a number", start);
        return negative ? -value : value;
    }
    const std::size_t numberStart = at_;
    std::size_t digits = 0;
    while (!atEnd() && IsDigit(peek()))
        ++at_, ++digits;
    if (!atEnd() && peek() == u'.') {
        ++at_;
        while (!atEnd() && IsDigit(peek()))
            ++at_, ++digits;
    }
    if (digits == 0)
        fail("expected a number", start);
    if (!atEnd() && (peek() == u'e' || peek() == u'E')) {
        ++at_;
        if (!atEnd() && (peek() == u'+' || peek() == u'-'))
            ++at_;
        std::size_t exponentDigits = 0;
        while (!atEnd() && IsDigit(peek()))
            ++at_, ++exponentDigits;
        if (exponentDigits == 0)
            fail("expected a number", start);
    }
    if (!atEnd() && IsIdentifierPart(peek()))
        fail("expected a number", start);
    const double value = std::strtod(text_.substr(numberStart, at_ - numberStart).encode().c_str(), nullptr);
    return negative ? -value : value;
}

} // namespace JqCore
