#pragma once

#include "platform/js/Value.h"

#include <stdexcept>
#include <string>

namespace js {

/// What a script threw, read out for C++: its text, and the script and line where it was thrown when the engine
/// knows them. `what()` reads "panel.js:3: TypeError: ...", or "line 3: ..." for a script without a name. The thrown
/// value itself stays at hand, so that a native function can throw it on unchanged.
class ScriptError : public std::runtime_error {
public:
    /// Reads an exception that the engine reported.
    ScriptError(JSContextRef context, JSValueRef exception);
    /// An error made on the C++ side, thrown to scripts as a new error of the named type: `Error`, `TypeError`...
    explicit ScriptError(std::string message, std::string type = "Error");

    /// "TypeError: x is not a function", or the text of a thrown value that is not an error.
    [[nodiscard]] const std::string& Message() const { return message_; }
    [[nodiscard]] const std::string& ScriptName() const { return scriptName_; }
    /// 1 for the first line; 0 when not known.
    [[nodiscard]] int Line() const { return line_; }
    [[nodiscard]] int Column() const { return column_; }
    [[nodiscard]] const std::string& Stack() const { return stack_; }
    /// Empty for an error made on the C++ side.
    [[nodiscard]] const Value& Thrown() const { return thrown_; }
    /// True when the engine stopped the script for running past its time limit.
    [[nodiscard]] bool TimedOut() const { return timedOut_; }

    /// The value to throw to a script in this context: the original, or a new error with the message.
    [[nodiscard]] Value ToValue(JSContextRef context) const;

    [[nodiscard]] const char* what() const noexcept override { return text_.c_str(); }

private:
    friend class Context;
    void MarkTimedOut(std::string message);

    void Compose();

    std::string text_;
    std::string message_;
    std::string scriptName_;
    int line_ = 0;
    int column_ = 0;
    std::string stack_;
    std::string type_;
    std::string bareMessage_;
    Value thrown_;
    bool timedOut_ = false;
};

} // namespace js
