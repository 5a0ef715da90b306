/*
 * Puts text fields, number fields and buttons into a ControlHarness and works them as a user
 * would, with focus, keys, typing and the mouse, then reads back text, value, selection and focus.
 * The clipboard tests go through the Windows clipboard, so they replace what it holds. The blink
 * test lets real time pass while messages are dispatched. The NumberField tests also call parsing
 * and formatting directly, without a control.
 */
#include "tests/platform/lumo/controls/ControlHarness.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/NumberField.h"
#include "platform/windows/input/Clipboard.h"
#include "platform/windows/messages/IdleHook.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

namespace keys = ui::keys;

class TextFieldTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the display exists before the
    // harness, and the harness before the controls added to it. The button comes after the field,
    // so Tab leads from one to the other.
    display::OffscreenDisplay display;
    ControlHarness ui;
    IntrusivePtr<TextField> field = ui.Add(MakeRef<TextField>());
    IntrusivePtr<Button> next = ui.Add(MakeRef<Button>(u"Next"));
};

TEST_F(TextFieldTest, TypesEditsAndMovesByKeys)
{
    ui.Focus(*field);
    ui.Type(u"caf");
    ui.Type(u"e\u0301 ");
    ui.Type(u"\U0001F600");
    EXPECT_EQ(field->GetText(), u"cafe\u0301 \U0001F600");
    ui.Key(keys::kBackspace);
    EXPECT_EQ(field->GetText(), u"cafe\u0301 ");
    // Left steps over the trailing space, so the Backspace that follows meets the "e" with its
    // accent.
    ui.Key(keys::kLeft);
    ui.Key(keys::kBackspace);
    EXPECT_EQ(field->GetText(), u"caf ") << "the accent goes with its letter";
    ui.Key(key::kHome);
    // Two shifted steps from the start select "ca", and the typed letter replaces both, leaving it
    // before "f ".
    ui.Key(keys::kRight, ui::kShift);
    ui.Key(keys::kRight, ui::kShift);
    ui.Type(u"\u05D0");
    EXPECT_EQ(field->GetText(), u"\u05D0f ");
    ui.Key(key::kEnd);
    ui.Key(keys::kBackspace, ui::kControl);
    EXPECT_EQ(field->GetText(), u"");
}

TEST_F(TextFieldTest, CopyCutAndPasteGoThroughTheClipboard)
{
    field->SetText(u"Ma\u00F1ana s\u00ED \U0001F305");
    ui.Focus(*field);
    ui.Key(key::kA, ui::kControl);
    ui.Key(key::kC, ui::kControl);
    EXPECT_EQ(windows::ClipboardText(), u"Ma\u00F1ana s\u00ED \U0001F305");

    ui.Key(key::kHome);
    // The word step includes the space after the word, so the cut puts "Mañana " with its space on
    // the clipboard and the text starts at "sí".
    ui.Key(keys::kRight, ui::kControl | ui::kShift);
    ui.Key(key::kX, ui::kControl);
    EXPECT_EQ(windows::ClipboardText(), u"Ma\u00F1ana ");
    EXPECT_EQ(field->GetText(), u"s\u00ED \U0001F305");

    ui.Key(key::kEnd);
    ui.Key(key::kV, ui::kControl);
    EXPECT_EQ(field->GetText(), u"s\u00ED \U0001F305Ma\u00F1ana ");

    windows::SetClipboardText(u"two\nlines");
    ui.Key(key::kV, ui::kControl);
    EXPECT_EQ(field->GetText(), u"s\u00ED \U0001F305Ma\u00F1ana two lines") << "a field keeps one line";
}

