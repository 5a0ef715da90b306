#include "hostlib/dialogs/AlertDialog.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/Button.h"
#include "platform/lumo/controls/CheckBox.h"
#include "platform/lumo/controls/Label.h"
#include "platform/windows/MessageIds.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

namespace {

using display::Key;

int ownerPresses = 0;

LRESULT OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN || message == WM_KEYDOWN)
        ++ownerPresses;
    return DefWindowProcW(window, message, wParam, lParam);
}

/// An owner window on an offscreen screen, and hands to drive the alerts over it.
class AlertDialogTest : public testing::Test {
protected:
    AlertDialogTest()
    {
        WNDCLASSW windowClass{.lpfnWndProc = OwnerProcedure, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        owner_ = CreateWindowExW(0, kClass, u"Document", WS_OVERLAPPEDWINDOW, 50, 50, 800, 600, nullptr, nullptr,
                                 nullptr, nullptr);
        ShowWindow(owner_, SW_SHOW);
        ownerPresses = 0;
    }
    ~AlertDialogTest() override
    {
        DestroyWindow(owner_);
        UnregisterClassW(kClass, nullptr);
    }

    /// Runs the alert, with the keys pressed once it is up.
    CAlert::Answer RunWithKeys(const CAlert::Request& request, std::vector<display::KeyChord> chords)
    {
        return AlertDialog::Run(owner_, request, [&](DialogWindow& dialog) {
            shown_ = &dialog;
            for (const auto& chord : chords)
                hands_.PressChord(chord);
        });
    }

    static CAlert::Request ThreeButtons()
    {
        return {.message = ZqString::Literal(u"Save the changes to \u201cCover\u201d?"),
                .buttons = {ZqString::Literal(u"Save"), ZqString::Literal(u"Cancel"), ZqString::Literal(u"Don't Save")},
                .defaultButton = 1,
                .cancelButton = 2,
                .offerDontShowAgain = true};
    }

    static constexpr char16_t kClass[] = u"AlertOwner";
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    DialogWindow* shown_ = nullptr;
};

TEST_F(AlertDialogTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    EXPECT_EQ(RunWithKeys(ThreeButtons(), {{Key::Enter}}).button, 1);
    EXPECT_EQ(RunWithKeys(ThreeButtons(), {{Key::Escape}}).button, 2);
}

TEST_F(AlertDialogTest, TabMovesThroughTheControlsAndEnterPressesTheFocusedButton)
{
    // From the default button, two steps on are the third button, which Enter then presses in place of the default.
    EXPECT_EQ(RunWithKeys(ThreeButtons(), {{Key::Tab}, {Key::Tab}, {Key::Enter}}).button, 3);
    // One step more wraps round to the box at the top, which Space ticks and Enter leaves to the default button.
    const auto wrapped = RunWithKeys(ThreeButtons(), {{Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Space}, {Key::Enter}});
    EXPECT_EQ(wrapped.button, 1);
    EXPECT_TRUE(wrapped.dontShowAgain);
}

TEST_F(AlertDialogTest, TheTickedBoxComesBackWithTheAnswer)
{
    // Shift+Tab goes back from the default button to the box; Enter there still confirms the dialog.
    const auto ticked = RunWithKeys(ThreeButtons(), {{Key::Shift, Key::Tab}, {Key::Space}, {Key::Enter}});
    EXPECT_EQ(ticked.button, 1);
    EXPECT_TRUE(ticked.dontShowAgain);

    const auto unticked = RunWithKeys(ThreeButtons(), {{Key::Escape}});
    EXPECT_FALSE(unticked.dontShowAgain);
}

TEST_F(AlertDialogTest, TheOwnerTakesNoInputWhileTheAlertIsUp)
{
    bool ownerWasEnabled = true;
    const auto answer = AlertDialog::Run(owner_, ThreeButtons(), [&](DialogWindow&) {
        ownerWasEnabled = IsWindowEnabled(owner_);
        hands_.Click({60, 300});
        hands_.PressChord({Key::Escape});
    });
    EXPECT_EQ(answer.button, 2);
    EXPECT_FALSE(ownerWasEnabled);
    EXPECT_EQ(ownerPresses, 0);
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(AlertDialogTest, ClosingTheWindowCancels)
{
    const auto answer = AlertDialog::Run(
        owner_, ThreeButtons(), [&](DialogWindow& dialog) { PostMessageW(dialog.GetWindow(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(answer.button, 2);
}

TEST_F(AlertDialogTest, AWarningHasOneTranslatedOKButton)
{
    std::u16string title;
    AlertDialog::Run(owner_, {.message = ZqString::Literal(u"The presets were not saved.")}, [&](DialogWindow& dialog) {
        auto* ok = dynamic_cast<lumoui::controls::Button*>(dialog.GetRoot().FindNode("button-1"));
        ASSERT_NE(ok, nullptr);
        title = ok->GetTitle();
        EXPECT_EQ(dialog.GetRoot().FindNode("button-2"), nullptr);
        EXPECT_EQ(dialog.GetRoot().FindNode("dont-show-again"), nullptr);
        hands_.PressChord({Key::Enter});
    });
    EXPECT_EQ(title, u"OK");
}

TEST_F(AlertDialogTest, TheMessageReadsFromTheLeftAndTheButtonsSitAtTheRight)
{
    lumoui::RectF message;
    lumoui::RectF last;
    lumoui::RectF first;
    AlertDialog::Run(
        owner_,
        {.message = ZqString::Literal(u"A workspace with this name already exists. Do you want to replace it?"),
         .buttons = {ZqString::Literal(u"OK"), ZqString::Literal(u"Cancel")}},
        [&](DialogWindow& dialog) {
            message = dialog.GetRoot().FindNode("message")->GetBoundsInRoot();
            first = dialog.GetRoot().FindNode("button-1")->GetBoundsInRoot();
            last = dialog.GetRoot().FindNode("button-2")->GetBoundsInRoot();
            hands_.PressChord({Key::Escape});
        });
    EXPECT_GT(first.x, message.x + 1);
    EXPECT_NEAR(last.x + last.width, message.x + message.width, 1);
    EXPECT_LT(first.x + first.width, last.x) << "the buttons keep the order of the request";
}

TEST_F(AlertDialogTest, CAlertShowsItsAlertsInTheInstalledDialog)
{
    const auto before = AlertDialog::Install([this] { return owner_; });
    // The dialog reads the keys once it is up; they wait in the display's queue until then.
    hands_.PressChord({Key::Escape});
    EXPECT_EQ(CAlert::WarningAlert(ZqString::Literal(u"Nothing to undo.")), 1);
    CAlert::SetDialogPresenter(before);
}

} // namespace
