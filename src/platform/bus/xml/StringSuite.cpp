/*
 * Makes string objects that keep their text as both UTF-16 and UTF-8, and publishes the functions
 * that work on them. The makers go out in one Publish call, the methods in a second under the
 * class name. Methods reach the text through StringOf, so a handle that holds no String reads as
 * empty text. Nothing here changes a string once it is made.
 */
#include "platform/bus/YLTStringSuite.h"
#include "platform/bus/core/Containers.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/xml/XmlEngine.h"
#include "platform/lumo/core/Unicode.h"

namespace bus::ylt {
namespace {

struct String {
    static constexpr const char* kClassName = "YLTString";

    std::u16string utf16;
    // Built from utf16, so it must stay declared after it: members are initialised in the order of
    // declaration.
    std::string utf8 = lumocore::ToUTF8(utf16);
};

/// No string counts as the empty one.
const String& StringOf(WOQContainer* handle)
{
    // Static, because the reference handed out must outlive the call.
    static const String empty;
    const String* string = InstanceOf<String>(handle);
    return string ? *string : empty;
}

bool AreEqual(WOQContainer* first, WOQContainer* second)
{
    return StringOf(first).utf16 == StringOf(second).utf16;
}

char16_t CharacterAt(WOQContainer* string, std::size_t index)
{
    const std::u16string& text = StringOf(string).utf16;
    // The index counts UTF-16 units, so a character outside the basic plane takes two of them.
    return index < text.size() ? text[index] : u'\0';
}

template <typename Char>
std::size_t Copy(const std::basic_string<Char>& text, std::span<Char> out)
{
    // Writes at most out.size() units and no terminator, while the result is the full length:
    // "hello" into a span of 3 writes "hel" and returns 5, which tells the caller that the text
    // was cut.
    text.copy(out.data(), out.size());
    return text.size();
}

WOQContainer* ConvertToPCDATA(WOQContainer* string)
{
    std::u16string escaped;
    // Text that is already escaped gets escaped again, as its ampersands are treated like the
    // rest.
    for (const char16_t unit : StringOf(string).utf16) {
        if (unit == u'&')
            escaped += u"&amp;";
        else if (unit == u'<')
            escaped += u"&lt;";
        else if (unit == u'>')
            escaped += u"&gt;";
        else
            escaped += unit;
    }
    return NewObject<String>(std::move(escaped));
}

} // namespace

void PublishStringSuite()
{
    Publish(YLTNewStringProcs{
        .NewUTF16 = [](const char16_t* text,
                       std::size_t size) { return NewObject<String>(std::u16string(text, size)); },
        .NewUTF8 = [](auto* text,
                      auto bytes) { return NewObject<String>(lumocore::ToUTF16(std::string_view(text, bytes))); },
        .NewFromAppend = [](auto* a, auto* b) { return NewObject<String>(StringOf(a).utf16 + StringOf(b).utf16); },
        .A_ConvertToPCDATA = ConvertToPCDATA,
    });

    // The pointers from c_str and w_str point into the string object and last no longer than it
    // does. getSize counts UTF-16 units, not the bytes that copyUTF8 needs.
    const YLTStringMethods methods{
        .operatorEquals = AreEqual,
        .operatorNotEquals = [](WOQContainer* first, WOQContainer* second) { return !AreEqual(first, second); },
        .getCharSelector = CharacterAt,
        .getSize = [](WOQContainer* string) { return StringOf(string).utf16.size(); },
        .copyUTF16 = [](WOQContainer* string, std::span<char16_t> out) { return Copy(StringOf(string).utf16, out); },
        .copyUTF8 = [](WOQContainer* string, std::span<char> out) { return Copy(StringOf(string).utf8, out); },
        .c_str = [](WOQContainer* string) { return StringOf(string).utf8.c_str(); },
        .w_str = [](WOQContainer* string) { return StringOf(string).utf16.c_str(); },
    };
    Publish(methods, String::kClassName);
}

} // namespace bus::ylt