TEST_F(TextFieldTest, DraggingTheMouseSelectsAndShiftClickExtends)
{
    field->SetText(u"abcdefgh");
    const RectF box = field->GetBoundsInRoot();
    const float y = box.Center().y;
    // Two units inside the left edge is before the middle of the first letter, and two inside the
    // right edge is past the last one, so the drag covers the whole text.
    ui.Press({box.x + 2, y});
    EXPECT_TRUE(field->HasKeyboardFocus());
    ui.Move({box.Right() - 2, y});
    ui.Release({box.Right() - 2, y});
    EXPECT_EQ(field->GetModel().GetSelectedText(), u"abcdefgh");

    // A press and release in one place drops the selection and leaves the anchor at the start,
    // from which the shifted click then extends.
    ui.Press({box.x + 2, y});
    ui.Release({box.x + 2, y});
    EXPECT_FALSE(field->GetModel().HasSelection());
    ui.Press({box.Right() - 2, y}, ui::kShift);
    ui.Release({box.Right() - 2, y});
    EXPECT_EQ(field->GetModel().GetSelectedText(), u"abcdefgh");
}

TEST_F(TextFieldTest, ConfirmsOnEnterAndWhenTheFocusLeaves)
{
    int commits = 0;
    field->SetOnCommit([&] { ++commits; });
    ui.Focus(*field);
    ui.Type(u"x");
    ui.Key(keys::kTab);
    EXPECT_TRUE(next->HasKeyboardFocus());
    EXPECT_EQ(commits, 1) << "once, though Tab both confirms and moves the focus";
    ui.Focus(*field);
    // Nothing was typed since the last commit, yet Return counts again: a commit follows the
    // confirming, not a change of text.
    ui.Key(keys::kReturn);
    EXPECT_EQ(commits, 2);
}

TEST_F(TextFieldTest, TheCaretBlinksWhileFocusedRepaintingItselfAloneAndShowsWhileTyping)
{
    using namespace std::chrono_literals;
    const auto blink = std::chrono::milliseconds(TextField::kCaretBlinkMilliseconds);
    field->SetText(u"Heading");
    EXPECT_FALSE(field->IsCaretShown());
    ui.Focus(*field);
    ui.Key(key::kEnd);
    EXPECT_TRUE(field->IsCaretShown());
    (void)ui.root->TakeDamage();

    // Earlier damage has just been taken, so what is found after this wait comes from the blink.
    // The extra 10 ms make sure the period has run out.
    windows::DispatchMessagesFor(blink + 10ms);
    EXPECT_FALSE(field->IsCaretShown());
    const auto damage = ui.root->TakeDamage();
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_LE(damage.front().width, 4) << "the caret, not the field";
    EXPECT_TRUE(field->GetBoundsInRoot().Intersects(damage.front()));
    windows::DispatchMessagesFor(blink);
    EXPECT_TRUE(field->IsCaretShown());

    // A key shows it at once and holds it for a whole period.
    windows::DispatchMessagesFor(blink);
    // The caret has to be hidden here, or the check after typing would pass without the key having
    // shown it.
    ASSERT_FALSE(field->IsCaretShown());
    ui.Type(u"s");
    EXPECT_TRUE(field->IsCaretShown());
    // Stops 50 ms short of a full period after the key, when the caret must still be visible.
    windows::DispatchMessagesFor(blink - 50ms);
    EXPECT_TRUE(field->IsCaretShown());

    ui.Key(keys::kTab);
    EXPECT_FALSE(field->IsCaretShown());
    (void)ui.root->TakeDamage();
    // Three periods are long enough for several blinks, so a timer still running would leave
    // damage behind.
    windows::DispatchMessagesFor(3 * blink);
    EXPECT_TRUE(ui.root->TakeDamage().empty()) << "no blinking without the focus";
}

