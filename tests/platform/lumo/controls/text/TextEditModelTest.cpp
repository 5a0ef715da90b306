/*
 * Drives a TextEditModel directly, with no control around it, and checks caret, anchor, selection
 * and text after each call. Offsets count UTF-16 units while a step covers a whole visible
 * character, so expected positions jump by more than one where a character takes several units. A
 * model built from text starts with its caret at the end, which is why tests that walk forwards
 * set it to 0 first.
 */
#include "platform/lumo/controls/text/TextEditModel.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

using Unit = TextEditModel::Unit;

// e + combining acute, a thumbs-up with a skin tone, a family joined by ZWJ, and Hebrew.
const std::u16string kCombining = u"e\u0301";
const std::u16string kThumb = u"\U0001F44D\U0001F3FD";
const std::u16string kFamily = u"\U0001F468\u200D\U0001F469\u200D\U0001F467";

TEST(TextEditModel, StepsOverWholeCharactersInEveryScript)
{
    // The stops are the caret offsets from 0 up to the text's size. The thumb with its skin tone
    // is two surrogate pairs, so the "!" after it starts at 4 and ends at 5.
    struct Case {
        std::u16string text;
        std::vector<std::size_t> stops;
    };
    const Case cases[] = {
        {u"ab", {0, 1, 2}},
        {kCombining + u"x", {0, 2, 3}},
        {kThumb + u"!", {0, 4, 5}},
        {kFamily, {0, kFamily.size()}},
        {u"\u05E9\u05DC\u05D5\u05DD", {0, 1, 2, 3, 4}},
    };
    for (const auto& [text, stops] : cases) {
        TextEditModel model(text);
        model.SetCaret(0);
        std::vector<std::size_t> seen{0};
        for (std::size_t i = 1; i < stops.size(); ++i) {
            model.Move(Unit::kCharacter, true, false);
            seen.push_back(model.GetCaret());
        }
        EXPECT_EQ(seen, stops);
        model.Move(Unit::kCharacter, true, false);
        EXPECT_EQ(model.GetCaret(), text.size()) << "stays at the end";
        // Walking back must meet the same stops in reverse, so the two directions cannot disagree
        // about where a character begins.
        for (std::size_t i = stops.size() - 1; i > 0; --i) {
            model.Move(Unit::kCharacter, false, false);
            EXPECT_EQ(model.GetCaret(), stops[i - 1]);
        }
    }
}

TEST(TextEditModel, BackspaceAndDeleteRemoveOneWholeCharacter)
{
    TextEditModel model(u"a" + kCombining + kThumb + kFamily);
    // False deletes backwards. The first call takes the family, eight units joined by ZWJ, in one
    // go.
    model.Delete(Unit::kCharacter, false);
    EXPECT_EQ(model.GetText(), u"a" + kCombining + kThumb);
    model.Delete(Unit::kCharacter, false);
    EXPECT_EQ(model.GetText(), u"a" + kCombining);
    // Offset 1 lies between the "a" and the "e", so deleting forwards must take the accent too.
    model.SetCaret(1);
    model.Delete(Unit::kCharacter, true);
    EXPECT_EQ(model.GetText(), u"a");
    EXPECT_FALSE(model.Delete(Unit::kCharacter, true)) << "nothing after the caret";
}

TEST(TextEditModel, ACaretPutInsideACharacterMovesToItsStart)
{
    TextEditModel model(u"x" + kThumb);
    model.SetCaret(2); // between the surrogates
    EXPECT_EQ(model.GetCaret(), 1u);
    model.SetCaret(99);
    EXPECT_EQ(model.GetCaret(), model.GetText().size());
}

TEST(TextEditModel, WordStepsStopAtTheStartsOfWords)
{
    TextEditModel model(u"one, two  three");
    model.SetCaret(0);
    // A forward step passes the rest of the word and the punctuation and spaces after it: from 0
    // over "one, " to 5, over "two  " to 10, then to the end at 15.
    model.Move(Unit::kWord, true, false);
    EXPECT_EQ(model.GetCaret(), 5u);
    model.Move(Unit::kWord, true, false);
    EXPECT_EQ(model.GetCaret(), 10u);
    model.Move(Unit::kWord, true, false);
    EXPECT_EQ(model.GetCaret(), 15u);
    model.Move(Unit::kWord, false, false);
    EXPECT_EQ(model.GetCaret(), 10u);
    // From 10 back to the word start at 5, "two  " goes with both its spaces.
    model.Delete(Unit::kWord, false);
    EXPECT_EQ(model.GetText(), u"one, three");
}

TEST(TextEditModel, ShiftSelectsAndTypingReplacesTheSelection)
{
    TextEditModel model(u"hello world");
    model.SetCaret(0);
    model.Move(Unit::kWord, true, true);
    EXPECT_EQ(model.GetSelectedText(), u"hello ");
    model.Insert(u"\u0645\u0631\u062D\u0628\u0627 ");
    EXPECT_EQ(model.GetText(), u"\u0645\u0631\u062D\u0628\u0627 world");
    EXPECT_FALSE(model.HasSelection());
    EXPECT_EQ(model.GetCaret(), 6u);

    // Without Shift a selection collapses to the edge it is moved towards.
    model.Select(2, 8);
    // The selection 2 to 8 collapses to 2; it does not step on to 1.
    model.Move(Unit::kCharacter, false, false);
    EXPECT_EQ(model.GetCaret(), 2u);
    model.SetCaret(model.GetText().size());
    model.Move(Unit::kAll, false, true);
    EXPECT_EQ(model.GetCaret(), 0u);
    EXPECT_EQ(model.GetAnchor(), model.GetText().size());
}

TEST(TextEditModel, KeepsOneLineAndItsLimitWithoutSplittingACharacter)
{
    TextEditModel model;
    // CR LF counts as one break and becomes one space, the tab becomes a space, and the control
    // character is dropped.
    model.Insert(u"a\r\nb\tc\u0007");
    EXPECT_EQ(model.GetText(), u"a b c");

    TextEditModel limited;
    limited.SetMaxLength(3);
    // The limit counts UTF-16 units: "ab" leaves room for one and the emoji needs four. The next
    // insert fills that one unit with "c" and drops "d".
    limited.Insert(u"ab" + kThumb);
    EXPECT_EQ(limited.GetText(), u"ab") << "the emoji does not fit whole";
    limited.Insert(u"cd");
    EXPECT_EQ(limited.GetText(), u"abc");
}

TEST(TextEditModel, DoubleClickTakesTheWord)
{
    TextEditModel model(u"size 12pt wide");
    // Offset 6 is between the "1" and the "2"; digits and letters together make one word.
    model.SelectWordAt(6);
    EXPECT_EQ(model.GetSelectedText(), u"12pt");
}

} // namespace
} // namespace lumoui::controls
