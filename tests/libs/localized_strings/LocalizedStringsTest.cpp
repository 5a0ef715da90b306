/*
 * Exercises the handle-based functions over a small dictionary: lookup with fallback, key queries,
 * copying into caller buffers, conversion to bytes and ellipsis expansion. The fixture creates and
 * fills the dictionary before each test and deletes it afterwards. A lookup fills a
 * LocalizedStringHandle, which the size and copy functions then read; the sizes include the
 * terminator.
 */
#include "DictionaryFiles.h"

#include "libs/localized_strings/LocalizedStrings.h"

#include <gtest/gtest.h>

namespace {

using namespace dictionary_files;

class LocalizedStrings : public testing::Test {
protected:
    LocalizedStrings()
    {
        CreateDictionary(dictionary_);
        // Three entries, a number that one test checks: a plain text, an empty one and one that
        // ends in an ellipsis character.
        Load(Text(u"\"$$$/Dlg/OK=D'accord\"\n\"$$$/Dlg/Blank=\"\n\"$$$/Dlg/Open=Open\u2026\"", TextEncoding::kUTF8));
    }
    ~LocalizedStrings() override { DeleteDictionary(dictionary_); }

    // Hides dictionary_files::Load within the fixture and its tests, so a bare Load goes through
    // the handle function.
    void Load(const std::string& bytes)
    {
        auto stream = Stream(bytes);
        LoadDictionaryFromStream(dictionary_, &stream);
    }

    /// The text as the localizer copies it out.
    std::u16string Lookup(const char* key, const uint32_t* encoding = nullptr)
    {
        LocalizedStringHandle value;
        LookupLocalizedString(dictionary_, value, key, encoding);
        // The size is at least 1, as an empty text still has its terminator, so back() below is
        // valid. The question marks would show up where the copy wrote nothing.
        std::u16string text(GetLocalizedStringUTF16Size(value), u'?');
        CopyLocalizedStringToUTF16(value, text.data(), static_cast<uint32_t>(text.size()), true);
        DeleteLocalizedStringHandle(value);
        EXPECT_EQ(text.back(), u'\0');
        text.pop_back();
        return text;
    }

