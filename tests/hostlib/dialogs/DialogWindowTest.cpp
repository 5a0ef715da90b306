/*
 * Drives dialog windows on an offscreen display with injected keys and clicks, and checks their
 * placement, scrolling, focus, ending and effect on idle tasks. A test builds a tree of controls,
 * hands its root to a DialogWindow, injects input and pumps messages before it looks at the
 * outcome. RunModal blocks for a modal dialog, so there the input comes from an idle hook or from
 * a timer set beforehand. The timer callbacks have no argument for a test's own data and go
 * through the globals endRun and steps, which must be filled before the timer fires.
 */
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/idle/IdleFlagHold.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/PopupModalDialog.h"
#include "platform/lumo/controls/text/ComboBox.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/core/CustomSettings.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/PumpMessages.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using display::Key;
using namespace lumoui;
using namespace lumoui::controls;

/// Dialogs on the offscreen display, over a shown document window for those that have an owner.
class DialogWindowTest : public testing::Test {
protected:
    // The body of a destructor runs before the members go, so the owner window is closed while the
    // display still stands.
    ~DialogWindowTest() override { CloseOwnerWindow(owner_, kClass); }

    static constexpr char16_t kClass[] = u"DialogOwner";
    // The order of these members matters: the injector is built on the display, and the owner
    // window is opened once both are there.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = OpenOwnerWindow(kClass, u"Document");
};

