/*
 * Drives drop-downs, pop-ups, combo boxes, sliders and tips through a harness that feeds keys and
 * mouse events to a control tree, and checks what is chosen, how often the callbacks run and where
 * things are placed. Most cases act on the tree and look at once. Those about a tip's delay also
 * create an offscreen display, whose clock is virtual, and dispatch messages for a stretch of that
 * time so that the wait can run out. A tip or pop-up shown here becomes part of the harness's
 * tree, so the tests find tips by searching the root's children and compare bounds in the root's
 * coordinates.
 */
#include "tests/platform/lumo/controls/ControlHarness.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/controls/text/ComboBox.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/values/NumberField.h"
#include "platform/lumo/controls/values/Slider.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

namespace keys = ui::keys;

TEST(DropDown, ATitledDropDownChoosesNoneSoItsFirstChoiceIsAChange)
{
    ControlHarness ui;
    auto bring = ui.Add(MakeRef<DropDown>(std::vector<std::u16string>{u"Import File", u"Text to Image"}));
    // Done before the callback is set, so that clearing the choice cannot add to the count. From
    // no choice at all, a Down leads to entry 0, and that counts as a change even though 0 is the
    // first entry.
    bring->Choose(std::nullopt);
    const float untitled = bring->GetPreferredSize().width;
    bring->SetTitle(u"A title longer than any of its choices");
    EXPECT_GT(bring->GetPreferredSize().width, untitled) << "room for the title";
    int changes = 0;
    bring->SetOnChange([&] { ++changes; });
    ui.Focus(*bring);

    ui.Key(keys::kDown);
    EXPECT_EQ(bring->GetChosen(), 0u);
    EXPECT_EQ(changes, 1);
}

TEST(DropDown, ArrowsChooseWhileClosedAndTheOpenListChoosesOrCancels)
{
    ControlHarness ui;
    auto units = ui.Add(MakeRef<DropDown>(std::vector<std::u16string>{u"Points", u"Picas", u"Millimetres"}));
    int changes = 0;
    units->SetOnChange([&] { ++changes; });
    ui.Focus(*units);

    // Starting at entry 0, the three presses give 1, 2 and 2 again, and the Up gives 1. The press
    // at the end changes nothing, so four keys make three changes.
    ui.Key(keys::kDown);
    ui.Key(keys::kDown);
    ui.Key(keys::kDown);
    EXPECT_EQ(units->GetChosen(), 2u) << "stops at the last";
    ui.Key(keys::kUp);
    EXPECT_EQ(units->GetChosen(), 1u);
    EXPECT_FALSE(units->IsOpen());
    EXPECT_EQ(changes, 3);

    ui.Key(keys::kSpace);
    ASSERT_TRUE(units->IsOpen());
    auto* popup = units->GetPopup();
    EXPECT_TRUE(popup->GetBounds().y >= units->GetBoundsInRoot().Bottom()) << "below";
    EXPECT_TRUE(popup->GetContent().HasKeyboardFocus());
    // Moves the row in the open list only. The drop-down keeps entry 1 until Return confirms a
    // row, so Escape has nothing to undo.
    ui.Key(keys::kUp);
    ui.Key(keys::kEscape);
    EXPECT_FALSE(units->IsOpen());
    EXPECT_EQ(units->GetChosen(), 1u) << "Escape changes nothing";
    EXPECT_TRUE(units->HasKeyboardFocus());

    // The second way to open the list. Up and Return then take entry 0, the fourth change, and
    // closing hands the focus back to the drop-down.
    ui.Key(keys::kDown, ui::kAlt);
    ASSERT_TRUE(units->IsOpen());
    ui.Key(keys::kUp);
    ui.Key(keys::kReturn);
    EXPECT_FALSE(units->IsOpen());
    EXPECT_EQ(units->GetChosen(), 0u);
    EXPECT_TRUE(units->HasKeyboardFocus());
    EXPECT_EQ(changes, 4);
}

