/*
 * Checks how the button controls answer keys, clicks and focus, and what they tell their
 * listeners. Most tests add controls to a harness, count or record the callbacks, and send input
 * through the root, so focus, hover and press states carry over from one step to the next and the
 * order of the steps matters. The last test needs no tree: it checks the geometry of a mark and
 * its title.
 */
#include "tests/platform/lumo/controls/ControlHarness.h"

#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/IconButton.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/scrivet/TextLayout.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

namespace keys = ui::keys;

TEST(Buttons, SpaceEnterAndAClickActivateOnceEachAndAPressLeavingTheButtonDoesNothing)
{
    ControlHarness ui;
    auto button = ui.Add(MakeRef<Button>(u"Apply"));
    int clicks = 0;
    button->SetOnActivate([&] { ++clicks; });
    ui.Focus(*button);

    ui.root->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kKeyDown, .key = keys::kSpace});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0) << "Space acts when it comes up";
    ui.root->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kKeyUp, .key = keys::kSpace});
    EXPECT_EQ(clicks, 1);
    // Return is sent as a down and an up, and the pair must count once.
    ui.Key(keys::kReturn);
    EXPECT_EQ(clicks, 2);
    ui.Click(*button);
    EXPECT_EQ(clicks, 3);

    const PointF inside = button->GetBoundsInRoot().Center();
    // The far corner of the root is clear of the button, so the release there must not count even
    // though the press began inside.
    ui.Press(inside);
    ui.Move({390, 290});
    // The two are checked together: the button may stay pressed while the pointer is away, as long
    // as it is not hovered too.
    EXPECT_FALSE(button->GetLook().hovered && button->IsPressed()) << "not shown pressed outside";
    ui.Release({390, 290});
    EXPECT_EQ(clicks, 3);

    button->UI_SetDisabled(true);
    // Disabling stops the direct call to Activate as well as the click, so the count stays at 3.
    ui.Click(*button);
    button->Activate();
    EXPECT_EQ(clicks, 3);
}

TEST(Buttons, CheckBoxesAndTogglesChangeBeforeTheirListenerHears)
{
    ControlHarness ui;
    auto box = ui.Add(MakeRef<CheckBox>(u"Hyphenate"));
    auto toggle = ui.Add(MakeRef<IconButton>(ControlIcon::kGear));
    toggle->SetToggle(true);
    std::vector<bool> heard;
    // Reads the state during the callback rather than after it, so a listener called before the
    // change would record the old value.
    box->SetOnActivate([&] { heard.push_back(box->IsChecked()); });

    struct Step {
        CheckBox::State before;
        CheckBox::State after;
    };
    // A mixed box goes straight to checked, not to unchecked.
    for (const auto& [before, after] : {Step{CheckBox::State::kUnchecked, CheckBox::State::kChecked},
                                        Step{CheckBox::State::kChecked, CheckBox::State::kUnchecked},
                                        Step{CheckBox::State::kMixed, CheckBox::State::kChecked}}) {
        box->SetState(before);
        ui.Focus(*box);
        ui.Key(keys::kSpace);
        EXPECT_EQ(box->GetState(), after);
    }
    // One entry for each key stroke: the SetState calls that prepare the steps do not reach the
    // listener.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));

    ui.Click(*toggle);
    EXPECT_TRUE(toggle->IsOn());
    ui.Click(*toggle);
    EXPECT_FALSE(toggle->IsOn());
}

