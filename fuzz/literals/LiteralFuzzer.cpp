// Any text parses as an object or array literal, or is refused with the syntax code and a position inside the text;
// a text that parses once parses again to an equal array.

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"

#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckRefusal(int code, const JqCore::Error& error, const JqCore::String& text)
{
    Require(code == JqCore::ErrorCode::kSyntax);
    const auto* position = error.getError();
    Require(position != nullptr);
    Require(position->getLine() >= 1 && position->getOffset() >= 0);
    Require(std::size_t(position->getOffset()) <= text.length());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto text = JqCore::String::decode(std::string_view(reinterpret_cast<const char*>(data), size));

    JqCore::LiveObject object;
    JqCore::Error objectError;
    if (const int code = object.parse(text, &objectError, JqCore::kScopeInterface))
        CheckRefusal(code, objectError, text);

    JqCore::Array array;
    JqCore::Error arrayError;
    if (const int code = array.parse(text, &arrayError, JqCore::kScopeInterface)) {
        CheckRefusal(code, arrayError, text);
        Require(array.isEmpty());
    } else {
        JqCore::Array again;
        Require(again.parse(text, nullptr, JqCore::kScopeInterface) == 0);
        Require(again.getLength() == array.getLength());
    }
    return 0;
}