// A disabled choice, as a list of pages disables its command for a lone page, is no choice from the open list nor
// by the arrow keys, and stays disabled while other entries change.
TEST(DropDown, ADisabledChoiceIsNeverChosenByTheUser)
{
    ControlHarness ui;
    auto pages = ui.Add(MakeRef<DropDown>(std::vector<std::u16string>{u"Page 1", u"Delete"}));
    int changes = 0;
    pages->SetOnChange([&] { ++changes; });
    // Entry 1 is the only one besides the chosen entry 0, so with it disabled the arrows have
    // nowhere to go.
    pages->SetChoiceEnabled(1, false);
    ui.Focus(*pages);
    ui.Key(keys::kDown);
    EXPECT_EQ(pages->GetChosen(), 0u);
    ui.Key(keys::kSpace);
    ASSERT_TRUE(pages->IsOpen());
    // In the open list the disabled row can be reached, but Return on it is refused: no choice, no
    // callback and no closing.
    ui.Key(keys::kDown);
    ui.Key(keys::kReturn);
    EXPECT_TRUE(pages->IsOpen()) << "the list stays open, as a menu does over a disabled item";
    EXPECT_EQ(pages->GetChosen(), 0u);
    EXPECT_EQ(changes, 0);
    ui.Key(keys::kEscape);
    // The same key that did nothing before now reaches entry 1, so it was the disabling that held
    // it back.
    pages->SetChoiceEnabled(1, true);
    ui.Key(keys::kDown);
    EXPECT_EQ(pages->GetChosen(), 1u);
}

// Separators divide the choices and a disabled choice is none to make: the arrows pass over both to the next that
// can be chosen, and stop where none is left.
TEST(DropDown, ArrowsPassOverSeparatorsAndDisabledChoices)
{
    ControlHarness ui;
    auto sizes = ui.Add(MakeRef<DropDown>(std::vector<std::u16string>{u"Small", u"", u"Medium", u"Large"}));
    // The flags go by index and may be fewer than the choices: these two cover "Small" and the
    // empty entry, and the entries after them count as ordinary ones.
    sizes->SetChoiceSeparators({false, true});
    sizes->SetChoiceEnabled(2, false);
    ui.Focus(*sizes);
    // From entry 0 this passes the separator at 1 and the disabled entry at 2 and lands on 3. The
    // Up further down takes the same way back to 0.
    ui.Key(keys::kDown);
    EXPECT_EQ(sizes->GetChosen(), 3u);
    ui.Key(keys::kDown);
    EXPECT_EQ(sizes->GetChosen(), 3u) << "stops at the last";
    ui.Key(keys::kUp);
    EXPECT_EQ(sizes->GetChosen(), 0u);

    ui.Key(keys::kSpace);
    ASSERT_TRUE(sizes->IsOpen());
    // The cast to a reference throws if the content is not a ListView, so a wrong type fails the
    // test here.
    auto& list = dynamic_cast<ListView&>(sizes->GetPopup()->GetContent());
    EXPECT_TRUE(list.IsRowSeparator(1));
    // The open list does not jump ahead to "Large" as the closed drop-down does. Had it done so,
    // Return would have chosen entry 3 and closed the list.
    ui.Key(keys::kDown);
    ui.Key(keys::kReturn);
    EXPECT_TRUE(sizes->IsOpen()) << "a separator is no choice";
    EXPECT_EQ(sizes->GetChosen(), 0u);
    ui.Key(keys::kEscape);
}

TEST(Popup, APressOutsideClosesItAndGoesNoFurther)
{
    ControlHarness ui;
    auto anchor = ui.Add(MakeRef<Button>(u"Options"));
    auto behind = ui.Add(MakeRef<Button>(u"Behind"));
    behind->SetBounds({300, 250, 80, 24}); // clear of the popup
    int pressed = 0;
    behind->SetOnActivate([&] { ++pressed; });
    auto list = MakeRef<ListView>(std::vector<std::u16string>{u"One"});
    // One row keeps the pop-up short, so that the button behind stays outside it and the click
    // counts as a press outside.
    list->SetVisibleRowCount(1);
    auto popup = MakeRef<Popup>(list);
    int closed = 0;
    popup->SetOnClose([&] { ++closed; });
    ASSERT_TRUE(popup->Open(*anchor));
    ui.Click(*behind);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(pressed, 0);
}

