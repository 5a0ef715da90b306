/*
 * Checks the conversions between bytes and UTF-16, their error codes and the code page queries.
 * Two helpers wrap the usual pair of calls, one that asks for the size and one that fills a buffer
 * of that size, so the table of round trips and the replacement tests can compare whole strings.
 * The tests of terminators, short buffers and refused arguments call the functions directly,
 * because there the returned count and the last error matter.
 */
#include "platform/windows/codepages/CodePages.h"
#include "platform/windows/core/LastError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string ToWide(UINT codePage, std::string_view bytes, DWORD flags = 0)
{
    const auto length = static_cast<int>(bytes.size());
    // A null buffer of size 0 asks for the length needed. The length of the input is passed
    // explicitly, so the result counts no terminator and embedded nulls survive.
    const auto size = MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
    std::u16string wide(size, u'\0');
    if (size > 0) {
        EXPECT_EQ(MultiByteToWideChar(codePage, flags, bytes.data(), length, wide.data(), size), size);
    }
    return wide;
}

std::string ToBytes(UINT codePage, std::u16string_view wide, DWORD flags = 0)
{
    const auto length = static_cast<int>(wide.size());
    const auto size = WideCharToMultiByte(codePage, flags, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    // A size of 0 means failure or empty input, and the helper then returns an empty string.
    // Otherwise the second call must write exactly as much as the first one announced.
    if (size > 0) {
        EXPECT_EQ(WideCharToMultiByte(codePage, flags, wide.data(), length, bytes.data(), size, nullptr, nullptr),
                  size);
    }
    return bytes;
}

} // namespace

TEST(CodePages, RoundTrips)
{
    struct Case {
        UINT codePage;
        std::string bytes;
        std::u16string wide;
    };
    // A hex escape swallows every hex digit that follows it, so an "e" after one is written as
    // \x65 or put in a separate literal. The last case gives its length of 3, as its null would
    // otherwise end the string after "a".
    const Case cases[] = {
        {CP_UTF8, "Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC \xF0\x9F\x98\x80",
         u"Gr\xFC\xDF"
         u"e \x20AC \U0001F600"},
        {CP_ACP, "Caf\xE9 \x80 \x93quoted\x94", u"Caf\xE9 \x20AC \x201Cquoted\x201D"},
        {1252, "\x9F\xFF", u"\x178\xFF"},
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", u"\x41F\x440\x438\x432\x435\x442"},
        {932, "\x93\xFA\x96\x7B", u"\x65E5\x672C"},
        {CP_UTF8, std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ToWide(test.codePage, test.bytes), test.wide) << test.codePage;
        EXPECT_EQ(ToBytes(test.codePage, test.wide), test.bytes) << test.codePage;
    }
}

TEST(CodePages, MinusOneTakesTheTerminator)
{
    // A length of -1 reads up to the terminator and counts it too: three letters and the null make
    // 4.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, nullptr, 0), 4);
    WCHAR wide[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, wide, 4), 4);
    EXPECT_EQ(std::u16string_view(wide, 4), std::u16string_view(u"abc\0", 4));

    char bytes[8];
    // One character becomes the two bytes C3 A9, and the terminator makes 3.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\xE9", -1, bytes, sizeof bytes, nullptr, nullptr), 3);
    EXPECT_STREQ(bytes, "\xC3\xA9");
}

TEST(CodePages, ReportFailures)
{
    WCHAR small[2];
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, small, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 0, small, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(MultiByteToWideChar(12345, 0, "abc", 3, small, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, u"\xD800", 1, nullptr, 0, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    // UTF-8 can represent every character, so asking whether a default character was used is
    // refused, even when only the size is wanted.
    BOOL used = FALSE;
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, nullptr, 0, nullptr, &used), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(CodePages, ReplaceWhatCannotBeConverted)
{
    // The stray FF and the cut-off sequence E2 82 each become one U+FFFD, so two missing bytes do
    // not give two marks.
    EXPECT_EQ(ToWide(CP_UTF8, "a\xFF"
                              "b\xE2\x82"),
              u"a\xFFFD"
              u"b\xFFFD");
    EXPECT_EQ(ToBytes(CP_UTF8, u"a\xDC00"
                               u"b"),
              "a\xEF\xBF\xBD"
              "b");

    BOOL used = FALSE;
    char bytes[8];
    const char star = '*';
    // The four input units are "a", U+4E00 and a surrogate pair. The pair counts as one character
    // and gets one star, hence 3 bytes.
    ASSERT_EQ(WideCharToMultiByte(1252, 0, u"a\x4E00\U0001F600", 4, bytes, sizeof bytes, &star, &used), 3);
    EXPECT_EQ(std::string(bytes, 3), "a**");
    EXPECT_TRUE(used);
    // The flag is still TRUE from the call before, so the FALSE below shows that a clean
    // conversion resets it.
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"ab", 2, bytes, sizeof bytes, nullptr, &used), 2);
    EXPECT_FALSE(used);
    EXPECT_EQ(ToBytes(CP_ACP, u"\x4E00"), "?");
}

TEST(CodePages, TheAnsiCodePageIsAlways1252)
{
    EXPECT_EQ(GetACP(), 1252u);
    EXPECT_TRUE(IsValidCodePage(1252));
    EXPECT_TRUE(IsValidCodePage(CP_UTF8));
    EXPECT_TRUE(IsValidCodePage(932));
    EXPECT_FALSE(IsValidCodePage(12345));

    WCHAR text[8];
    // The count includes the terminator: 5 for "1252", and 4 for "932" further down.
    ASSERT_EQ(GetLocaleInfoW(0x0409, LOCALE_IDEFAULTANSICODEPAGE, text, 8), 5);
    EXPECT_EQ(std::u16string_view(text), u"1252");
    EXPECT_EQ(GetLocaleInfoW(0x0411, LOCALE_IDEFAULTANSICODEPAGE, nullptr, 0), 4);
    ASSERT_EQ(GetLocaleInfoW(0x0411, LOCALE_IDEFAULTANSICODEPAGE, text, 8), 4);
    EXPECT_EQ(std::u16string_view(text), u"932");
    EXPECT_EQ(GetLocaleInfoW(0x0409, LOCALE_IDEFAULTANSICODEPAGE, text, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(LOWORD(reinterpret_cast<ULONG_PTR>(GetKeyboardLayout(0))), GetUserDefaultLCID() & 0xFFFF);
}