TEST(NumberField, ReadsNumbersTheSameInEveryLocale)
{
    struct Case {
        std::u16string text;
        std::optional<double> value;
    };
    // A point and a comma both serve as the decimal sign, spaces around the number are ignored,
    // and U+2212 counts as a minus. Exponents, "inf", "nan" and hexadecimal, which strtod would
    // accept, give no value, and neither does a number with text after it.
    const Case cases[] = {
        {u"12", 12},   {u" 1.5 ", 1.5}, {u"1,5", 1.5},  {u"-3", -3},  {u"\u22123", -3}, {u"+4", 4},
        {u"", {}},     {u"abc", {}},    {u"1.2.3", {}}, {u"1e3", {}}, {u"inf", {}},     {u"nan", {}},
        {u"0x10", {}}, {u"12pt", {}},   {u"--1", {}},   {u"+", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(NumberField::Parse(text), value) << std::string(text.begin(), text.end());
    EXPECT_EQ(NumberField::Format(2.50, 2), u"2.5");
    // Rounded to two places this is a negative zero, which must be shown without its sign.
    EXPECT_EQ(NumberField::Format(-0.0001, 2), u"0");
    EXPECT_EQ(NumberField::Format(72, 0), u"72");
}

TEST(NumberField, RefusesAWrongValueKeepsTheFocusAndSaysWhy)
{
    display::OffscreenDisplay display;
    ControlHarness ui;
    auto field = ui.Add(MakeRef<NumberField>(1, 100));
    auto other = ui.Add(MakeRef<Button>(u"OK"));
    auto name = ui.Add(MakeRef<TextField>(u"Name"));
    std::vector<NumberField::Refusal> refusals;
    field->SetOnRefuse([&](NumberField::Refusal why) { refusals.push_back(why); });
    // A valid value to begin with: every refusal below must leave it at 10 while the text shows
    // what was typed.
    field->SetValue(10);

    struct Case {
        std::u16string typed;
        NumberField::Refusal why;
    };
    for (const auto& [typed, why] :
         {Case{u"abc", NumberField::Refusal::kNotANumber}, Case{u"0", NumberField::Refusal::kTooSmall},
          Case{u"101", NumberField::Refusal::kTooLarge}}) {
        // Each case tries to leave by Tab, by two clicks and by Return, and more than one of these
        // may report a refusal. The list is therefore emptied per case and only its first entry
        // compared.
        refusals.clear();
        ui.Focus(*field);
        // The refused text of the case before is still in the field, so select it all for the new
        // text to replace it.
        ui.Key(key::kA, ui::kControl);
        ui.Type(typed);
        ui.Key(keys::kTab);
        EXPECT_TRUE(field->HasKeyboardFocus()) << "Tab";
        ui.Click(*other);
        EXPECT_TRUE(field->HasKeyboardFocus()) << "a click elsewhere";
        EXPECT_FALSE(other->HasKeyboardFocus());
        ui.Click(*name);
        EXPECT_TRUE(field->HasKeyboardFocus());
        EXPECT_FALSE(name->IsCaretShown()) << "the other field never heard that it had the focus";
        ui.Key(keys::kReturn);
        EXPECT_TRUE(field->HasKeyboardFocus()) << "Enter";
        EXPECT_EQ(field->GetValue(), 10);
        EXPECT_EQ(field->GetText(), typed) << "the text stays for the user to mend";
        // The refused text is left selected, so that typing on replaces it.
        EXPECT_EQ(field->GetModel().GetSelectedText(), typed);
        ASSERT_FALSE(refusals.empty());
        EXPECT_EQ(refusals.front(), why);
    }

    ui.Key(key::kA, ui::kControl);
    // The comma is read as a decimal sign. 42.5 goes to 43, so a half is rounded up here and not
    // to the even 42.
    ui.Type(u"42,5");
    ui.Key(keys::kTab);
    EXPECT_TRUE(other->HasKeyboardFocus());
    EXPECT_EQ(field->GetValue(), 43) << "rounded to what a whole-number field shows";
    EXPECT_EQ(field->GetText(), u"43");
}

TEST(NumberField, ArrowsStepWithinTheRange)
{
    ControlHarness ui;
    // Unlike the whole-number field above, this one keeps a decimal, so a step of 0.5 from 11
    // shows as 11.5.
    auto field = ui.Add(MakeRef<NumberField>(0, 12, 1));
    field->SetStep(0.5);
    field->SetValue(11);
    ui.Focus(*field);
    ui.Key(keys::kUp);
    EXPECT_EQ(field->GetValue(), 11.5);
    ui.Key(keys::kUp, ui::kShift);
    EXPECT_EQ(field->GetValue(), 12) << "held to the maximum";
    // Down starts from the held 12, not from where the larger step would have led: 12 - 0.5 =
    // 11.5.
    ui.Key(keys::kDown);
    EXPECT_EQ(field->GetText(), u"11.5");
}

} // namespace
} // namespace lumoui::controls