// Opens a drop-down's list in one tree and pop-ups in another, then dismisses them all with one
// call. The count tells whether each pop-up was closed exactly once.
TEST(Popup, DismissingThePopupWindowsClosesEveryOpenOneInEveryWindowOnce)
{
    ControlHarness first;
    ControlHarness second;
    auto units = first.Add(MakeRef<DropDown>(std::vector<std::u16string>{u"Points", u"Picas"}));
    first.Focus(*units);
    first.Key(keys::kSpace);
    ASSERT_TRUE(units->IsOpen());

    auto anchor = second.Add(MakeRef<Button>(u"Options"));
    int closed = 0;
    auto opened = MakeRef<Popup>(MakeRef<ListView>(std::vector<std::u16string>{u"One"}));
    opened->SetOnClose([&] { ++closed; });
    ASSERT_TRUE(opened->Open(*anchor));
    auto reopened = MakeRef<Popup>(MakeRef<ListView>(std::vector<std::u16string>{u"Two"}));
    reopened->SetOnClose([&] { ++closed; });
    ASSERT_TRUE(reopened->Open(*anchor));
    // Closing and opening again checks that a pop-up opened twice is still closed only once by the
    // dismissal.
    reopened->Close();
    ASSERT_TRUE(reopened->Open(*anchor));
    {
        // One that goes while open leaves nothing behind to close.
        auto gone = MakeRef<Popup>(MakeRef<ListView>(std::vector<std::u16string>{u"Three"}));
        ASSERT_TRUE(gone->Open(*anchor));
        gone->RemoveFromParent();
    }
    // The Close above has already run the callback, so the count starts again here. The dismissal
    // should then add one for each of the two pop-ups that count, making 2; the drop-down's list
    // has no counter.
    closed = 0;

    DismissPopupWindows();
    EXPECT_FALSE(units->IsOpen());
    EXPECT_FALSE(opened->IsOpen());
    EXPECT_FALSE(reopened->IsOpen());
    EXPECT_EQ(closed, 2);

    // With nothing open, a second call must not run any callback again.
    DismissPopupWindows();
    EXPECT_EQ(closed, 2) << "closed ones stay closed";
    second.Click(*anchor);
    EXPECT_FALSE(opened->IsOpen()) << "no filter is left behind";
}

TEST(Popup, OpensAboveWhenThereIsNoRoomBelow)
{
    ControlHarness ui;
    // The anchor ends at y 114 (90 + 24) in a root 120 high, which leaves 6 below it, too little
    // for three rows. It starts at x 300, so a list wider than 100 has to move left as well.
    ui.root->SetBounds({0, 0, 400, 120});
    auto anchor = MakeRef<Button>(u"Low");
    ui.root->AddChild(anchor);
    anchor->SetBounds({300, 90, 80, 24});
    auto list = MakeRef<ListView>(std::vector<std::u16string>{u"A", u"B", u"C"});
    list->SetVisibleRowCount(3);
    auto popup = MakeRef<Popup>(list);
    ASSERT_TRUE(popup->Open(*anchor));
    EXPECT_LE(popup->GetBounds().Bottom(), 90);
    EXPECT_LE(popup->GetBounds().Right(), 400) << "inside the window";
    popup->Close();
}

