#pragma once

#include "platform/jq/String.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace JqCore {

/// Error codes of the scripting core. The texts are defined in Error.cpp; "%1" stands for an entry's argument.
namespace ErrorCode {
inline constexpr int kNone = 0;
inline constexpr int kGeneral = 1;       ///< the argument is the whole text
inline constexpr int kNotHandled = 2;    ///< member not handled, or a value of the wrong kind
inline constexpr int kInvalidObject = 3; ///< the object was invalidated
inline constexpr int kNoScriptHandler = 7;
inline constexpr int kSyntax = 8; ///< a literal or a script does not parse
inline constexpr int kBadArgument = 19;
inline constexpr int kMissingArgument = 20;
inline constexpr int kNotObjectOrNull = 21;
inline constexpr int kCannotClone = 22;
inline constexpr int kNoSuchMethod = 24;
inline constexpr int kNotSupported = 32;
inline constexpr int kTimeout = 33; ///< a script ran past its time limit
inline constexpr int kOutOfRange = 41;
inline constexpr int kReadOnly = 46;
inline constexpr int kObjectExpected = 47;
inline constexpr int kNoSuchFile = 48;
inline constexpr int kIOError = 49;
inline constexpr int kProtected = 53;
inline constexpr int kOutOfMemory = -28;
inline constexpr int kInternal = -29;
inline constexpr int kMissingObject = -33;
inline constexpr int kRefused = -36;
} // namespace ErrorCode

/// Where in a text an error was found: a 1-based line, a 0-based character offset within it, and the text.
class ErrorInfo {
public:
    ErrorInfo(int line, int offset, String source)
        : line_(line)
        , offset_(offset)
        , source_(std::move(source))
    {
    }
    [[nodiscard]] int getLine() const { return line_; }
    [[nodiscard]] int getOffset() const { return offset_; }
    [[nodiscard]] const String& getSource() const { return source_; }

private:
    int line_;
    int offset_;
    String source_;
};

/// A stack of error entries: each a code with an optional argument, the member id it concerns, and optionally the
/// position where it arose. The newest entry is the error's code and text.
class Error {
public:
    struct Entry {
        int code = 0;
        std::optional<String> argument;
        std::uint32_t id = 0;
        std::optional<ErrorInfo> position;
        /// The entry's whole text when it came ready-made, as from a script engine; else the code's text is used.
        std::optional<String> text;
    };

    Error() = default;
    explicit Error(int code) { push(code); }
    Error(int code, String argument) { push(code, std::move(argument)); }

    void push(int code) { entries_.push_back({code, std::nullopt, 0, std::nullopt}); }
    void push(int code, String argument) { entries_.push_back({code, std::move(argument), 0, std::nullopt}); }
    void push(Entry entry) { entries_.push_back(std::move(entry)); }
    /// Copies every entry of `other` onto this one.
    void push(const Error& other);
    /// Adds the position to the newest entry.
    void setPosition(ErrorInfo position);
    void clear() { entries_.clear(); }

    [[nodiscard]] bool isEmpty() const { return entries_.empty(); }
    [[nodiscard]] int getCode() const { return entries_.empty() ? 0 : entries_.back().code; }
    [[nodiscard]] const std::vector<Entry>& getEntries() const { return entries_; }
    /// The position of the newest entry that has one, or null.
    [[nodiscard]] const ErrorInfo* getError() const;
    /// The newest entry's text with its argument in place of "%1".
    [[nodiscard]] String getFullText() const;

    /// Defines or replaces the text of a code. A definition of the code's own owner lasts until undefineError.
    static void defineError(int code, const String& text);
    /// Forgets a text defined with defineError; the core's own text, if the code has one, comes back.
    static void undefineError(int code);
    /// The text of a code, "%1" still in it; an unknown code gives "Error %1" with the code as the number.
    [[nodiscard]] static String getErrorDefinition(int code);
    /// A code's text with `argument` in place of "%1"; without an argument the "%1" and the blank before it go.
    [[nodiscard]] static String format(int code, const std::optional<String>& argument);

private:
    std::vector<Entry> entries_;
};

} // namespace JqCore
