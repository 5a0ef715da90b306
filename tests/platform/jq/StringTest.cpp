/*
 * Checks String for formatting, searching, case, localizing and encoding, then the message texts
 * and entries of Error, and the key matching of HashTable. Defined error texts are shared by the
 * process, so the test that defines one undefines it again. String literals with umlauts show that
 * case and encoding work beyond ASCII.
 */
#include "platform/jq/String.h"
#include "platform/jq/Error.h"
#include "platform/jq/HashTable.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using JqCore::Error;
using JqCore::String;

TEST(StringTest, PrintsLikePrintfWithSixteenBitTexts)
{
    const String name(u"Größe");
    EXPECT_EQ(String::print("%ls:%ls", name, String(u"x")), String(u"Größe:x"));
    EXPECT_EQ(String::print("*:%ls", u"button"), String(u"*:button"));
    EXPECT_EQ(String::print("%d[%d]: %.6f %ls\n", 3, 7, 1.5, String(u"Created")), String(u"3[7]: 1.500000 Created\n"));
    EXPECT_EQ(String::print("%lx", 0x6C6F636Eu), String(u"6c6f636e"));
    // 2.25 is exact in binary, so the tie goes to the even digit and prints 2.2. The %c takes a
    // UTF-16 code, here 0x263A.
    EXPECT_EQ(String::print("%04X|%-4s|%5.1f|%%|%c", 10u, "ab", 2.25, 0x263A), String(u"000A|ab  |  2.2|%|☺"));
    EXPECT_EQ(String::print("%.3ls", String(u"abcdef")), String(u"abc"));
    // A format with more conversions than arguments prints nothing for the missing ones.
    EXPECT_EQ(String::print("%d and %ls", 1), String(u"1 and "));
    EXPECT_EQ(String::print("trailing %"), String(u"trailing "));
}

TEST(StringTest, SearchesCutsAndComparesText)
{
    const String text(u"  Fish && Chips \t");
    EXPECT_EQ(text.strip(), String(u"Fish && Chips"));
    EXPECT_EQ(text.find(String(u"&&")), 7u);
    EXPECT_EQ(text.substr(2, 4), String(u"Fish"));
    // A start past the end gives an empty text, where std::string would throw.
    EXPECT_EQ(text.substr(99), String());
    // Empty pieces are kept, so the two commas in a row give an empty third part.
    const auto parts = String(u"a,b,,c").split(u",");
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[2], String());
    EXPECT_EQ(parts[3], String(u"c"));
    EXPECT_EQ(String(u"Ärger").toUpper(), String(u"ÄRGER"));
    EXPECT_EQ(String(u"ÄRGER").toLower(), String(u"ärger"));

    EXPECT_EQ(String(u"OK").ucmp(String(u"ok")), 0);
    EXPECT_NE(String(u"OK").cmp(String(u"ok")), 0);
    EXPECT_LT(String(u"abc").ucmp(String(u"ABD")), 0);
    // Compares the first 7 characters, ignoring case, and the blank is the seventh. "Befor" ends
    // after 5, and a text that is too short does not match.
    EXPECT_EQ(String(u"Before the item").nucmp(String(u"before "), 7), 0);
    EXPECT_NE(String(u"Befor").nucmp(String(u"before "), 7), 0);
}

TEST(StringTest, LocalizesResourceTextsAndEncodes)
{
    EXPECT_EQ(String(u"$$$/Dialog/OK=OK").localize(), String(u"OK"));
    EXPECT_EQ(String(u"plain").localize(), String(u"plain"));
    // The literal is cut in two because a hex escape takes in all hex digits that follow, and "e"
    // is one of them.
    EXPECT_EQ(String(u"Größe €").encode(), std::string("Gr\xC3\xB6\xC3\x9F"
                                                       "e \xE2\x82\xAC"));
    // The euro sign has no place in Latin-1 and becomes a question mark.
    EXPECT_EQ(String(u"Größe €").encode(String::Encoding::kLatin1), std::string("Gr\xF6\xDF"
                                                                                "e ?"));
    EXPECT_EQ(String::decode("\xF6", String::Encoding::kLatin1), String(u"ö"));
}

TEST(ErrorTest, FillsPercentOneWithTheArgument)
{
    Error::defineError(516, u"Cannot change registration of existing type '%1'");
    EXPECT_EQ(Error(516, u"button").getFullText(), String(u"Cannot change registration of existing type 'button'"));
    Error::undefineError(516);
    EXPECT_EQ(Error(516).getFullText(), String(u"Error 516"));

    // A core text without its argument loses the placeholder and the blank before it.
    EXPECT_EQ(Error(19).getFullText(), String(u"Bad argument"));
    EXPECT_EQ(Error(19, u"abc").getFullText(), String(u"Bad argument abc"));
    Error::defineError(19, u"Redefined %1!");
    EXPECT_EQ(Error(19, u"x").getFullText(), String(u"Redefined x!"));
    // Takes away the redefinition, and the built-in text of 19 shows again. For 516, which has no
    // built-in text, the number is printed instead.
    Error::undefineError(19);
    EXPECT_EQ(Error::getErrorDefinition(19), String(u"Bad argument %1"));
}

TEST(ErrorTest, KeepsEntriesNewestLast)
{
    Error error(8, u"expected ':'");
    EXPECT_EQ(error.getError(), nullptr);
    error.setPosition(JqCore::ErrorInfo(2, 5, u"{a 1}"));
    // The newest entry decides the code, while the position set before the push can still be read.
    error.push(19, u": Invalid resource format");
    EXPECT_EQ(error.getCode(), 19);
    ASSERT_NE(error.getError(), nullptr);
    EXPECT_EQ(error.getError()->getLine(), 2);
    Error copy;
    copy.push(error);
    EXPECT_EQ(copy.getEntries().size(), 2u);
    // Source and target are the same list here, so the entries must be copied without reading a
    // list that grows meanwhile: 2 become 4.
    copy.push(copy);
    EXPECT_EQ(copy.getEntries().size(), 4u);
}

TEST(HashTableTest, MatchesKeysExactlyOrIgnoringCase)
{
    JqCore::HashTable<int> table;
    table.put(u"dialog:Button", 1);
    EXPECT_EQ(table.get(u"dialog:button"), nullptr);
    ASSERT_NE(table.get(u"DIALOG:button", true), nullptr);
    // Finds the entry whatever its case, replaces the value and keeps the key as first written.
    table.put(u"DIALOG:BUTTON", 2, true);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(*table.get(u"dialog:Button"), 2);
    table.put(u"DIALOG:BUTTON", 3);
    EXPECT_EQ(table.size(), 2u);
    // Two keys now match when case is ignored. The one put first is taken, and the value 3
    // remains.
    EXPECT_EQ(table.take(u"dialog:button", true), 2);
    EXPECT_EQ(*table.get(u"dialog:button", true), 3);
    EXPECT_FALSE(table.remove(u"nothing", true));
}

} // namespace