TEST(ComboBox, TakesTypedTextOrAPickedSuggestion)
{
    ControlHarness ui;
    auto fonts = ui.Add(MakeRef<ComboBox>(std::vector<std::u16string>{u"Inter", u"Noto Serif"}));
    std::vector<std::u16string> committed;
    fonts->SetOnCommit([&] { committed.push_back(fonts->GetText()); });
    ui.Focus(*fonts);
    ui.Type(u"Custom");
    ui.Key(keys::kReturn);
    // This text is not confirmed before the list opens and a suggestion replaces it, so it must
    // not turn up among the commits.
    ui.Type(u" typed");
    ui.Key(keys::kDown);
    ASSERT_TRUE(fonts->IsOpen());
    EXPECT_EQ(committed.size(), 1u) << "opening the list confirms nothing";
    // The typed text matches no suggestion, so the first Down goes to "Inter" and the second to
    // "Noto Serif".
    ui.Key(keys::kDown);
    ui.Key(keys::kDown);
    ui.Key(keys::kReturn);
    EXPECT_FALSE(fonts->IsOpen());
    EXPECT_EQ(fonts->GetText(), u"Noto Serif");
    EXPECT_TRUE(fonts->HasKeyboardFocus());
    EXPECT_EQ(committed, (std::vector<std::u16string>{u"Custom", u"Noto Serif"}));
}

TEST(ComboBox, FitsItsSuggestionsButIsNoNarrowerThanANumberField)
{
    ControlHarness ui;
    // Its suggestions are so short that the lower limit decides, which is why the width is
    // compared for equality with a number field's. With no suggestions at all, the width is that
    // of a plain text field.
    const auto sizes = ui.Add(MakeRef<ComboBox>(std::vector<std::u16string>{u"8", u"12", u"72"}));
    const auto names = ui.Add(MakeRef<ComboBox>(std::vector<std::u16string>{u"A family name long enough to widen it"}));
    const auto plain = ui.Add(MakeRef<ComboBox>());
    const float numberWidth = MakeRef<NumberField>(0, 100)->GetPreferredSize().width;
    EXPECT_EQ(sizes->GetPreferredSize().width, numberWidth);
    EXPECT_GT(names->GetPreferredSize().width, plain->GetPreferredSize().width);
    EXPECT_EQ(plain->GetPreferredSize().width, MakeRef<TextField>()->GetPreferredSize().width);
}

TEST(Slider, KeysAndTheMouseStepWithinTheRange)
{
    ControlHarness ui;
    auto slider = ui.Add(MakeRef<Slider>(0, 100, 5));
    int changes = 0;
    slider->SetOnChange([&] { ++changes; });
    ui.Focus(*slider);
    struct Step {
        int key;
        double value;
    };
    // Each step starts from the value the one before it left, so their order matters. The arrows
    // move by one step of 5, and 0x21 by two, from 5 to 15; 0x23 goes to the upper end and 0x24 to
    // the lower.
    for (const auto& [key, value] : {Step{keys::kRight, 5}, Step{keys::kUp, 10}, Step{keys::kLeft, 5}, Step{0x21, 15},
                                     Step{0x23, 100}, Step{keys::kRight, 100}, Step{0x24, 0}, Step{keys::kDown, 0}}) {
        ui.Key(key);
        EXPECT_EQ(slider->GetValue(), value) << "key " << key;
    }
    // Eight keys, of which two press against an end (Right at 100, Down at 0), leave six changes.
    EXPECT_EQ(changes, 6) << "no change at the ends";
    // Steps are 5 wide, so 42 goes to the nearest one, 40.
    slider->SetValue(42);
    EXPECT_EQ(slider->GetValue(), 40) << "whole steps";

    const RectF box = slider->GetBoundsInRoot();
    // One unit inside the right edge, so that the press still hits the slider; the value there
    // comes out as the full 100.
    ui.Press({box.Right() - 1, box.Center().y});
    EXPECT_EQ(slider->GetValue(), 100);
    // Far left of the slider with the button still held: the value stops at the lower end of the
    // range instead of passing it.
    ui.Move({box.x - 50, box.Center().y});
    EXPECT_EQ(slider->GetValue(), 0) << "the drag follows outside the slider";
    ui.Release({box.x - 50, box.Center().y});
}

