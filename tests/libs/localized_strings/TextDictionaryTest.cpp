/*
 * Builds dictionary files as byte strings, loads them into a Dictionary, and checks what can be
 * read back by key. Text encodes a literal as one of three encodings, while Version2 makes a file
 * of the other kind, which switches the dictionary to block mode for whatever is loaded after it.
 * Entries pile up over successive loads, so tests that compare inputs start each one with a fresh
 * Dictionary. The last two tests need no dictionary and call UnescapeLocalizedText directly.
 */
#include "DictionaryFiles.h"

#include "libs/localized_strings/Dictionary.h"
#include "libs/localized_strings/UnescapeLocalizedText.h"

#include <gtest/gtest.h>

namespace {

using namespace dictionary_files;
using hollin_private::Dictionary;

// The files carry the same two entries, so one set of expectations serves them all. The accented
// letter is there because plain ASCII would not show a wrong decoding as clearly.
TEST(TextDictionary, ReadsEachEncodingAndLineEnd)
{
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"UTF-16 little-endian", Text(u"\"$$$/Dlg/OK=OK\"\n\"$$$/Dlg/No=Non\u00E9\"", TextEncoding::kUTF16LE)},
        {"UTF-16 big-endian", Text(u"\"$$$/Dlg/OK=OK\"\r\n\"$$$/Dlg/No=Non\u00E9\"", TextEncoding::kUTF16BE)},
        {"UTF-16 with U+2028", Text(u"\"$$$/Dlg/OK=OK\"\u2028\"$$$/Dlg/No=Non\u00E9\"", TextEncoding::kUTF16LE)},
        {"UTF-8 with CR LF", Text(u"\"$$$/Dlg/OK=OK\"\r\n\"$$$/Dlg/No=Non\u00E9\"\r\n", TextEncoding::kUTF8)},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF" + Text(u"\"$$$/Dlg/OK=OK\"\n\"$$$/Dlg/No=Non\u00E9\"", TextEncoding::kUTF8)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // A new dictionary for each file, or entries left by the file before it would satisfy the
        // lookups.
        Dictionary dictionary;
        Load(dictionary, file.bytes);
        EXPECT_EQ(TextOf(dictionary, "/Dlg/OK"), u"OK");
        EXPECT_EQ(TextOf(dictionary, "/Dlg/No"), u"Non\u00E9");
        // Exactly two also shows that CR LF counts as one line end and that the line end closing a
        // file adds no empty entry.
        EXPECT_EQ(dictionary.EntryCount(), 2u);
        EXPECT_TRUE(dictionary.IsValid());
    }
}

// Without quotes the key begins at the first character of the line, so a mark left in place would
// become part of the key and the lookup of /Dlg/Plain would fail.
TEST(TextDictionary, DropsTheByteOrderMarkBeforeAnUnquotedFirstLine)
{
    for (const auto encoding : {TextEncoding::kUTF8, TextEncoding::kUTF16LE, TextEncoding::kUTF16BE}) {
        Dictionary dictionary;
        std::string bytes = Text(u"/Dlg/Plain=Yes\n\uFEFF\n/Dlg/Next=Too", encoding);
        if (encoding == TextEncoding::kUTF8)
            bytes = "\xEF\xBB\xBF" + bytes;
        Load(dictionary, bytes);
        EXPECT_EQ(TextOf(dictionary, "/Dlg/Plain"), u"Yes");
        EXPECT_EQ(TextOf(dictionary, "/Dlg/Next"), u"Too");
        EXPECT_EQ(dictionary.EntryCount(), 2u) << "a line of a lone mark adds nothing";
    }
}

// A line without an equals sign is a key with empty text, and that includes one starting with a
// hash, as there is no comment syntax. An escaped quote does not end the text, words after the
// closing quote are dropped, and a missing closing quote lets the text run to the line end. The
// line with a single dollar is skipped, yet later lines are still read.
TEST(TextDictionary, ReadsLinesAsTheyStand)
{
    Dictionary dictionary;
    Load(dictionary, Text(u"# a note\n"
                          u"\"$$$/Quoted=Say \\\"hi\\\"\" trailing words\n"
                          u"\"$$$/Open=runs to the end\n"
                          u"\"$x=1\"\n"
                          u"\"/NoDollars=kept\"\n"
                          u"\"$$$/Empty\"\n"
                          u"\"$$$/After=still read\"",
                          TextEncoding::kUTF8));
    EXPECT_TRUE(dictionary.HasKey("# a note"));
    EXPECT_EQ(TextOf(dictionary, "# a note"), u"");
    EXPECT_EQ(TextOf(dictionary, "/Quoted"), u"Say \"hi\"");
    EXPECT_EQ(TextOf(dictionary, "/Open"), u"runs to the end");
    EXPECT_EQ(TextOf(dictionary, "/NoDollars"), u"kept");
    EXPECT_EQ(TextOf(dictionary, "/Empty"), u"");
    EXPECT_EQ(TextOf(dictionary, "/After"), u"still read");
    EXPECT_FALSE(dictionary.HasKey("x")) << "a single dollar makes no key";
    EXPECT_FALSE(dictionary.IsValid()) << "and marks the dictionary";
}

