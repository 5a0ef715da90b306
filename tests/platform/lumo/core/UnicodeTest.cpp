/*
 * Converts between UTF-8, UTF-16 and UTF-32, with well-formed and broken input.
 */
#include "platform/lumo/core/Unicode.h"

#include <gtest/gtest.h>

using namespace lumocore;

TEST(Unicode, ConvertsEveryLengthOfSequence)
{
    EXPECT_EQ(ToUTF16("aé€😀"), u"aé€😀");
    EXPECT_EQ(ToUTF8(u"aé€😀"), "aé€😀");
    EXPECT_EQ(ToUTF32(u"aé€😀"), U"aé€😀");
    EXPECT_EQ(ToUTF16(U"aé€😀"), u"aé€😀");
    EXPECT_TRUE(IsValidUTF8("\uFFFD"));
}

TEST(Unicode, ReplacesIllFormedInput)
{
    // In turn: a lone continuation byte, an overlong form, a cut-off sequence, an encoded
    // surrogate and a value above U+10FFFF.
    for (const char* bytes : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUTF8(bytes));
        EXPECT_EQ(ToUTF16(bytes).front(), kReplacementCharacter);
        // The "x" must survive, so a broken sequence may not swallow the character after it.
        EXPECT_EQ(ToUTF16(std::string(bytes) + "x").back(), u'x');
    }
    EXPECT_EQ(ToUTF8(std::u16string{0xD83D, u'x', 0xDE00}), "\uFFFDx\uFFFD");
}

TEST(Unicode, RoundTripsBetweenUTF8AndUTF16AndReplacesWhatIsIllFormed)
{
    EXPECT_EQ(ToUTF8(u"Gr\xFC\xDF \U0001F600"), "Gr\xC3\xBC\xC3\x9F \xF0\x9F\x98\x80");
    EXPECT_EQ(ToUTF16("Gr\xC3\xBC\xC3\x9F \xF0\x9F\x98\x80"), u"Gr\xFC\xDF \U0001F600");
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(ToUTF16("a\xFF"
                      "b"),
              u"a\xFFFD"
              u"b");
    EXPECT_EQ(ToUTF8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(ToUTF8(u""), "");
}