TEST(ToolTip, ShowsBesideItsControlInsideTheWindowAndTakesNoInput)
{
    ControlHarness ui;
    auto button = ui.Add(MakeRef<Button>(u"Fit"));
    EXPECT_EQ(ToolTip::ShowFor(*button), nullptr) << "none set";
    button->SetToolTip(u"Fits the frame to its content");
    auto tip = ToolTip::ShowFor(*button);
    ASSERT_NE(tip, nullptr);
    EXPECT_GE(tip->GetBounds().y, button->GetBoundsInRoot().Bottom());
    // The tip covers this point, yet the hit test has to find something else there, so that it
    // cannot take clicks from what lies under it.
    EXPECT_NE(ui.root->HitTest(tip->GetBounds().Center()), tip.get());
    tip->Hide();
    EXPECT_EQ(tip->GetParent(), nullptr);
}

TEST(ToolTip, StandsClearOfTheControlsThePointerMayGoOnToClick)
{
    // A column of tools, as the tool box's: below the first would cover the second, so the tip goes beside it.
    ControlHarness ui;
    auto frame = ui.Add(MakeRef<Button>(u"F"));
    auto type = ui.Add(MakeRef<Button>(u"T"));
    auto label = ui.Add(MakeRef<Label>(u"Not clicked"));
    frame->SetToolTip(u"Frame Tool (F)");
    auto tip = ToolTip::ShowFor(*frame);
    ASSERT_NE(tip, nullptr);
    const RectF shown = tip->GetBounds();
    EXPECT_FALSE(shown.Intersects(frame->GetBoundsInRoot())) << "clear of its own control";
    EXPECT_FALSE(shown.Intersects(type->GetBoundsInRoot())) << "clear of the next tool";
    EXPECT_GE(shown.x, frame->GetBoundsInRoot().Right()) << "beside it";
    EXPECT_TRUE(ui.root->GetLocalBounds().Contains(shown.Origin()) && shown.Right() <= 400) << "inside the window";
    tip->Hide();

    // The last of the column has nothing that takes input below it: the tip goes below, over the label.
    type->SetToolTip(u"Type Tool (T)");
    tip = ToolTip::ShowFor(*type);
    ASSERT_NE(tip, nullptr);
    EXPECT_GE(tip->GetBounds().y, type->GetBoundsInRoot().Bottom());
    (void)label;
    tip->Hide();
}

TEST(ToolTip, ALongTextWrapsAtTheWidthItsControlAsksFor)
{
    ControlHarness ui;
    auto button = ui.Add(MakeRef<Button>(u"Fit"));
    button->SetToolTip(u"Fits the frame to its content, then moves the content so that its top left corner meets the "
                       u"frame's own and nothing of it is cut off at the edges");
    // Shows the tip, measures it and hides it again, so that each call lays out a new one with the
    // width set at that moment. Without a tip the width is 0.
    const auto widthOfTip = [&] {
        auto tip = ToolTip::ShowFor(*button);
        const float width = tip ? tip->GetBounds().width : 0;
        if (tip)
            tip->Hide();
        return width;
    };
    const float standard = widthOfTip();
    button->SetToolTipWidth(400);
    const float wide = widthOfTip();
    EXPECT_GT(wide, standard + 100) << "the text wraps later";
    // The width asked for is that of the text; the tip adds its padding on both sides.
    EXPECT_LE(wide, 400 + 2 * theme::CurrentTheme().GetMetrics().Spacing(1.5f));
    // Clearing the width brings back the standard one, so the tip measures the same as at first.
    button->SetToolTipWidth(std::nullopt);
    EXPECT_EQ(widthOfTip(), standard);
}

