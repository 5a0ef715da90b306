#pragma once

#include "platform/jq/String.h"

#include <cstdint>

namespace JqCore {

class Array;
class Error;
class LiveObject;
class Variant;

/// Reads the core's object and array literals:
///
///     value   := string | number | true | false | null | undefined | NaN | Infinity | array | object | instance
///     object  := "{" [member ("," member)* [","]] "}"        member := key ":" value
///     key     := identifier | string | number
///     array   := "[" [value ("," value)* [","]] "]"
///     instance:= ClassName object                           (made by createLocal, then filled by the object)
///
/// Strings take single or double quotes with the usual escapes; numbers may be signed, decimal or 0x hexadecimal;
/// // and /* */ comments count as blanks. A plain object becomes a new plain live object. Nothing may follow the
/// literal. A text that does not parse answers 8 (syntax) with the line (from 1), the character offset within it
/// (from 0) and the whole text as the error's position; a put that fails during the parse answers its own code,
/// with the position where the property began.
class LiteralParser {
public:
    /// Deeper literals than this are refused rather than read.
    static constexpr int kMaximumDepth = 200;

    LiteralParser(const String& text, std::uint32_t flags);

    /// Fills `target` from an object literal.
    int parseObject(LiveObject& target, Error* error);
    /// Reads an array literal into `out`, which is left alone on failure.
    int parseArray(Array& out, Error* error);

private:
    struct Failure {
        int code;
        String what;
        std::size_t at;
    };

    void skipBlanks();
    [[nodiscard]] bool atEnd() const { return at_ >= text_.length(); }
    [[nodiscard]] char16_t peek() const { return text_[at_]; }
    void expect(char16_t c, const char* what);
    [[noreturn]] void fail(const char* what, std::size_t at) const;
    [[noreturn]] void failWith(int code, String what, std::size_t at) const;

    void readMembers(LiveObject& target, int depth);
    void readElements(Array& out, int depth);
    Variant readValue(LiveObject& maker, int depth);
    String readKey();
    String readString();
    String readIdentifier();
    double readNumber();
    int finish(int code, const Failure* failure, Error* error) const;

    String text_;
    std::uint32_t flags_;
    std::size_t at_ = 0;
    Error* error_ = nullptr;
};

} // namespace JqCore
