/*
 * Runs real modal alerts over an owner window on an offscreen display and checks the answers, the
 * layout, the icons and the blocking of other windows. AlertDialog::Run does not return until the
 * alert is closed, so each test acts from the callback that receives the open dialog and finishes
 * by injecting a key or message that ends it. Bounds, titles and images are copied out in that
 * callback and compared after the run. Input that wrongly reaches a window behind the alert is
 * counted by the window procedure those windows share.
 */
#include "hostlib/dialogs/AlertDialog.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

namespace {

using display::Key;

// Global because a window procedure is a plain function without access to the fixture, whose
// constructor resets it for each test.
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
        // The window goes first, since a class cannot be unregistered while a window of it exists.
        DestroyWindow(owner_);
        UnregisterClassW(kClass, nullptr);
    }

    /// Runs the alert, with the keys pressed once it is up.
    CAlert::Answer RunWithKeys(const CAlert::Request& request, std::vector<display::KeyChord> chords)
    {
        // The last chord must close the alert, or Run would go on waiting for input.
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
    // Built from display_, which therefore has to be declared before it.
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

    // A new alert starts with the box clear, even though the one before it was answered with the
    // box ticked.
    const auto unticked = RunWithKeys(ThreeButtons(), {{Key::Escape}});
    EXPECT_FALSE(unticked.dontShowAgain);
}

