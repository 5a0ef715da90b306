#include "platform/tarn/bookmarks/BookmarkText.h"

#include <gtest/gtest.h>

namespace {

using tarn::BookmarkNode;
using tarn::BookmarkText;

TEST(BookmarkText, ReadsBackWhatItWroteWithAwkwardHostData)
{
    const BookmarkNode palette{
        "palette", {0, 50, 40, 200.5, 300, 0, 0, 1}, u"quote \" slash \\ line\nnon-ASCII \u00e9 \U0001F600", {}};
    const BookmarkNode group{"group", {0, 0}, u"", {palette}};
    const std::vector<BookmarkNode> docks{{"dock", {2, 3, 0, 0, 0, 0, 0}, u"", {{"tabpane", {0, 1, 36}, u"", {group}}}},
                                          {"dock", {4, 3, 0, 10, 20, 300, 400}, u"", {}}};
    const std::string text = BookmarkText::Write(docks);
    EXPECT_TRUE(text.starts_with("tarn-bookmark 1\ndock 2 3 0"));
    EXPECT_EQ(BookmarkText::Read(text), docks);
}

TEST(BookmarkText, ANumberOfAnyPrecisionReadsBackTheSameOnceWrittenAgain)
{
    // Found by fuzzing: a text may hold more digits than a palette's own numbers ever have.
    const std::string text = "tarn-bookmark 1\ndock 2 3 0 0.1 1111111111111111111300 123456.7890123 1e-7 \"\"\n";
    const auto read = BookmarkText::Read(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(BookmarkText::Read(BookmarkText::Write(*read)), read);
    EXPECT_EQ(BookmarkText::Write(*BookmarkText::Read(BookmarkText::Write(*read))), BookmarkText::Write(*read));
}

TEST(BookmarkText, RefusesDamagedText)
{
    const char* damaged[] = {
        "",
        "tarn-bookmark 2\n",
        "tarn-bookmark 1\n  dock 1 \"\"\n",      // two levels below nothing
        "tarn-bookmark 1\ndock 1x \"\"\n",       // not a number
        "tarn-bookmark 1\ndock nan \"\"\n",      // not a finite number
        "tarn-bookmark 1\nwindow 1 \"\"\n",      // not a kind of ours
        "tarn-bookmark 1\ndock 1 \"open\n",      // unterminated text
        "tarn-bookmark 1\ndock 1 \"bad \\q\"\n", // unknown escape
        "tarn-bookmark 1\ndock 1 \"\xff\"\n",    // not UTF-8
        "tarn-bookmark 1\ndock 1\n",             // no data field
    };
    for (const char* text : damaged)
        EXPECT_FALSE(BookmarkText::Read(text)) << text;
    EXPECT_EQ(BookmarkText::Read("tarn-bookmark 1\n")->size(), 0u);
}

} // namespace