// For a modeless dialog RunModal returns 0 at once, and the real results arrive through the
// SetOnEnd callback. EndModal reports a result without taking the window away, which is why Escape
// can still give a second one after Enter.
TEST_F(DialogWindowTest, AModelessDialogLeavesItsOwnerWorkingAndEndsByItsKeys)
{

    auto root = MakeRef<ui::UI_RootNode>();
    auto column = MakeRef<Column>();
    column->AddChild(MakeRef<TextField>());
    auto cancel = MakeRef<Button>(u"Close");
    auto apply = MakeRef<Button>(u"Apply");
    column->AddChild(cancel);
    column->AddChild(apply);
    root->AddChild(column);

    // Declared outside the block so that it outlives the dialog whose callback writes to it.
    std::vector<int32_t> ends;
    {
        DialogWindow dialog(owner_, u"Find", root, DialogWindow::Mode::kModeless);
        dialog.SetDefaultButton(apply.get());
        dialog.SetCancelButton(cancel.get());
        apply->SetOnActivate([&] { dialog.EndModal(1); });
        cancel->SetOnActivate([&] { dialog.EndModal(2); });
        dialog.SetOnEnd([&](int32_t result) { ends.push_back(result); });
        EXPECT_TRUE(IsWindowEnabled(owner_));
        EXPECT_EQ(dialog.RunModal(), 0);

        // Enter presses the default button and gives 1, Escape presses the cancel button and gives
        // 2. Neither button needs the focus, which is why the column starts with a text field.
        hands_.PressChord({Key::Enter});
        hands_.PressChord({Key::Escape});
        PumpMessages(display_);
    }
    EXPECT_EQ(ends, (std::vector<int32_t>{1, 2}));
    // Checked again with the dialog gone, since its destruction must not leave the owner disabled
    // either.
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(DialogWindowTest, ADialogWithoutAnOwnerStandsInTheMiddleOfTheScreen)
{
    auto root = MakeRef<ui::UI_RootNode>();
    root->AddChild(MakeRef<Button>(u"Quit Anyway"));
    DialogWindow dialog(nullptr, u"Session", root, DialogWindow::Mode::kModeless);
    EXPECT_EQ(dialog.RunModal(), 0);
    PumpMessages(display_);

    // The middle is that of the work area, which leaves out the taskbar, and not that of the whole
    // screen.
    RECT area{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
    RECT placed{};
    ASSERT_TRUE(GetWindowRect(dialog.GetWindow(), &placed));
    // A window that filled the work area would have the same middle, so the corner must also lie
    // strictly inside.
    EXPECT_GT(placed.left, area.left);
    EXPECT_GT(placed.top, area.top);
    // One pixel of tolerance covers the halving of odd sums.
    EXPECT_NEAR((placed.left + placed.right) / 2, (area.left + area.right) / 2, 1);
    EXPECT_NEAR((placed.top + placed.bottom) / 2, (area.top + area.bottom) / 2, 1);
}

TEST_F(DialogWindowTest, ADialogStandsOverItsOwnerOnAScreenLeftOfOrAboveTheMainOneAndStaysWhereItIsMoved)
{
    // The second screen's bounds go with the top left corner at which the owner is put on that
    // screen.
    struct Layout {
        const char* name;
        display::Rect second;
        POINT owner;
    };
    const display::Rect main{0, 0, 1600, 1000};
    for (const Layout& layout :
         {Layout{"left", {-1280, 0, 1280, 1024}, {-1100, 200}}, Layout{"above", {0, -900, 1600, 900}, {300, -800}}}) {
        SCOPED_TRACE(layout.name);
        // The main screen keeps 40 pixels at its foot out of the work area; the second screen is
        // work area throughout.
        display_.SetMonitors({{main, {0, 0, 1600, 960}}, {layout.second, layout.second}});
        PumpMessages(display_);
        // At 800 by 600 the owner lies wholly on the second screen. In the "left" layout it spans
        // -1100 to -300 across and 200 to 800 down, so the dialog's middle must be near (-700,
        // 500). In the "above" layout the middle is (700, -500). A placement that held coordinates
        // at zero or above would miss both.
        SetWindowPos(owner_, nullptr, layout.owner.x, layout.owner.y, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
        auto root = MakeRef<ui::UI_RootNode>();
        root->AddChild(MakeRef<Button>(u"Close"));
        DialogWindow dialog(owner_, u"Find", root, DialogWindow::Mode::kModeless);
        PumpMessages(display_);

        RECT over{}, placed{};
        ASSERT_TRUE(GetWindowRect(owner_, &over));
        ASSERT_TRUE(GetWindowRect(dialog.GetWindow(), &placed));
        EXPECT_NEAR((placed.left + placed.right) / 2, (over.left + over.right) / 2, 1);
        EXPECT_NEAR((placed.top + placed.bottom) / 2, (over.top + over.bottom) / 2, 1);

        // Moved to the main screen by the user, it stays there as its content is laid out again.
        SetWindowPos(dialog.GetWindow(), nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // The position 400, 300 is far from the owner's middle in both layouts, so a dialog
        // centred anew by this call would be noticed.
        dialog.SizeToContent();
        ASSERT_TRUE(GetWindowRect(dialog.GetWindow(), &placed));
        EXPECT_EQ(placed.left, 400);
        EXPECT_EQ(placed.top, 300);
    }
}

// A form taller than the screen's work area makes a dialog that fits it: the form scrolls inside, Tab brings each
// control it reaches into view, and the buttons at its foot can be reached. A form that fits is shown whole again.
TEST_F(DialogWindowTest, AFormTallerThanTheScreenScrollsInADialogThatFitsIt)
{
    // The work area ends at 960 on a screen 1000 high, so a dialog fitted to the screen instead
    // would be caught below.
    display_.SetMonitors({{{0, 0, 1600, 1000}, {0, 0, 1600, 960}}});
    PumpMessages(display_);
    auto root = MakeRef<ui::UI_RootNode>();
    auto column = MakeRef<Column>();
    std::vector<IntrusivePtr<CheckBox>> boxes;
    // The letters start again after Z, so rows 0, 26 and 52 are all "Option A". The boxes are
    // therefore told apart by pointer, through the vector that also keeps them alive once they
    // leave the column.
    for (int row = 0; row < 60; ++row)
        column->AddChild(
            boxes.emplace_back(MakeRef<CheckBox>(u"Option " + std::u16string(1, char16_t(u'A' + row % 26)))));
    auto ok = MakeRef<Button>(u"OK");
    column->AddChild(ok);
    root->AddChild(column);
    // Without this height there would be nothing to scroll, and the checks below would prove
    // nothing.
    ASSERT_GT(PreferredSizeOf(*column).height, 1000) << "the form is taller than the screen";

    DialogWindow dialog(owner_, u"Preferences", root, DialogWindow::Mode::kModeless);
    dialog.SetDefaultButton(ok.get());
    PumpMessages(display_);
    RECT placed{};
    ASSERT_TRUE(GetWindowRect(dialog.GetWindow(), &placed));
    EXPECT_GE(placed.top, 0);
    EXPECT_LE(placed.bottom, 960) << "the dialog stands within the work area";
    // A node counts as shown only when its whole height lies within the root's bounds; a control
    // cut off at the edge does not. The width is not looked at.
    const auto shown = [&root](const UI_Node& node) {
        const RectF at = node.GetBoundsInRoot();
        const RectF view = root->GetLocalBounds();
        return at.y >= view.y && at.Bottom() <= view.Bottom();
    };
    // The form starts at its top, so the first box is in view although the default button is the
    // one at the foot.
    EXPECT_TRUE(shown(*boxes.front()));
    EXPECT_FALSE(shown(*ok)) << "the foot of the form waits below";

    // Shift+Tab from the first control comes round to the last, OK, which scrolls into view.
    ASSERT_EQ(root->GetFocusedNode(), boxes.front().get());
    hands_.PressChord({Key::Shift, Key::Tab});
    PumpMessages(display_);
    ASSERT_EQ(root->GetFocusedNode(), ok.get());
    EXPECT_TRUE(shown(*ok));
    // The first box has gone out of view, so the form really scrolled and did not merely grow.
    EXPECT_FALSE(shown(*boxes.front()));

    // Short again, the form shows whole, without the scroller, and keeps its focus.
    while (column->GetChildren().size() > 3)
        column->RemoveChild(*column->GetChildren().front());
    // Taking children from the front leaves the last three of 61, two check boxes and OK. The
    // focused button is never removed, so the focus has no reason to move.
    dialog.SizeToContent();
    // The column must be the root's direct child again; a scroller left between them would be
    // found here instead.
    EXPECT_EQ(root->GetChildren().front().get(), column.get());
    EXPECT_EQ(root->GetFocusedNode(), ok.get());
    EXPECT_TRUE(shown(*ok));
}

// Each round sends Escape and then WM_CLOSE to the same dialog, and both must press the same
// button. Without a cancel button that is the first visible button marked with SetEscape. A button
// given to SetCancelButton comes before the marked ones, though it stands last in the column and
// has no mark itself.
TEST_F(DialogWindowTest, EscapeAndTheCloseBoxPressTheCancelButtonElseTheFirstShownMarkedOne)
{

    for (const bool withCancel : {false, true}) {
        SCOPED_TRACE(withCancel ? "with a cancel button" : "without one");
        auto root = MakeRef<ui::UI_RootNode>();
        auto column = MakeRef<Column>();
        auto hidden = MakeRef<Button>(u"Hidden");
        auto marked = MakeRef<Button>(u"Marked");
        auto later = MakeRef<Button>(u"Later");
        auto cancel = MakeRef<Button>(u"Cancel");
        for (auto* button : {hidden.get(), marked.get(), later.get()})
            button->SetEscape(true);
        // The hidden button is marked and stands first, so a search that ignored visibility would
        // choose it and give 1.
        hidden->SetVisible(false);
        for (const auto& button : {hidden, marked, later, cancel})
            column->AddChild(button);
        root->AddChild(column);

        // Kept outside the block because the dialog's end callback holds a reference to it.
        std::vector<int32_t> ends;
        {
            DialogWindow dialog(owner_, u"Choose", root, DialogWindow::Mode::kModeless);
            if (withCancel)
                dialog.SetCancelButton(cancel.get());
            const std::vector<Button*> buttons{hidden.get(), marked.get(), later.get(), cancel.get()};
            // The results count from 1 in the order of the list: hidden 1, marked 2, later 3,
            // cancel 4. The index is captured by value because the loop goes on changing it.
            for (std::size_t i = 0; i < buttons.size(); ++i)
                buttons[i]->SetOnActivate([&dialog, i] { dialog.EndModal(int32_t(i + 1)); });
            dialog.SetOnEnd([&](int32_t ended) { ends.push_back(ended); });
            (void)dialog.RunModal();

            hands_.PressChord({Key::Escape});
            PumpMessages(display_);
            // The modeless window is still there after Escape has ended it once, so the close
            // message has a window to go to.
            PostMessageW(dialog.GetWindow(), WM_CLOSE, 0, 0);
            PumpMessages(display_);
        }
        // Two equal entries show that each way pressed one button once: 4 is the cancel button, 2
        // the marked one.
        EXPECT_EQ(ends, withCancel ? (std::vector<int32_t>{4, 4}) : (std::vector<int32_t>{2, 2}));
    }
}

/// A control of the application's own that acts when pressed, as a tab or a tile does.
class Tile final : public ButtonBase { };

// The focus is found by its effect: Space goes to whatever control has it. A button, tile or link
// adds its name to the list, the text field takes a blank, and the check box becomes checked.
TEST_F(DialogWindowTest, TheFirstFocusIsOnTheFirstFieldOrElseTheDefaultButtonAndNeverOnALink)
{
    // A help link stands first, as in the warning that a document is damaged: Space there would open the browser.
    enum class Before { kNothing, kTextField, kCheckBox, kTile };
    // A field or check box gets the first focus even when there is a default button. A tile does
    // not: with a default, OK wins over it, and without one the tile wins only because it stands
    // before Cancel.
    const struct {
        const char* name;
        Before before;
        bool withDefault;
        // The whole list is compared, so a second control that reacted to the same Space would
        // fail the case too.
        std::vector<std::string> pressed;
    } cases[] = {
        {"the default button", Before::kNothing, true, {"OK"}},
        {"a text field before it", Before::kTextField, true, {"typed"}},
        {"a check box before it", Before::kCheckBox, true, {"checked"}},
        {"a control that acts before it", Before::kTile, true, {"OK"}},
        {"without a default, the first button", Before::kNothing, false, {"Cancel"}},
        {"without a default, a control that acts", Before::kTile, false, {"Tile"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto root = MakeRef<ui::UI_RootNode>();
        auto column = MakeRef<Column>();
        auto link = MakeRef<Link>(u"Help");
        // The field, box and tile are made in each case but join the column only where the case
        // asks for them. One left out gets no input, so its check below finds it empty or
        // unchecked.
        auto field = MakeRef<TextField>();
        auto box = MakeRef<CheckBox>(u"Repair");
        auto tile = MakeRef<Tile>();
        auto cancel = MakeRef<Button>(u"Cancel");
        auto ok = MakeRef<Button>(u"OK");
        // The link comes first in each case, so a focus given by order alone would land on it and
        // record "Help".
        column->AddChild(link);
        if (test.before == Before::kTextField)
            column->AddChild(field);
        if (test.before == Before::kCheckBox)
            column->AddChild(box);
        if (test.before == Before::kTile)
            column->AddChild(tile);
        column->AddChild(cancel);
        column->AddChild(ok);
        root->AddChild(column);

        std::vector<std::string> pressed;
        link->SetOnActivate([&] { pressed.emplace_back("Help"); });
        tile->SetOnActivate([&] { pressed.emplace_back("Tile"); });
        cancel->SetOnActivate([&] { pressed.emplace_back("Cancel"); });
        ok->SetOnActivate([&] { pressed.emplace_back("OK"); });
        DialogWindow dialog(owner_, u"Warning", root, DialogWindow::Mode::kModeless);
        // The default button is named after the window was built, and the first focus must still
        // take it into account.
        if (test.withDefault)
            dialog.SetDefaultButton(ok.get());
        PumpMessages(display_);
        hands_.PressChord({Key::Space});
        PumpMessages(display_);
        if (field->GetText() == u" ")
            pressed.emplace_back("typed");
        if (box->IsChecked())
            pressed.emplace_back("checked");
        EXPECT_EQ(pressed, test.pressed);
    }
}

// An open list must keep Enter to itself. Two presses are sent, one with the list open and one
// with it closed, and only the second may end the dialog.
TEST_F(DialogWindowTest, EnterInAnOpenDropDownChoosesTheEntryAndLeavesTheDialogOpen)
{

    auto root = MakeRef<ui::UI_RootNode>();
    auto column = MakeRef<Column>();
    auto list = MakeRef<DropDown>(std::vector<std::u16string>{u"Normal", u"None", u"Fast"});
    // The chosen index counts from 0, so this is "Fast". One step up then lands on "None", index
    // 1, which differs both from the start and from the first entry.
    list->Choose(2);
    auto ok = MakeRef<Button>(u"OK");
    column->AddChild(list);
    column->AddChild(ok);
    root->AddChild(column);

    std::vector<int32_t> ends;
    {
        DialogWindow dialog(owner_, u"Preferences", root, DialogWindow::Mode::kModeless);
        dialog.SetDefaultButton(ok.get());
        ok->SetOnActivate([&] { dialog.EndModal(1); });
        dialog.SetOnEnd([&](int32_t ended) { ends.push_back(ended); });
        (void)dialog.RunModal();
        // The focus is set by hand so that the keys that follow surely go to the list.
        root->SetFocusedNode(list.get(), ui::FocusReason::kProgram);

        // Alt+Down opens the list. The check after it matters, because with a closed list the next
        // Enter would go to the dialog.
        hands_.PressChord({Key::Alt, Key::Down});
        PumpMessages(display_);
        ASSERT_TRUE(list->IsOpen());
        hands_.PressChord({Key::Up});
        hands_.PressChord({Key::Enter});
        PumpMessages(display_);
        EXPECT_FALSE(list->IsOpen());
        EXPECT_EQ(list->GetChosen(), 1u);
        // Looked at before the second Enter, since afterwards an end is expected and could not be
        // told from an early one.
        EXPECT_TRUE(ends.empty()) << "the Enter that chose the entry also confirmed the dialog";

        // Closed, the list leaves Enter to the dialog.
        hands_.PressChord({Key::Enter});
        PumpMessages(display_);
    }
    // A single entry means that the first Enter was used up by the list and the second pressed OK
    // once.
    EXPECT_EQ(ends, std::vector<int32_t>{1});
}

// A suggestion list of a field opens over the dialog as a drop-down's does: its Enter chooses there too.
TEST_F(DialogWindowTest, EnterInAnOpenSuggestionListFillsTheFieldAndLeavesTheDialogOpen)
{

    auto root = MakeRef<ui::UI_RootNode>();
    auto column = MakeRef<Column>();
    auto field = MakeRef<ComboBox>(std::vector<std::u16string>{u"Normal", u"None", u"Fast"});
    // The text matches the third suggestion, so one step up from it gives "None".
    field->SetText(u"Fast");
    auto ok = MakeRef<Button>(u"OK");
    column->AddChild(field);
    column->AddChild(ok);
    root->AddChild(column);

    std::vector<int32_t> ends;
    {
        DialogWindow dialog(owner_, u"Preferences", root, DialogWindow::Mode::kModeless);
        dialog.SetDefaultButton(ok.get());
        ok->SetOnActivate([&] { dialog.EndModal(1); });
        dialog.SetOnEnd([&](int32_t ended) { ends.push_back(ended); });
        // RunModal is not called here: the modeless window takes keys as soon as it has been
        // built.
        root->SetFocusedNode(field.get(), ui::FocusReason::kProgram);

        hands_.PressChord({Key::Alt, Key::Down});
        PumpMessages(display_);
        ASSERT_TRUE(field->IsOpen());
        hands_.PressChord({Key::Up});
        hands_.PressChord({Key::Enter});
        PumpMessages(display_);
        EXPECT_FALSE(field->IsOpen());
        EXPECT_EQ(field->GetText(), u"None");
        EXPECT_TRUE(ends.empty()) << "the Enter that chose the suggestion also confirmed the dialog";

        // The list is closed by now, so this Enter reaches the default button although the field
        // still has the focus.
        hands_.PressChord({Key::Enter});
        PumpMessages(display_);
    }
    EXPECT_EQ(ends, std::vector<int32_t>{1});
}

// The dialog is ended from a message loop that runs inside its own. EndModal can then only note
// the result; RunModal returns it once the inner loop has given back control. Between the two
// IsModalEnding must be true, and after the return both it and IsModalRunning must be false.
TEST_F(DialogWindowTest, AModalDialogEndedInALoopNestedInItsOwnIsEndingUntilItsLoopReturns)
{

    auto root = MakeRef<ui::UI_RootNode>();
    auto ok = MakeRef<Button>(u"OK");
    root->AddChild(ok);
    // No mode is given, and a DialogWindow is then modal.
    DialogWindow dialog(owner_, u"Name", root);
    dialog.SetDefaultButton(ok.get());
    ok->SetOnActivate([&] { dialog.EndModal(1); });

    // Idle in the dialog's loop, a loop of its own takes the Enter that ends the dialog, and then hands back.
    std::vector<bool> ending;
    windows::IdleHook hook([&](auto) {
        // The hook can be called again, even from the nested pump. The first entry is added before
        // that pump, so the list is no longer empty and the step runs only once.
        if (ending.empty()) {
            ending.push_back(DialogWindow::IsModalEnding());
            hands_.PressChord({Key::Enter});
            PumpMessages(display_);
            ending.push_back(DialogWindow::IsModalEnding());
            // The nested pump has already taken the Enter. This message does nothing itself but
            // gives the dialog's loop something to wake for, so that it can see that it has ended.
            PostMessageW(nullptr, WM_NULL, 0, 0);
        }
        return windows::IdleHook::Answer::LookAgain;
    });
    EXPECT_EQ(dialog.RunModal(), 1);
    // False before the Enter, true after it while RunModal has still not returned.
    EXPECT_EQ(ending, (std::vector<bool>{false, true}));
    EXPECT_FALSE(DialogWindow::IsModalEnding());
    EXPECT_FALSE(DialogWindow::IsModalRunning());
}

/// Turns as an indicator does while work goes on: every 100 ms, for as long as it is installed.
class Turning final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    // The value returned is the wait until the next run, here 100 ms. The task never asks to stop,
    // so whoever installs it must also uninstall it.
    uint32_t RunTask(uint32_t, const IdleInterruption&) override
    {
        ++turns;
        return 100;
    }
    const char* TaskName() const override { return "Turning"; }

    // Lets a test measure how long the task was kept going: a second of idle time gives about ten
    // turns.
    int turns = 0;
};

constexpr auto kTurningBoss = IdFromName<ClassID>("TurningBoss");
const BossClass kTurning{kTurningBoss, {Implementation<Turning>()}};

/// Ends the modal run at hand when its timer fires, as a user who answers after a second would.
std::function<void()> endRun;
// The timer belongs to no window, so the id that the system chose for it is known here only from
// the argument.
void OnEndTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A timer set with SetTimer repeats until it is killed. Killed first, it cannot call endRun
    // again after the dialog that endRun refers to has gone.
    KillTimer(nullptr, timer);
    endRun();
}

/// Waits, as the tasks that start services do, while a dialog or a menu holds the user, and then does its work once.
class WaitingForTheUser final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t flags, const IdleInterruption&) override
    {
        seen.push_back(flags);
        // With either flag up, the task asks to be run when the flags next change. With both down
        // it answers kEndOfTime, after which the manager no longer has it.
        return flags & (IIdleTaskManager::kModalDialogUp | IIdleTaskManager::kMenuUp) ? kOnFlagChange : kEndOfTime;
    }
    const char* TaskName() const override { return "WaitingForTheUser"; }

    /// The flags of each run.
    std::vector<uint32_t> seen;
};

constexpr auto kWaitingBoss = IdFromName<ClassID>("WaitingForTheUserBoss");
const BossClass kWaiting{kWaitingBoss, {Implementation<WaitingForTheUser>()}};

/// Runs the next step of a test when its timer fires, as a user who acts after a while would.
std::vector<std::function<void()>> steps;
void OnStepTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Killed before the step runs, because a step may enter a modal loop, where the same timer
    // would otherwise fire again.
    KillTimer(nullptr, timer);
    // The step is taken off the list before it is called. It may itself run a dialog whose timer
    // comes back here and must find the next step at the front, and erasing a function while it
    // runs would destroy what it has captured. There must be one step for each timer set.
    auto step = std::move(steps.front());
    steps.erase(steps.begin());
    step();
}

// The outer dialog starts at 0 ms, the question opens over it at 500 ms and is answered at 1000
// ms, and then the outer one ends too. All this time the modal flag must stay up, the waiting task
// must hold back, and the turning task must go on.
TEST_F(DialogWindowTest, WhileModalDialogsRunTheTasksThatWaitForTheUserHoldBackAndTheOthersGoOn)
{
    // Comes first so that the session behind the idle manager outlives the dialogs and tasks
    // below.
    ExecutionContext context;
    const auto idle = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(idle);
    const auto modal = [&] { return (idle->GetFlags() & IIdleTaskManager::kModalDialogUp) != 0; };
    const auto waiting = CreateObject<WaitingForTheUser>(kWaitingBoss);
    const auto turning = CreateObject<Turning>(kTurningBoss);
    // Installed to run on a change of flags, this task has its first run only when the outer
    // dialog raises the modal flag. The turning task, installed with 0, is due at once.
    waiting->InstallTask(IIdleTask::kOnFlagChange);
    turning->InstallTask(0);

    // Each dialog gets a tree of its own, since both are up at the same time.
    const auto makeRoot = [] {
        auto root = MakeRef<ui::UI_RootNode>();
        root->AddChild(MakeRef<Button>(u"OK"));
        return root;
    };
    DialogWindow outer(owner_, u"Export", makeRoot());
    // Points to a local variable of the first step. It is valid only while that step is held in
    // the question's RunModal, and that is when the second step uses it.
    DialogWindow* question = nullptr;
    std::vector<bool> modalSeen;
    // Half a second in, a question over the dialog, answered half a second later; then the dialog ends.
    steps = {[&] {
                 modalSeen.push_back(modal());
                 DialogWindow inner(outer.GetWindow(), u"Replace?", makeRoot());
                 question = &inner;
                 // The timer must be set before RunModal, which does not return until the timer's
                 // step has ended the question.
                 SetTimer(nullptr, 0, 500, &OnStepTimer);
                 EXPECT_EQ(inner.RunModal(), 2);
                 // The question has ended but the outer dialog is still running, so the flag must
                 // not have dropped with the inner one.
                 modalSeen.push_back(modal());
                 outer.EndModal(1);
             },
             [&] {
                 modalSeen.push_back(modal());
                 question->EndModal(2);
             }};
    const auto start = display::Clock::now();
    SetTimer(nullptr, 0, 500, &OnStepTimer);
    // The outer dialog has been built but not run, and the flag is still down: here it follows the
    // run, not the window.
    EXPECT_FALSE(modal());
    EXPECT_EQ(outer.RunModal(), 1);
    // Two waits of 500 ms and nothing more; the time is read from the display's clock, so it can
    // be compared exactly.
    EXPECT_EQ(display::Clock::now() - start, 1000ms);
    EXPECT_EQ(modalSeen, (std::vector<bool>{true, true, true})) << "the question's end leaves the dialog up";
    EXPECT_FALSE(modal()) << "the last dialog's end gives back what there was before";
    // There is one entry although two dialogs ran: the question found the flag already up, so the
    // flags did not change for it.
    EXPECT_EQ(waiting->seen, std::vector<uint32_t>{IIdleTaskManager::kModalDialogUp}) << "held back";
    EXPECT_GE(turning->turns, 10) << "an indicator turns all the while";

    // The flag fell as the outer run ended, and this gives the waiting task its turn. It sees 0,
    // does its work and leaves the manager.
    idle->RunIdleTasks();
    EXPECT_EQ(waiting->seen, (std::vector<uint32_t>{IIdleTaskManager::kModalDialogUp, 0})) << "run once it is free";
    EXPECT_FALSE(idle->HasTask(waiting.get()));
    turning->UninstallTask();
}

// The modal flag can be held by several parties at once. A dialog that ends must not lower it for
// a holder that is still there, and the last hold must restore what was there before the first.
TEST_F(DialogWindowTest, AModalStateFromOutsideStaysUpAcrossTheDialogsOverIt)
{
    ExecutionContext context;
    const auto idle = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(idle);
    const auto modal = [&] { return (idle->GetFlags() & IIdleTaskManager::kModalDialogUp) != 0; };
    auto root = MakeRef<ui::UI_RootNode>();
    root->AddChild(MakeRef<Button>(u"OK"));
    {
        // As another program's window that holds the user does.
        const IdleFlagHold outside(IIdleTaskManager::kModalDialogUp);
        DialogWindow dialog(owner_, u"Export", root);
        steps = {[&] { dialog.EndModal(1); }};
        SetTimer(nullptr, 0, 100, &OnStepTimer);
        EXPECT_EQ(dialog.RunModal(), 1);
        // The dialog's run is over, but the outside hold still lasts to the end of the block.
        EXPECT_TRUE(modal());
    }
    EXPECT_FALSE(modal());
    // Raised directly this time and not by a hold, so the hold that follows finds the flag up and
    // must leave it so.
    idle->SetFlag(IIdleTaskManager::kModalDialogUp, true);
    {
        const IdleFlagHold inside(IIdleTaskManager::kModalDialogUp);
    }
    EXPECT_TRUE(modal()) << "a flag that was up before the first hold stays up after the last";
}

// A dialog and a pop-up each have a modal run of their own, and both must keep serving the
// session's idle tasks. Each case runs for one second, ended by the timer through endRun.
TEST_F(DialogWindowTest, TheSessionsIdleTasksRunWhileAModalDialogOrPopUpHoldsTheUser)
{
    ExecutionContext context;

    // clang-format off
    const struct {
        const char* name;
        std::function<void()> run;
    } kinds[] = {
        {"a dialog", [&] {
            auto root = MakeRef<ui::UI_RootNode>();
            root->AddChild(MakeRef<Button>(u"OK"));
            DialogWindow dialog(owner_, u"Export", root);
            // Refers to a dialog that lives only until this function returns. The timer fires
            // during RunModal, and there is no later call, because OnEndTimer kills it first.
            endRun = [&dialog] { dialog.EndModal(1); };
            EXPECT_EQ(dialog.RunModal(), 1);
        }},
        {"a pop-up", [&] {
            auto popup = MakeRef<UI_PopupModalDialog>(owner_, u"Swatches", PointF{100, 100}, SizeF{120, 80}, 1.0F);
            endRun = [&popup] { popup->EndModal(); };
            popup->RunModal();
        }},
    };
    // clang-format on
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A new task for each case starts its count at 0, so the turns of the dialog do not count
        // for the pop-up.
        const auto task = CreateObject<Turning>(kTurningBoss);
        task->InstallTask(0);
        const auto start = display::Clock::now();
        // Set before the run, which blocks until this timer ends it.
        SetTimer(nullptr, 0, 1000, &OnEndTimer);
        kind.run();
        EXPECT_EQ(display::Clock::now() - start, 1000ms) << "the run lasted until its end";
        // One turn every 100 ms gives 10 in 1000 ms; a further one at the start or end is allowed.
        EXPECT_GE(task->turns, 10) << "the task ran every 100 ms of it";
        task->UninstallTask();
    }
}

} // namespace

