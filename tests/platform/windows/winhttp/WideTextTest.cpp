#include "platform/windows/winhttp/WideText.h"

#include <gtest/gtest.h>

namespace winhttp {
namespace {

TEST(WideText, WidensUtf8AndFallsBackToLatin1)
{
    EXPECT_EQ(widen("a\xC3\xBC\xF0\x9F\x98\x80"), u"a\u00FC\U0001F600");
    // A header value from a server that is not UTF-8 keeps every byte as one character.
    EXPECT_EQ(widen("caf\xE9"), u"caf\u00E9");
    EXPECT_EQ(widen("\xED\xA0\x80"), u"\u00ED\u00A0\u0080");
}

TEST(WideText, NarrowsWithUnpairedSurrogatesReplaced)
{
    EXPECT_EQ(narrow(u"a\u00FC\U0001F600"), "a\xC3\xBC\xF0\x9F\x98\x80");
    EXPECT_EQ(narrow(std::u16string{u'x', char16_t{0xD800}, u'y'}), "x\xEF\xBF\xBDy");
    EXPECT_EQ(narrow(std::u16string(1, char16_t{0xDC00})), "\xEF\xBF\xBD");
}

} // namespace
} // namespace winhttp
