#include "host/scripting/ScriptMembers.h"

#include "hostlib/base/ZqString.h"

namespace script_members {

int Refuse(JqCore::Error* error, const JqCore::String& message)
{
    if (error)
        error->push(JqCore::ErrorCode::kGeneral, message);
    return JqCore::ErrorCode::kGeneral;
}

int Refuse(JqCore::Error* error, int code, const char* member)
{
    if (error)
        error->push(code, JqCore::String(member));
    return code;
}

JqCore::String ToScript(const ZqString& text)
{
    return JqCore::String(std::u16string(text.GetWideString()));
}

ZqString FromScript(const JqCore::String& text)
{
    return ZqString::Literal(std::u16string_view(text.view()));
}

} // namespace script_members