// Building a modal dialog already takes the keyboard and disables the other windows, and
// destroying it gives both back, so RunModal is not needed here. The focus returns to the window
// that had it, or to the owner if that window can no longer be used.
TEST_F(DialogWindowTest, TheKeyboardGoesBackWhereItWasOrElseToTheOwner)
{
    // A floating palette beside the document, whose field (a window of its own) has the keyboard as the dialog opens.
    constexpr char16_t kPaletteClass[] = u"DialogPalette";
    const HWND palette = OpenOwnerWindow(kPaletteClass, u"Frame Kit");
    // The palette is opened first because CreateWindowExW needs a class that is already
    // registered. As a child, the field goes when the palette is destroyed.
    const HWND field = CreateWindowExW(0, kPaletteClass, u"", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, palette, nullptr,
                                       nullptr, nullptr);
    auto root = MakeRef<ui::UI_RootNode>();
    root->AddChild(MakeRef<Button>(u"OK"));
    const struct {
        const char* what;
        bool hidePalette;
        HWND active;
        HWND focus;
    } cases[] = {
        {"the palette's field had it", false, palette, field},
        {"the palette went meanwhile", true, owner_, owner_},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from a visible palette with the keyboard in its field, whatever the one
        // before did. SetFocus returns the window that had the focus before, so the assertion also
        // needs there to have been one.
        ShowWindow(palette, SW_SHOW);
        ASSERT_TRUE(SetFocus(field));
        {
            DialogWindow dialog(owner_, u"Run Script", root);
            EXPECT_EQ(GetActiveWindow(), dialog.GetWindow());
            // The palette is not the dialog's owner, yet it is disabled as well.
            EXPECT_FALSE(IsWindowEnabled(palette));
            // Hidden while the dialog is up, the palette cannot take the keyboard back, and the
            // owner must get it instead.
            if (each.hidePalette)
                ShowWindow(palette, SW_HIDE);
        }
        // Enabled again in both cases, so a palette that is shown later can be used.
        EXPECT_TRUE(IsWindowEnabled(palette));
        EXPECT_EQ(GetActiveWindow(), each.active);
        EXPECT_EQ(GetFocus(), each.focus);
    }
    CloseOwnerWindow(palette, kPaletteClass);
}

