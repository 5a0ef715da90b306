/*
 * Builds an error either from a value that a script threw or from C++ text, and turns it back into
 * a value for scripts. Both constructors fill the parts first and then call Compose, which joins
 * them into the text of `what()`. Reading a thrown value can run script code, so the helpers above
 * the constructors swallow a second ScriptError.
 */
#include "platform/js/ScriptError.h"

#include "platform/js/Context.h"
#include "platform/js/Engine.h"

#include <cmath>

namespace js {
namespace {

/// A property of the thrown object that the engine fills in, read without letting a getter throw again.
Value ReadQuietly(const Value& thrown, std::string_view name)
{
    if (!thrown.IsObject())
        return {};
    try {
        return thrown.GetProperty(name);
    } catch (const ScriptError&) {
        return {};
    }
}

std::string TextOf(const Value& value)
{
    try {
        return value.ToString();
    } catch (const ScriptError&) {
        return "an exception that has no text";
    }
}

int LineOf(const Value& value)
{
    if (value.GetType() != Value::Type::Number)
        return 0;
    const double line = value.ToNumber();
    // The range is checked before the cast, since casting a double that int cannot hold is
    // undefined. 3.0 gives 3; NaN, -1 and 1e9 give 0.
    return std::isfinite(line) && line > 0 && line < 1e9 ? static_cast<int>(line) : 0;
}

} // namespace

ScriptError::ScriptError(JSContextRef context, JSValueRef exception)
    : runtime_error("script error")
    , thrown_(context, exception)
{
    // A stopped script leaves an exception with nothing to tell; the time limit is the story.
    if (Context* owner = Context::From(context); owner && owner->TakeTimedOut()) {
        scriptName_ = owner->Name();
        MarkTimedOut("The script ran longer than " + std::to_string(owner->ExecutionLimit().count())
                     + " ms and was stopped");
        return;
    }
    message_ = TextOf(thrown_);
    if (const Value url = ReadQuietly(thrown_, "sourceURL"); url.GetType() == Value::Type::String)
        scriptName_ = url.ToString();
    line_ = LineOf(ReadQuietly(thrown_, "line"));
    column_ = LineOf(ReadQuietly(thrown_, "column"));
    if (const Value stack = ReadQuietly(thrown_, "stack"); stack.GetType() == Value::Type::String)
        stack_ = stack.ToString();
    Compose();
}

// With "x is null" and "TypeError", `message_` becomes "TypeError: x is null" and `bareMessage_`
// stays "x is null". `message_` is declared first, so it is built before the other two move the
// parameters away.
ScriptError::ScriptError(std::string message, std::string type)
    : runtime_error("script error")
    , message_(type == "Error" ? message : type + ": " + message)
    , type_(std::move(type))
    , bareMessage_(std::move(message))
{
    Compose();
}

void ScriptError::Compose()
{
    // Starts afresh, so it can run again after MarkTimedOut changes the message.
    text_.clear();
    if (!scriptName_.empty())
        text_ += scriptName_ + ":";
    if (line_ > 0)
        text_ += (scriptName_.empty() ? "line " : "") + std::to_string(line_) + ":";
    if (!text_.empty())
        text_ += " ";
    text_ += message_;
}

void ScriptError::MarkTimedOut(std::string message)
{
    timedOut_ = true;
    message_ = std::move(message);
    Compose();
}

Value ScriptError::ToValue(JSContextRef context) const
{
    if (!thrown_.IsEmpty())
        return thrown_;
    // The bare text is used because the error made from it carries its type's name already;
    // `message_` would show the type twice.
    const Value text = Value::String(context, bareMessage_.empty() ? message_ : bareMessage_);
    try {
        const Value global(context, Engine().JSContextGetGlobalObject(context));
        // Looked up by name in the context's globals, which scripts can change. If it is no
        // function, or throws, a plain error is made below.
        const Value constructor = global.GetProperty(type_.empty() ? "Error" : type_);
        if (constructor.IsFunction())
            return constructor.Construct({&text, 1});
    } catch (const ScriptError&) {
    }
    return Value::Error(context, text.ToString());
}

} // namespace js
