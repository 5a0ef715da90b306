/*
 * Manages one reference to an engine string: copying retains it, moving passes it on and the
 * destructor releases it. A moved-from object holds null and reads as empty text.
 */
#include "platform/js/String.h"

#include "platform/js/Engine.h"
#include "platform/lumo/core/Unicode.h"

#include <utility>

namespace js {

String::String(std::string_view utf8)
    : String(std::u16string_view(lumocore::ToUTF16(utf8)))
{
}

String::String(std::u16string_view utf16)
    : string_(Engine().JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(utf16.data()), utf16.size()))
{
}

String String::Adopt(JSStringRef string)
{
    String adopted;
    adopted.string_ = string;
    return adopted;
}

String::String(const String& other)
    : string_(other.string_ ? Engine().JSStringRetain(other.string_) : nullptr)
{
}

String& String::operator=(const String& other)
{
    // The temporary copy takes its own reference, and the move assignment swaps it in; the old
    // string is released with the temporary.
    if (this != &other)
        *this = String(other);
    return *this;
}

String::String(String&& other) noexcept
    : string_(std::exchange(other.string_, nullptr))
{
}

String& String::operator=(String&& other) noexcept
{
    // The old string is not released here but when `other` is destroyed.
    std::swap(string_, other.string_);
    return *this;
}

String::~String()
{
    if (string_)
        Engine().JSStringRelease(string_);
}

std::u16string_view String::Utf16() const
{
    if (!string_)
        return {};
    const auto& engine = Engine();
    // The view borrows the engine's characters, so it must not outlive this object's reference.
    return {reinterpret_cast<const char16_t*>(engine.JSStringGetCharactersPtr(string_)),
            engine.JSStringGetLength(string_)};
}

std::string String::Utf8() const
{
    return lumocore::ToUTF8(Utf16());
}

} // namespace js