// The byte C3 opens a two-byte sequence, but 28 cannot continue one. Entries before the bad line
// stay, while the line itself and everything after it are lost.
TEST(TextDictionary, StopsAtALineThatIsNotUTF8)
{
    Dictionary dictionary;
    Load(dictionary, "\"$$$/A=1\"\n\"$$$/B=\xC3\x28\"\n\"$$$/C=3\"\n");
    EXPECT_EQ(TextOf(dictionary, "/A"), u"1");
    EXPECT_FALSE(dictionary.HasKey("/B"));
    EXPECT_FALSE(dictionary.HasKey("/C"));
}

// U+0141 is cut to its low byte 41, the letter A, so the entry is found under "/A".
TEST(TextDictionary, KeepsTheLowBytesOfKeyCharacters)
{
    Dictionary dictionary;
    Load(dictionary, Text(u"\"$$$/\u0141=L\"", TextEncoding::kUTF16LE));
    EXPECT_EQ(TextOf(dictionary, "/\x41"), u"L");
}

TEST(TextDictionary, LaterFilesWinInBothModes)
{
    for (const bool blockMode : {false, true}) {
        SCOPED_TRACE(blockMode ? "block mode" : "hash mode");
        Dictionary dictionary;
        // The version 2 file has to come first, since it is what puts the dictionary into block
        // mode.
        if (blockMode)
            Load(dictionary, Version2({{"/Other", u"x"}}));
        Load(dictionary, Text(u"\"$$$/Key=first\"\n\"$$$/Kept=one\"", TextEncoding::kUTF8));
        Load(dictionary, Text(u"\"$$$/Key=second\"", TextEncoding::kUTF16LE));
        EXPECT_EQ(TextOf(dictionary, "/Key"), u"second");
        EXPECT_EQ(TextOf(dictionary, "/Kept"), u"one");
        // Block mode has /Other in addition to /Key and /Kept. The second /Key replaces the first
        // and is not counted again.
        EXPECT_EQ(dictionary.EntryCount(), blockMode ? 3u : 2u);
    }
}

// The 150 added lines fill one block of 100 and half of another, and the version 2 file has its
// own block, which makes three. The entries are 150 + 1 = 151.
TEST(TextDictionary, FillsBlocksOfAHundredAfterAVersion2File)
{
    Dictionary dictionary;
    Load(dictionary, Version2({{"/FromFile", u"file"}}));
    std::u16string lines;
    for (int i = 0; i < 150; ++i) {
        const auto number = std::to_string(i);
        lines += u"\"$$$/Added/" + std::u16string(number.begin(), number.end()) + u"=v\"\n";
    }
    Load(dictionary, Text(lines, TextEncoding::kUTF8));
    EXPECT_TRUE(dictionary.IsBlockMode());
    EXPECT_EQ(dictionary.EntryCount(), 151u);
    EXPECT_EQ(dictionary.Store().BlockCount(), 3u) << "the file's block, then two open ones";
    EXPECT_EQ(TextOf(dictionary, "/Added/149"), u"v");
    EXPECT_EQ(TextOf(dictionary, "/FromFile"), u"file");
}

// Unknown escapes and names stay as written, as do an unclosed brace and a caret at the end. Names
// are case-sensitive, and a code point takes four hex digits, so five leave the text alone. Text
// before the first platform name is the fallback, used when no mswindows section exists. A comment
// ends the text only where it stands in a part that is used: the one in the ios section of the
// last case does not stop C from being found.
TEST(UnescapeLocalizedText, ExpandsEscapes)
{
    const struct {
        std::u16string_view text;
        std::u16string_view expected;
    } cases[] = {
        {u"Say ^[hi^]", u"Say \u201Chi\u201D"},
        {u"^^ ^x \\q \\\\ ^", u"^ ^x \\q \\ ^"},
        {u"^Q^{^}^C^R^T^D^B^#^!^I^S^n^r", u"\"\u2018\u2019\u00A9\u00AE\u2122\u00B0\u2022\u2318\u00AC\u2206\u2211\n\r"},
        {u"\\\"\\n\\r\\t\\b", u"\"\n\r\t\b"},
        {u"#{copy} 2#{endl}x", u"\u00A9 2\r\nx"},
        {u"#{U+263A}#{263a}#{u263A}", u"\u263A\u263A\u263A"},
        {u"#{U+12345}", u"#{U+12345}"},
        {u"a#{comment}b", u"a"},
        {u"#{tab}#{cr}#{lf}#{nbsp}#{yuml}#{euro}#{OElig}", u"\t\r\n\u00A0\u00FF\u20AC\u0152"},
        {u"#{Copy} #{alpha} #{} #{x", u"#{Copy} #{alpha} #{} #{x"},
        {u"#{copyright}", u"#{copyright}"},
        {u"A#{macos}B", u"A"},
        {u"A#{macos}B#{mswindows}C", u"C"},
        {u"A#{mswindows}B#{macos}C", u"B"},
        {u"Mac#{mswindows}Win#{macos}Mac2", u"Win"},
        {u"A#{ios}#{comment}#{endl}#{copy}B#{android}#{mswindows}C#{comment}D", u"C"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(hollin_private::UnescapeLocalizedText(text), expected) << std::string(text.begin(), text.end());
}

TEST(UnescapeLocalizedText, WritesTheYearOfTheBuild)
{
    const std::u16string year = hollin_private::UnescapeLocalizedText(u"#{copyyear}");
    ASSERT_EQ(year.size(), 4u);
    // Strings compare character by character, which matches the order of the numbers only for
    // equal lengths, hence the size check before it. A lower bound keeps the test valid as years
    // pass.
    EXPECT_GE(year, u"2024");
}

} // namespace