TEST(ToolTip, ShowsWhileTheMouseRestsOnItsControlAndGoesWhenTheMouseLeaves)
{
    using namespace std::chrono_literals;
    const auto delay = std::chrono::milliseconds(ToolTip::kDelayMilliseconds);
    // Created before the harness, so that the tip's wait runs on its clock and the test need not
    // sit through the delay.
    display::OffscreenDisplay display; // virtual time
    ControlHarness ui;
    auto button = ui.Add(MakeRef<Button>(u"Fit"));
    button->SetToolTip(u"Fits the frame to its content");
    auto other = ui.Add(MakeRef<Button>(u"Other"));
    const auto tips = [&] {
        return std::ranges::count_if(ui.root->GetChildren(),
                                     [](const auto& child) { return dynamic_cast<ToolTip*>(child.get()) != nullptr; });
    };

    ui.Move(button->GetBoundsInRoot().Center());
    // The two waits stop 100 ms short of the delay and then 100 ms past it, so the tip has to
    // appear between them.
    windows::DispatchMessagesFor(delay - 100ms);
    EXPECT_EQ(tips(), 0) << "not at once";
    windows::DispatchMessagesFor(200ms);
    EXPECT_EQ(tips(), 1);
    ui.Move(other->GetBoundsInRoot().Center());
    EXPECT_EQ(tips(), 0);

    // Passing over the control on the way elsewhere shows nothing.
    ui.Move(button->GetBoundsInRoot().Center());
    windows::DispatchMessagesFor(100ms);
    ui.Move(other->GetBoundsInRoot().Center());
    // Long enough for a wait that was not cancelled to run out and show the tip after all.
    windows::DispatchMessagesFor(2 * delay);
    EXPECT_EQ(tips(), 0);
}

// A tip stands clear of what the person turns to: a key pressed anywhere ends it, or the wait for it; a pop-up that
// opens, a drop-down's list above all, ends it; and while a pop-up is open, resting on a control shows none.
TEST(ToolTip, GoesWhenAKeyIsPressedOrAPopUpOpensAndStaysAwayWhileOneIsOpen)
{
    using namespace std::chrono_literals;
    const auto delay = std::chrono::milliseconds(ToolTip::kDelayMilliseconds);
    display::OffscreenDisplay display; // virtual time
    ControlHarness ui;
    auto button = ui.Add(MakeRef<Button>(u"Zoom"));
    button->SetToolTip(u"Zoom");
    auto anchor = ui.Add(MakeRef<Button>(u"Font"));
    anchor->SetBounds({300, 20, 80, 24});
    const auto tips = [&] {
        return std::ranges::count_if(ui.root->GetChildren(),
                                     [](const auto& child) { return dynamic_cast<ToolTip*>(child.get()) != nullptr; });
    };
    // A window outside the harness's tree receives the keys, so that they pass through the message
    // queue as a key pressed elsewhere would, and not through the tree that holds the tip.
    WNDCLASSW keyClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = u"ToolTipKeys"};
    RegisterClassW(&keyClass);
    // This name does not hide the namespace alias in keys::kReturn, as lookup before :: passes
    // over variables.
    const HWND keys =
        CreateWindowExW(0, u"ToolTipKeys", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Posting only queues the key, so messages have to be dispatched before it has any effect.
    const auto press = [&](int key) {
        PostMessageW(keys, WM_KEYDOWN, WPARAM(key), 0);
        windows::DispatchMessagesFor(10ms);
    };

    ui.Move(button->GetBoundsInRoot().Center());
    windows::DispatchMessagesFor(delay + 100ms);
    ASSERT_EQ(tips(), 1);
    press(keys::kReturn);
    EXPECT_EQ(tips(), 0) << "Enter ends the tip";
    windows::DispatchMessagesFor(2 * delay);
    EXPECT_EQ(tips(), 0) << "and it does not come back while the mouse stays";

    // A key while the tip is yet to show ends the wait.
    ui.Move(anchor->GetBoundsInRoot().Center());
    ui.Move(button->GetBoundsInRoot().Center());
    // Half the delay, so the key arrives while the wait is running and no tip is in view yet.
    windows::DispatchMessagesFor(delay / 2);
    press('A');
    windows::DispatchMessagesFor(2 * delay);
    EXPECT_EQ(tips(), 0);

    // Shown, then a list opens: the tip goes, and resting on the control while the list is open shows none.
    ui.Move(anchor->GetBoundsInRoot().Center());
    ui.Move(button->GetBoundsInRoot().Center());
    windows::DispatchMessagesFor(delay + 100ms);
    ASSERT_EQ(tips(), 1);
    auto list = MakeRef<ListView>(std::vector<std::u16string>{u"Serif", u"Sans"});
    auto popup = MakeRef<Popup>(list);
    // Opening has to remove the tip at once, as the check that follows dispatches no messages in
    // between.
    ASSERT_TRUE(popup->Open(*anchor));
    EXPECT_EQ(tips(), 0);
    ui.Move(anchor->GetBoundsInRoot().Center());
    ui.Move(button->GetBoundsInRoot().Center());
    windows::DispatchMessagesFor(2 * delay);
    EXPECT_EQ(tips(), 0) << "no tip over an open list";
    popup->Close();
    ui.Move(anchor->GetBoundsInRoot().Center());
    ui.Move(button->GetBoundsInRoot().Center());
    windows::DispatchMessagesFor(delay + 100ms);
    EXPECT_EQ(tips(), 1) << "once it is closed, tips show again";
    ToolTip::HideAll();
    // The window goes first, as its class cannot be unregistered while a window of it exists.
    DestroyWindow(keys);
    UnregisterClassW(u"ToolTipKeys", nullptr);
}