TEST_F(AlertDialogTest, TheOwnerTakesNoInputWhileTheAlertIsUp)
{
    // Starts as true, so the check below also fails if the callback never runs.
    bool ownerWasEnabled = true;
    const auto answer = AlertDialog::Run(owner_, ThreeButtons(), [&](DialogWindow&) {
        ownerWasEnabled = IsWindowEnabled(owner_);
        // The point lies inside the owner, which spans 50 to 850 across and 50 to 650 down, so an
        // owner still taking input would count the press.
        hands_.Click({60, 300});
        hands_.PressChord({Key::Escape});
    });
    EXPECT_EQ(answer.button, 2);
    EXPECT_FALSE(ownerWasEnabled);
    EXPECT_EQ(ownerPresses, 0);
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(AlertDialogTest, TheApplicationsOtherWindowsTakeNoInputWhileTheAlertIsUpAndComeBackAsTheyWere)
{
    // A floating document window beside the owner, and one that its own code holds disabled.
    const auto open = [](const char16_t* title, int left) {
        // Uses the owner's window class and so its procedure; presses on these windows are counted
        // in ownerPresses as well.
        const HWND window = CreateWindowExW(0, kClass, title, WS_POPUP | WS_CAPTION, left, 50, 300, 300, nullptr,
                                            nullptr, nullptr, nullptr);
        ShowWindow(window, SW_SHOW);
        return window;
    };
    const HWND floating = open(u"Floating", 1000);
    const HWND held = open(u"Held", 1300);
    // Disabled before the alert opens. Afterwards it must still be disabled, so the alert may
    // enable again just the windows that it disabled itself.
    EnableWindow(held, FALSE);
    bool floatingWasEnabled = true;
    bool alertKeptTheKeyboard = false;
    const auto answer = AlertDialog::Run(owner_, ThreeButtons(), [&](DialogWindow& dialog) {
        floatingWasEnabled = IsWindowEnabled(floating);
        // Falls inside the floating window, which spans 1000 to 1300 across and 50 to 350 down.
        hands_.Click({1100, 200});
        alertKeptTheKeyboard = GetActiveWindow() == dialog.GetWindow();
        // If the click took the keyboard away, Escape would not reach the alert and the test would
        // hang. Ending it with 99 instead lets Run return, and the check for button 2 then fails.
        if (alertKeptTheKeyboard)
            hands_.PressChord({Key::Escape});
        else
            dialog.EndModal(99);
    });
    EXPECT_FALSE(floatingWasEnabled);
    EXPECT_TRUE(alertKeptTheKeyboard) << "a click on another window took the keyboard from the alert";
    EXPECT_EQ(answer.button, 2);
    EXPECT_EQ(ownerPresses, 0);
    EXPECT_TRUE(IsWindowEnabled(floating));
    EXPECT_FALSE(IsWindowEnabled(held));
    DestroyWindow(floating);
    DestroyWindow(held);
}

TEST_F(AlertDialogTest, ClosingTheWindowCancels)
{
    // The message is posted, not sent, so it is handled after the callback has returned. Closing
    // the window then answers with the request's cancel button.
    const auto answer = AlertDialog::Run(
        owner_, ThreeButtons(), [&](DialogWindow& dialog) { PostMessageW(dialog.GetWindow(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(answer.button, 2);
}

TEST_F(AlertDialogTest, AWarningHasOneTranslatedOKButton)
{
    std::u16string title;
    // The request names no buttons, so the alert supplies one itself. Controls are found by node
    // name, with buttons numbered as in the answer.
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
    // The row of buttons starts to the right of the message's left edge, and its last button ends
    // level with the message's right edge, to within a pixel.
    EXPECT_GT(first.x, message.x + 1);
    EXPECT_NEAR(last.x + last.width, message.x + message.width, 1);
    EXPECT_LT(first.x + first.width, last.x) << "the buttons keep the order of the request";
}

// A kind named in the request wins whatever the buttons. Without one, two buttons make a question,
// while one or none makes a warning.
TEST(CAlertKind, ANamedKindHoldsAndOtherwiseAChoiceIsAQuestion)
{
    const std::vector<ZqString> two{ZqString::Literal(u"Save"), ZqString::Literal(u"Cancel")};
    struct Case {
        CAlert::Request request;
        CAlert::Kind kind;
    };
    // clang-format off
    const Case cases[] = {
        {{.message = ZqString::Literal(u"a")},                                      CAlert::Kind::kWarning},
        {{.message = ZqString::Literal(u"a"), .buttons = {two[0]}},                 CAlert::Kind::kWarning},
        {{.message = ZqString::Literal(u"a"), .buttons = two},                      CAlert::Kind::kQuestion},
        {{.kind = CAlert::Kind::kError, .message = ZqString::Literal(u"a")},        CAlert::Kind::kError},
        {{.kind = CAlert::Kind::kInformation, .buttons = two},                      CAlert::Kind::kInformation},
    };
    // clang-format on
    for (const auto& [request, kind] : cases)
        EXPECT_EQ(CAlert::KindOf(request), kind) << request.buttons.size() << " buttons";
}

TEST_F(AlertDialogTest, EveryKindShowsItsOwnIconBeforeTheMessage)
{
    // Pictures are drawn as the application draws them.
    lumoui::svg::SetHandler(svgterse::SVGHandler::Create());
    // The SVG handler is global. Removing it in a destructor also covers an early return from a
    // failed ASSERT.
    struct Uninstall {
        ~Uninstall() { lumoui::svg::SetHandler(nullptr); }
    } uninstall;
    // Holds a reference to each image, since the dialogs showing them are gone by the time the
    // pixels are compared.
    std::vector<lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface>> kept;
    for (const auto kind :
         {CAlert::Kind::kWarning, CAlert::Kind::kError, CAlert::Kind::kInformation, CAlert::Kind::kQuestion}) {
        AlertDialog::Run(owner_, {.kind = kind, .message = ZqString::Literal(u"The file is in use.")},
                         [&](DialogWindow& dialog) {
                             auto* icon = dynamic_cast<lumoui::controls::ImageView*>(dialog.GetRoot().FindNode("icon"));
                             ASSERT_NE(icon, nullptr);
                             ASSERT_NE(icon->GetImage(), nullptr);
                             const auto at = icon->GetBoundsInRoot();
                             const auto message = dialog.GetRoot().FindNode("message")->GetBoundsInRoot();
                             EXPECT_GT(at.width, 0);
                             EXPECT_LE(at.Right(), message.x) << "the icon stands before the message";
                             EXPECT_LE(at.y, message.y + 1);
                             kept.emplace_back(icon->GetImage());
                             hands_.PressChord({Key::Enter});
                         });
    }
    ASSERT_EQ(kept.size(), 4U);
    // Each kind draws its own picture.
    std::vector<std::vector<std::uint32_t>> pixels;
    for (const auto& image : kept) {
        // Drawing all images at the same size makes the pixel lists equally long, so a difference
        // between them lies in the picture itself.
        const auto raster = image->GetRasterFor({32, 32});
        ASSERT_NE(raster, nullptr);
        auto& each = pixels.emplace_back();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                each.push_back(raster->GetPixel(x, y));
    }
    // Compares each pair once, six for the four kinds; starting at a + 1 keeps an image from being
    // compared with itself.
    for (std::size_t a = 0; a < pixels.size(); ++a)
        for (std::size_t b = a + 1; b < pixels.size(); ++b)
            EXPECT_NE(pixels[a], pixels[b]) << a << " and " << b;
}

TEST_F(AlertDialogTest, CAlertShowsItsAlertsInTheInstalledDialog)
{
    // The presenter is global and the lambda refers to this fixture, so the previous one is kept
    // and put back at the end. Otherwise a later alert would ask a destroyed fixture for its
    // owner.
    const auto before = AlertDialog::Install([this] { return owner_; });
    // The dialog reads the keys once it is up; they wait in the display's queue until then.
    hands_.PressChord({Key::Escape});
    // With a single button, Escape gives that button's number, 1.
    EXPECT_EQ(CAlert::WarningAlert(ZqString::Literal(u"Nothing to undo.")), 1);
    CAlert::SetDialogPresenter(before);
}

} // namespace
