/*
 * Keeps a growing list of error entries, the last of which decides the code and the text, and
 * turns codes into readable text. getFullText hands the newest entry to format, which asks
 * getErrorDefinition for the wording: texts defined at run time win over the core's table, and a
 * numbered fallback comes last. The defined texts are shared by the whole process behind one
 * mutex, while the entries of an Error have no lock.
 */
#include "platform/jq/Error.h"

#include <map>
#include <mutex>

namespace JqCore {

namespace {

// Built on the first call and constant from then on, so lookups need no lock.
const std::map<int, const char*>& CoreTexts()
{
    static const std::map<int, const char*> texts{
        {ErrorCode::kGeneral, "%1"},
        {ErrorCode::kNotHandled, "Property or method not handled %1"},
        {ErrorCode::kInvalidObject, "Object is invalid %1"},
        {ErrorCode::kNoScriptHandler, "No handler for script objects: %1"},
        {ErrorCode::kSyntax, "Syntax error %1"},
        {ErrorCode::kBadArgument, "Bad argument %1"},
        {ErrorCode::kMissingArgument, "Argument required %1"},
        {ErrorCode::kNotObjectOrNull, "Object or null expected %1"},
        {ErrorCode::kCannotClone, "Object cannot be copied %1"},
        {ErrorCode::kNoSuchMethod, "Function not found %1"},
        {ErrorCode::kNotSupported, "Not supported by this object %1"},
        {ErrorCode::kTimeout, "Script ran longer than allowed %1"},
        {ErrorCode::kOutOfRange, "Value out of range %1"},
        {ErrorCode::kReadOnly, "Property is read-only %1"},
        {ErrorCode::kObjectExpected, "Object expected %1"},
        {ErrorCode::kNoSuchFile, "File or folder does not exist %1"},
        {ErrorCode::kIOError, "File could not be read or written %1"},
        {ErrorCode::kProtected, "File or folder is protected %1"},
        {ErrorCode::kOutOfMemory, "Out of memory %1"},
        {ErrorCode::kInternal, "Internal error %1"},
        {ErrorCode::kMissingObject, "Internal object missing %1"},
        {ErrorCode::kRefused, "Not supported by the platform %1"},
    };
    return texts;
}

struct Definitions {
    std::mutex mutex;
    std::map<int, String> texts;
};

Definitions& Defined()
{
    static Definitions definitions;
    return definitions;
}

} // namespace

void Error::push(const Error& other)
{
    // A vector may not insert a range of its own elements, since growing can move them while they
    // are read. Pushing an error onto itself therefore goes through a copy: two entries become
    // four.
    if (&other == this) {
        const auto copy = other.entries_;
        entries_.insert(entries_.end(), copy.begin(), copy.end());
        return;
    }
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

void Error::setPosition(ErrorInfo position)
{
    // A position needs an entry to sit on, so an empty error gains a syntax entry here and its
    // code turns from 0 to 8.
    if (entries_.empty())
        push(ErrorCode::kSyntax);
    entries_.back().position = std::move(position);
}

const ErrorInfo* Error::getError() const
{
    // The pointer handed out leads into the entries, so it holds only until they are next changed.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->position)
            return &*it->position;
    return nullptr;
}

String Error::getFullText() const
{
    if (entries_.empty())
        return {};
    const Entry& newest = entries_.back();
    return newest.text ? *newest.text : format(newest.code, newest.argument);
}

void Error::defineError(int code, const String& text)
{
    auto& d = Defined();
    const std::lock_guard lock(d.mutex);
    d.texts[code] = text;
}

void Error::undefineError(int code)
{
    auto& d = Defined();
    const std::lock_guard lock(d.mutex);
    d.texts.erase(code);
}

String Error::getErrorDefinition(int code)
{
    {
        // The lock covers just this lookup. The text is returned by value, so a later
        // undefineError on another thread cannot take it from the caller.
        auto& d = Defined();
        const std::lock_guard lock(d.mutex);
        if (const auto it = d.texts.find(code); it != d.texts.end())
            return it->second;
    }
    if (const auto it = CoreTexts().find(code); it != CoreTexts().end())
        return String(it->second);
    return String::print("Error %d", code);
}

String Error::format(int code, const std::optional<String>& argument)
{
    const String definition = getErrorDefinition(code);
    const std::size_t at = definition.find(String(u"%1"));
    // A text without the placeholder drops the argument: the fallback for an unknown code 99 stays
    // "Error 99" whatever was passed. Only the first placeholder is replaced.
    if (at == String::npos)
        return definition;
    if (argument)
        return definition.substr(0, at) + *argument + definition.substr(at + 2);
    // Without an argument the placeholder goes with the blank before it.
    std::size_t cut = at;
    // The check for zero matters for code 1, whose text is the placeholder alone: nothing precedes
    // it, and the result is empty.
    if (cut > 0 && definition[cut - 1] == u' ')
        --cut;
    return definition.substr(0, cut) + definition.substr(at + 2);
}

} // namespace JqCore
