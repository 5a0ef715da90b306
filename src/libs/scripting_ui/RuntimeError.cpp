#include "libs/scripting_ui/RuntimeError.h"

#include "platform/jq/Variant.h"

namespace Velt {

RuntimeError::RuntimeError(int code)
    : JqCore::Error(code)
{
}

RuntimeError::RuntimeError(int code, const JqCore::Variant& argument)
    : JqCore::Error(code, argument.getString())
{
}

RuntimeError::RuntimeError(int code, const JqCore::String& argument)
    : JqCore::Error(code, argument)
{
}

RuntimeError::RuntimeError(const JqCore::Error& error)
{
    push(error);
}

const char* RuntimeError::what() const noexcept
{
    what_ = getFullText().encode();
    return what_.c_str();
}

int RuntimeError::report(JqCore::Error* error) const
{
    if (error)
        error->push(*this);
    return getCode();
}

int RuntimeError::report(JqCore::Error* error, std::uint32_t id) const
{
    if (error)
        for (Entry entry : getEntries()) {
            entry.id = id;
            error->push(std::move(entry));
        }
    return getCode();
}

} // namespace Velt