    DictionaryHandle dictionary_;
};

TEST_F(LocalizedStrings, AnswersTheEntryOrElseTheUnescapedFallback)
{
    const uint32_t utf8 = 1;
    const uint32_t ansi = 0;
    // An entry wins even when its text is empty. Otherwise the part after "=" is the answer, with
    // escapes such as ^n resolved; a malformed or null key gives an empty text. Fallback bytes
    // that are not valid UTF-8 become one character each, so C0 AF yields U+00C0 U+00AF. The last
    // two rows show that the encoding argument does not change how a UTF-8 fallback is read.
    const struct {
        const char* key;
        const uint32_t* encoding;
        std::u16string_view expected;
    } cases[] = {
        {"$$$/Dlg/OK=OK", nullptr, u"D'accord"},
        {"/Dlg/OK", nullptr, u"D'accord"},
        {"$$$/Dlg/Blank=Fallback", nullptr, u""},
        {"$$$/Dlg/Missing=OK", nullptr, u"OK"},
        {"$$$/Dlg/Note=Line^nTwo", nullptr, u"Line\nTwo"},
        {"$$$/Dlg/Copy=#{copy}", nullptr, u"\u00A9"},
        {"$$$/Dlg/Platform=Mac#{mswindows}Win", nullptr, u"Win"},
        {"$$$/Dlg/Empty", nullptr, u""},
        {"$$/Dlg/OK=OK", nullptr, u""},
        {"$x", nullptr, u""},
        {"", nullptr, u""},
        {nullptr, nullptr, u""},
        {"$$$/Dlg/Caf\xC3\xA9=Caf\xC3\xA9", nullptr, u"Caf\u00E9"},
        {"$$$/Dlg/Latin=Caf\xE9", nullptr, u"Caf\u00E9"},
        // An over-long form or an encoded surrogate is not UTF-8 either.
        {"$$$/Dlg/Long=\xC0\xAF", nullptr, u"\u00C0\u00AF"},
        {"$$$/Dlg/Half=\xED\xA0\x80", nullptr, u"\u00ED\u00A0\u0080"},
        {"$$$/Dlg/Caf\xC3\xA9=Caf\xC3\xA9", &utf8, u"Caf\u00E9"},
        {"$$$/Dlg/Caf\xC3\xA9=Caf\xC3\xA9", &ansi, u"Caf\u00E9"},
    };
    for (const auto& [key, encoding, expected] : cases)
        EXPECT_EQ(Lookup(key, encoding), expected) << (key ? key : "null");
}

TEST_F(LocalizedStrings, FindsBareKeysAndResourceStringsAlike)
{
    EXPECT_TRUE(DictionaryHasKey(dictionary_, "/Dlg/OK"));
    EXPECT_TRUE(DictionaryHasKey(dictionary_, "$$$/Dlg/OK=anything"));
    // A resource string without "=" still names its key, and an entry with an empty text is found.
    EXPECT_TRUE(DictionaryHasKey(dictionary_, "$$$/Dlg/Blank"));
    EXPECT_FALSE(DictionaryHasKey(dictionary_, "$$/Dlg/OK=OK"));
    EXPECT_FALSE(DictionaryHasKey(dictionary_, "$$$/Dlg/Missing=OK"));
    EXPECT_FALSE(DictionaryHasKey(dictionary_, nullptr));
    EXPECT_EQ(GetDictionaryEntryCount(dictionary_), 3u);
    EXPECT_TRUE(IsDictionaryValid(dictionary_));
}

TEST_F(LocalizedStrings, CopiesWhatFitsAndRaisesOnlyWhenAsked)
{
    LocalizedStringHandle value;
    LookupLocalizedString(dictionary_, value, "$$$/Dlg/OK", nullptr);
    // One unit leaves room for the terminator alone.
    char16_t one[1] = {u'?'};
    EXPECT_NO_THROW(CopyLocalizedStringToUTF16(value, one, 1, false));
    EXPECT_EQ(one[0], u'\0');
    // Three units and the terminator fit. The copy writes them before it raises, so the buffer is
    // usable after the exception.
    char16_t four[4];
    try {
        CopyLocalizedStringToUTF16(value, four, 4, true);
        ADD_FAILURE() << "a short buffer raises";
    } catch (const ErrCodeException& error) {
        EXPECT_EQ(error.Code(), ErrCodeException::kBufferTooSmall);
    }
    EXPECT_EQ(std::u16string_view(four), u"D'a") << "the cut text stays";

    // The 8 characters of D'accord and a terminator.
    EXPECT_EQ(GetLocalizedStringByteSize(value, nullptr), 9u);
    // The byte copy behaves differently from the UTF-16 one: when the text does not fit, it leaves
    // an empty string and no cut text.
    char small[4] = "xyz";
    EXPECT_NO_THROW(CopyLocalizedStringToBytes(value, small, sizeof small, false, nullptr));
    EXPECT_EQ(std::string_view(small), "");
    EXPECT_THROW(CopyLocalizedStringToBytes(value, small, sizeof small, true, nullptr), ErrCodeException);
    // A null buffer raises even though raising for a short one is turned off.
    EXPECT_THROW(CopyLocalizedStringToBytes(value, nullptr, 9, false, nullptr), ErrCodeException);
    char enough[9];
    CopyLocalizedStringToBytes(value, enough, sizeof enough, true, nullptr);
    EXPECT_EQ(std::string_view(enough), "D'accord");
    DeleteLocalizedStringHandle(value);

    // This key is neither in the dictionary nor followed by a fallback, so the value is empty and
    // both sizes are 1.
    LocalizedStringHandle empty;
    LookupLocalizedString(dictionary_, empty, "$$$/Dlg/Missing", nullptr);
    EXPECT_TRUE(IsLocalizedStringEmpty(empty));
    EXPECT_EQ(GetLocalizedStringUTF16Size(empty), 1u);
    EXPECT_EQ(GetLocalizedStringByteSize(empty, nullptr), 1u);
    DeleteLocalizedStringHandle(empty);
}

TEST_F(LocalizedStrings, ConvertsToUTF8AndTheAnsiCodePage)
{
    Load(Text(u"\"$$$/Dlg/Cafe=Caf\u00E9 \u263A\"", TextEncoding::kUTF16LE));
    LocalizedStringHandle value;
    LookupLocalizedString(dictionary_, value, "/Dlg/Cafe", nullptr);
    const uint32_t utf8 = 1;
    char bytes[16];
    CopyLocalizedStringToBytes(value, bytes, sizeof bytes, true, &utf8);
    EXPECT_EQ(std::string_view(bytes), "Caf\xC3\xA9 \xE2\x98\xBA");
    // "Caf" takes 3 bytes, U+00E9 2, the space 1, U+263A 3 and the terminator 1.
    EXPECT_EQ(GetLocalizedStringByteSize(value, &utf8), 10u);
    CopyLocalizedStringToBytes(value, bytes, sizeof bytes, false, nullptr);
    EXPECT_EQ(std::string_view(bytes), "Caf\xE9 ?") << "the code page's default character";
    DeleteLocalizedStringHandle(value);
}

TEST_F(LocalizedStrings, ExpandsATrailingEllipsisInOneHandleOnly)
{
    LocalizedStringHandle first;
    LookupLocalizedString(dictionary_, first, "/Dlg/Open", nullptr);
    // Copied before the expansion. The copy must keep the single ellipsis character, so expanding
    // may not write into a value that another handle can still reach.
    LocalizedStringHandle second = first;
    ExpandTrailingEllipsis(first);
    EXPECT_EQ(first.value->units, u"Open...");
    EXPECT_EQ(second.value->units, u"Open\u2026");

    // A full stop is not an ellipsis character and stays as it is; an empty text has no last
    // character to look at.
    LocalizedStringHandle dot;
    LookupLocalizedString(dictionary_, dot, "$$$/Dlg/Dot=Open.", nullptr);
    ExpandTrailingEllipsis(dot);
    EXPECT_EQ(dot.value->units, u"Open.");
    LocalizedStringHandle empty;
    LookupLocalizedString(dictionary_, empty, "$$$/Dlg/None", nullptr);
    ExpandTrailingEllipsis(empty);
    EXPECT_TRUE(IsLocalizedStringEmpty(empty));
}

TEST_F(LocalizedStrings, ValuesOutliveTheirDictionary)
{
    LocalizedStringHandle value;
    LookupLocalizedString(dictionary_, value, "/Dlg/OK", nullptr);
    // The fixture's destructor deletes the same handle again, so DeleteDictionary has to accept
    // one that is already deleted.
    DeleteDictionary(dictionary_);
    EXPECT_EQ(value.value->units, u"D'accord");
    EXPECT_FALSE(IsDictionaryValid(dictionary_));
    EXPECT_EQ(Lookup("$$$/Dlg/OK=OK"), u"OK") << "without a dictionary every key answers its fallback";
}

} // namespace