TEST(Buttons, ArrowsMoveTheChoiceAndTheFocusThroughARadioGroupSkippingDisabledOnes)
{
    ControlHarness ui;
    auto group = RadioGroup::Create();
    std::vector<std::size_t> changes;
    // Indices follow the order in which the buttons joined the group: left is 0, centre 1 and
    // right 2.
    group->SetOnChange([&](std::size_t index) { changes.push_back(index); });
    auto left = ui.Add(MakeRef<RadioButton>(u"Left", group));
    auto centre = ui.Add(MakeRef<RadioButton>(u"Centre", group));
    auto right = ui.Add(MakeRef<RadioButton>(u"Right", group));
    centre->UI_SetDisabled(true);

    // The click must also give left the focus, since the arrow keys that follow go to whatever has
    // it.
    ui.Click(*left);
    EXPECT_TRUE(left->IsChosen());
    ui.Key(keys::kDown);
    EXPECT_TRUE(right->IsChosen());
    EXPECT_TRUE(right->HasKeyboardFocus());
    ui.Key(keys::kDown);
    EXPECT_TRUE(left->IsChosen()) << "wraps round";
    ui.Key(keys::kUp);
    EXPECT_TRUE(right->IsChosen());
    EXPECT_FALSE(centre->IsChosen());
    // The click gives 0, Down skips the disabled 1 to give 2, Down wraps to 0 and Up wraps back to
    // 2. Each change is heard once.
    EXPECT_EQ(changes, (std::vector<std::size_t>{0, 2, 0, 2}));

    // Tab comes to the group once, at its choice.
    auto after = ui.Add(MakeRef<Button>(u"After"));
    ui.Focus(*after);
    ui.Key(keys::kTab, ui::kShift);
    EXPECT_TRUE(right->HasKeyboardFocus());
    // Left is enabled but not chosen, so going back passes it by. Nothing else comes before the
    // group, and the focus wraps to the last control.
    ui.Key(keys::kTab, ui::kShift);
    EXPECT_TRUE(after->HasKeyboardFocus()) << "wrapped round past the other buttons of the group";
}

TEST(Buttons, ALinkIsActivatedFromTheKeyboardToo)
{
    ControlHarness ui;
    auto link = ui.Add(MakeRef<Link>(u"Learn more"));
    int opened = 0;
    link->SetOnActivate([&] { ++opened; });
    ui.Focus(*link);
    ui.Key(keys::kReturn);
    ui.Click(*link);
    EXPECT_EQ(opened, 2);
}

TEST(Buttons, TheButtonThatEnterPressesIsTheOneThatLooksDefault)
{
    ControlHarness ui;
    auto ok = ui.Add(MakeRef<Button>(u"OK"));
    ok->SetDefault(true);
    auto cancel = ui.Add(MakeRef<Button>(u"Cancel"));
    auto field = ui.Add(MakeRef<TextField>());
    int cancelled = 0;
    cancel->SetOnActivate([&] { ++cancelled; });

    // With nothing focused, the look belongs to the button marked as default. A focused button
    // borrows it, and the mark itself stays on OK.
    EXPECT_TRUE(ok->LooksDefault());
    ui.Focus(*cancel);
    EXPECT_TRUE(cancel->LooksDefault());
    EXPECT_FALSE(ok->LooksDefault()) << "only one button looks default";
    // Shows that the look tells the truth: Return goes to Cancel, which has the focus, and not to
    // the marked button.
    ui.Key(keys::kReturn);
    EXPECT_EQ(cancelled, 1);

    ui.Focus(*field);
    EXPECT_TRUE(ok->LooksDefault()) << "Enter in a field goes to the dialog's default";
    EXPECT_FALSE(cancel->LooksDefault());
}

TEST(Buttons, AMarksFocusRingClearsTheBoxAndTheWholeTitle)
{
    const auto& theme = theme::CurrentTheme();
    const float ring = theme.GetMetrics().focusRingWidth;
    const std::u16string title = u"Don't show again";
    const float width = MarkedWidth(title);
    // The mark is laid out in the very width that MarkedWidth asks for, so the two must agree on
    // the room for box, gap, title and ring. The ring's width is kept free at both ends.
    const auto layout = LayOutMark({0, 0, width, theme.GetMetrics().controlHeight});
    EXPECT_GT(layout.mark.x, ring) << "the ring does not touch the box";
    EXPECT_LT(layout.title.Right(), width - ring);
    EXPECT_GE(layout.title.width, scrivet::MeasureText(title, theme.FontFor(theme::FontRole::kBody)).width)
        << "the last letter is not clipped";
}

} // namespace
} // namespace lumoui::controls
