/*
 * Checks how a DictionaryEntry writes itself, once as text that a Dictionary loads again and once
 * as bare binary keys and values compared byte for byte.
 */
#include "DictionaryFiles.h"

#include "libs/localized_strings/Dictionary.h"

#include <gtest/gtest.h>

namespace {

using namespace dictionary_files;
using hollin_private::DictionaryEntry;

DictionaryEntry MakeEntry(std::string key, std::u16string_view text)
{
    return {std::move(key), hollin_private::MakeLocalizedStringValue(text), nullptr};
}

TEST(DictionaryEntry, WritesTextThatReadsBackAsTheSameEntries)
{
    const DictionaryEntry entries[] = {
        MakeEntry("/Dlg/OK", u"OK"),
        MakeEntry("/Dlg/Quote", u"Say \"hi\"\nthen go\r"),
        MakeEntry("/Dlg/Empty", u""),
    };
    std::ostringstream file(std::ios::binary);
    // The entries follow as UTF-16, and this little-endian byte-order mark tells the loader so. It
    // is written once, ahead of the first entry.
    file.write("\xFF\xFE", 2);
    for (const auto& entry : entries)
        entry.Write(file, false, nullptr);

    hollin_private::Dictionary dictionary;
    auto stream = Stream(file.str());
    dictionary.LoadDictionaryFromStream(&stream);
    EXPECT_TRUE(dictionary.IsValid());
    // A quote or line break written without its escape could end an entry early and upset this
    // count or the texts below.
    EXPECT_EQ(dictionary.EntryCount(), 3u);
    for (const auto& entry : entries)
        EXPECT_EQ((*dictionary.Find(entry.key))->units, entry.value->units) << entry.key;
}

TEST(DictionaryEntry, WritesBinaryValuesInTheOrderOrEncodingAsked)
{
    const DictionaryEntry entry = MakeEntry("/K", u"A\u00E9");
    // These numbers are not those of a file header, where 0 means UTF-16. Here a null pointer asks
    // for UTF-16.
    const uint32_t utf8 = 1;
    const uint32_t ansi = 0;
    const struct {
        const uint32_t* encoding;
        bool swapped;
        // The UTF-16 cases give their length of 4, because a plain literal would end at the first
        // zero byte.
        std::string expected;
    } cases[] = {
        {nullptr, false, std::string("A\0\xE9\0", 4)},
        {nullptr, true, std::string("\0A\0\xE9", 4)},
        {&utf8, false, "A\xC3\xA9"},
        {&ansi, false, "A\xE9"},
    };
    for (const auto& [encoding, swapped, expected] : cases) {
        std::ostringstream out(std::ios::binary);
        entry.WriteValue(out, true, encoding, swapped);
        EXPECT_EQ(out.str(), expected);
    }
    std::ostringstream key(std::ios::binary);
    entry.WriteKey(key, true);
    EXPECT_EQ(key.str(), "/K");
}

} // namespace