// A setting can take the close box away, but from modal dialogs only; a modeless one keeps it.
// Each case is answered by a click where the box would be and, if that does nothing, by Escape.
// Either way the cancel button is pressed and the result is 2.
TEST_F(DialogWindowTest, AModalDialogGoesWithoutItsCloseBoxWhereTheApplicationSaysAndIsAnsweredByEscape)
{
    // These settings are shared beyond this test, so they are cleared before each case and once
    // more at the end.
    auto* settings = lumocore::config::CustomSettings::Get();
    const lumocore::utility::ImmutableString key(lumocore::config::kShowCloseBoxOnModalDialogsSetting);
    struct Case {
        const char* name;
        // Without a value the setting is not written at all, which must act like true.
        std::optional<bool> closeBox;
        DialogWindow::Mode mode;
        bool closesByItsBox;
    };
    const Case cases[] = {
        {"unset", std::nullopt, DialogWindow::Mode::kModal, true},
        {"shown", true, DialogWindow::Mode::kModal, true},
        {"not shown", false, DialogWindow::Mode::kModal, false},
        {"not shown, modeless", false, DialogWindow::Mode::kModeless, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        settings->Clear();
        // Written before the dialog is built, because the window's style is checked right after
        // its construction.
        if (each.closeBox)
            settings->FindOrAddCustomSetting(key) = *each.closeBox;
        auto root = MakeRef<ui::UI_RootNode>();
        auto cancel = MakeRef<Button>(u"Cancel");
        root->AddChild(cancel);
        DialogWindow dialog(owner_, u"Replace?", root, each.mode);
        dialog.SetCancelButton(cancel.get());
        int cancelled = 0;
        cancel->SetOnActivate([&] {
            ++cancelled;
            dialog.EndModal(2);
        });
        // WS_SYSMENU is the style that gives a title bar its close box.
        EXPECT_EQ((GetWindowLongPtrW(dialog.GetWindow(), GWL_STYLE) & WS_SYSMENU) != 0, each.closesByItsBox);

        // A press at the right end of the title bar, where a close box stands, and then Escape.
        bool closedByTheBox = false;
        // The click lands 4 pixels in from the top right corner of the frame. Without a box
        // nothing is cancelled by it, and Escape follows. With one, Escape is left out, so the
        // dialog is answered only once.
        const auto answer = [&] {
            RECT frame{};
            GetWindowRect(dialog.GetWindow(), &frame);
            hands_.Click({int(frame.right) - 4, int(frame.top) + 4});
            PumpMessages(display_);
            // Noted before Escape is sent, because Escape raises the same count.
            closedByTheBox = cancelled > 0;
            if (!closedByTheBox)
                hands_.PressChord({Key::Escape});
            PumpMessages(display_);
        };
        // A modal run blocks, so the answer has to come from inside its loop through the idle
        // hook. A modeless RunModal returns at once, and the answer is given after it.
        if (each.mode == DialogWindow::Mode::kModal) {
            bool done = false;
            windows::IdleHook hook([&](auto) {
                // The flag is set before the answer is given, because the answer pumps messages
                // and may bring the hook back here.
                if (!std::exchange(done, true)) {
                    answer();
                    // The answer's own pump took the input, so the dialog's loop is woken to
                    // notice its end.
                    PostMessageW(nullptr, WM_NULL, 0, 0);
                }
                return windows::IdleHook::Answer::LookAgain;
            });
            EXPECT_EQ(dialog.RunModal(), 2);
        } else {
            (void)dialog.RunModal();
            answer();
        }
        EXPECT_EQ(closedByTheBox, each.closesByItsBox);
    }
    // Leaves the setting absent for whatever test runs next.
    settings->Clear();
}