TEST(ToolTip, ALabelDrawnShorterThanItsTextOffersTheWholeOfItWhileTheMouseRestsOnIt)
{
    using namespace std::chrono_literals;
    const auto delay = std::chrono::milliseconds(ToolTip::kDelayMilliseconds);
    display::OffscreenDisplay display; // virtual time
    ControlHarness ui;
    const std::u16string text = u"Cannot write a-folder-with-a-rather-long-name/Untitled-1.pdf";
    auto label = ui.Add(MakeRef<Label>(text));
    auto other = ui.Add(MakeRef<Button>(u"Other"));
    const SizeF whole = label->GetPreferredSize();
    const PointF at = label->GetBounds().Origin();
    // At its preferred size the label shows its whole text, so there is nothing for a tip to add.
    label->SetBounds(RectF::At(at, whole));
    EXPECT_EQ(ToolTip::ShowFor(*label), nullptr) << "all of it is in view";

    // Half the width cuts the text short, and that alone makes the label offer a tip, as none has
    // been set on it.
    label->SetBounds(RectF::At(at, {whole.width / 2, whole.height}));
    const auto tips = [&] {
        return std::ranges::count_if(ui.root->GetChildren(),
                                     [](const auto& child) { return dynamic_cast<ToolTip*>(child.get()) != nullptr; });
    };
    ui.Move(label->GetBoundsInRoot().Center());
    windows::DispatchMessagesFor(delay + 100ms);
    ASSERT_EQ(tips(), 1);
    // The assertion above has made sure that there is one tip, so the iterator can be
    // dereferenced.
    const auto shown = std::ranges::find_if(
        ui.root->GetChildren(), [](const auto& child) { return dynamic_cast<ToolTip*>(child.get()) != nullptr; });
    EXPECT_EQ(static_cast<ToolTip&>(**shown).GetText(), text);
    ui.Move(other->GetBoundsInRoot().Center());
    EXPECT_EQ(tips(), 0) << "and it goes when the mouse leaves";

    // The label is still cut short here, so both texts could be offered and the one set on it has
    // to win.
    label->SetToolTip(u"Its own tip");
    EXPECT_EQ(ToolTip::TextFor(*label), u"Its own tip") << "a tip of its own comes first";
}

} // namespace
} // namespace lumoui::controls
