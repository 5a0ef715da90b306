/*
 * Runs dialogs from start to finish on an offscreen display, pressing keys as a user would, and
 * checks which calls reached the controller and which values it kept. The fixture's Run returns
 * once the dialog has closed, so a test passes its input as a callback and checks the results
 * afterwards. Tests that expect a message over the dialog also set a run listener, which uses
 * shown to tell the two windows apart and answers the message. Listener and alert presenter are
 * set through static functions, so a test that sets one puts the former one back.
 */
#include "hostlib/dialogs/ControlledDialog.h"
#include "hostlib/dialogs/DialogController.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/NumberField.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using display::Key;
using namespace lumoui;
using namespace lumoui::controls;

/// A name that must not be left empty, with a field for a note after it.
class NameController final : public DialogController {
public:
    void InitializeDialog(ui::UI_Node& content) override
    {
        // Counts the opening and a press of Reset alike, since both fill the fields through this
        // method.
        ++initialized;
        Field(content, "name").SetText(stored);
    }
    std::optional<Refusal> ValidateDialog(ui::UI_Node& content) override
    {
        // Counted before the check, so a refused attempt counts too: an empty name followed by a
        // good one gives 2.
        ++validated;
        auto& name = Field(content, "name");
        if (!name.GetText().empty())
            return std::nullopt;
        // Names the field along with the message, so that the focus can go there even when Enter
        // was pressed in another field.
        return Refusal{&name, ZqString::Literal(u"Enter a name.")};
    }
    void ApplyDialog(ui::UI_Node& content) override { stored = Field(content, "name").GetText(); }
    void CancelDialog(ui::UI_Node&) override { ++cancelled; }
    bool OffersReset() const override { return offersReset; }

    static TextField& Field(ui::UI_Node& content, std::string_view id)
    {
        // The id must be that of a TextField in the content, because the result of the cast is
        // dereferenced at once.
        return *dynamic_cast<TextField*>(content.FindNode(id));
    }

    // Only ApplyDialog overwrites this, so after a cancel or a reset it still holds the text
    // applied last, or "Letter" when nothing was applied.
    std::u16string stored = u"Letter";
    int initialized = 0;
    int validated = 0;
    int cancelled = 0;
    bool offersReset = false;
};

class ControlledDialogTest : public testing::Test {
protected:
    ControlledDialogTest()
    {
        WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        owner_ = CreateWindowExW(0, kClass, u"Document", WS_OVERLAPPEDWINDOW, 50, 50, 800, 600, nullptr, nullptr,
                                 nullptr, nullptr);
        ShowWindow(owner_, SW_SHOW);
    }
    ~ControlledDialogTest() override
    {
        // The window goes first, as Windows does not unregister a class that still has a window.
        DestroyWindow(owner_);
        UnregisterClassW(kClass, nullptr);
    }

    static IntrusivePtr<ui::UI_Node> Content()
    {
        // Builds a new tree for each run, with the name before the note, which is also the order
        // in which Tab visits them.
        auto column = MakeRef<Column>();
        column->AddChild(MakeRef<Label>(u"Name"));
        auto name = MakeRef<TextField>();
        name->SetNodeId("name");
        column->AddChild(name);
        auto note = MakeRef<TextField>();
        note->SetNodeId("note");
        column->AddChild(note);
        return column;
    }

    /// Runs the dialog; once it is up, the hands do their part.
    bool Run(const std::function<void()>& input)
    {
        // Gives true when the dialog was applied and false when it was cancelled.
        return ControlledDialog::Run(owner_, ZqString::Literal(u"Rename"), Content(), controller,
                                     [&](DialogWindow& dialog) {
                                         // Noted before the input starts, so that a run listener
                                         // can already tell this dialog from a message that the
                                         // input brings up.
                                         shown = &dialog;
                                         input();
                                     });
    }

    void Clear()
    {
        // Empties the field that has the focus, whatever its length: the chord selects all the
        // text and one Delete removes it.
        hands_.PressChord(*display::ParseKeyChord("Ctrl+A"));
        hands_.PressChord({Key::Delete});
    }

    static constexpr char16_t kClass[] = u"ControlledDialogOwner";
    // Must stay above hands_, which is constructed from it; members are initialized in the order
    // of their declaration.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    // Lives as long as the test, so its counts add up over several runs.
    NameController controller;
    DialogWindow* shown = nullptr;
};

TEST_F(ControlledDialogTest, EnterAppliesTheFieldsAndEscapeDropsThem)
{
    EXPECT_TRUE(Run([&] {
        Clear();
        hands_.Type(u"Cover");
        hands_.PressChord({Key::Enter});
    }));
    EXPECT_EQ(controller.stored, u"Cover");
    EXPECT_EQ(controller.initialized, 1);

    // The second run opens with "Cover", and the text typed into it is dropped by Escape without a
    // call of ApplyDialog.
    EXPECT_FALSE(Run([&] {
        hands_.Type(u" page");
        hands_.PressChord({Key::Escape});
    }));
    EXPECT_EQ(controller.stored, u"Cover");
    EXPECT_EQ(controller.cancelled, 1);
}

TEST_F(ControlledDialogTest, TabGoesOnToTheNextFieldAndTheButtons)
{
    EXPECT_TRUE(Run([&] {
        // Name, note, Cancel, OK: the fourth stop is OK, which Space presses.
        hands_.PressChord({Key::Tab});
        // Lands in the note. Had Tab not moved the focus, the x would have replaced the name and
        // stored would not be "Letter".
        hands_.Type(u"x");
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Space});
    }));
    EXPECT_EQ(controller.stored, u"Letter");
}

TEST_F(ControlledDialogTest, ResetBringsBackTheOpeningValues)
{
    controller.offersReset = true;
    EXPECT_TRUE(Run([&] {
        hands_.Type(u"Poster");
        // Name, note, Reset: Space resets, and Enter there would press Reset again, so Shift+Tab back to the name.
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Space});
        hands_.PressChord({Key::Shift, Key::Tab});
        hands_.PressChord({Key::Shift, Key::Tab});
        hands_.PressChord({Key::Enter});
    }));
    // One call for the opening and one for Reset.
    EXPECT_EQ(controller.initialized, 2);
    // "Poster" never reached stored, so Reset filled the field with "Letter" again, and that is
    // what Enter applied.
    EXPECT_EQ(controller.stored, u"Letter");
}

TEST_F(ControlledDialogTest, AWrongValueGivesAMessageAndKeepsTheFocusInItsField)
{
    // Keys go to the window that is active when the program reads them, so each step waits for its window.
    int alerts = 0;
    // The listener hears of each window twice, with running true as it starts and false when it is
    // done. The first call closes the message; the second goes on typing in the dialog beneath.
    const auto before = DialogWindow::SetRunListener([&](DialogWindow& dialog, bool running) {
        if (&dialog == shown)
            return;
        if (running) {
            ++alerts;
            hands_.PressChord({Key::Enter});
            return;
        }
        // Should the name be refused twice, the dialog is given up rather than waited for.
        if (alerts > 1) {
            hands_.PressChord({Key::Escape});
            return;
        }
        // The focus is back in the name, so this is where the typing goes.
        hands_.Type(u"Back");
        hands_.PressChord({Key::Enter});
    });
    EXPECT_TRUE(Run([&] {
        Clear();
        // Enter in the note: the empty name is refused, and a message is shown, which Enter closes.
        hands_.PressChord({Key::Tab});
        // Pressed in the note rather than the name, so the focus has to be moved to the refused
        // field and cannot simply have stayed there.
        hands_.PressChord({Key::Enter});
    }));
    // The listener holds references to locals of this test, so it must not stay installed after
    // it.
    DialogWindow::SetRunListener(before);
    EXPECT_EQ(alerts, 1);
    // The empty name was checked once and refused, then "Back" was checked and accepted.
    EXPECT_EQ(controller.validated, 2);
    EXPECT_EQ(controller.stored, u"Back");
}

/// A width from 1 to 100, applied as a number.
class WidthController final : public DialogController {
public:
    void InitializeDialog(ui::UI_Node&) override { }
    void ApplyDialog(ui::UI_Node& content) override
    {
        applied = dynamic_cast<NumberField*>(content.FindNode("width"))->GetValue();
    }
    double applied = 0;
};

TEST_F(ControlledDialogTest, ANumberOutOfRangeIsExplainedAndKeepsTheFocus)
{
    const TempFolder folder;
    // The second field gives Tab somewhere to go, so that leaving the number field is what sets
    // off the check.
    const auto view =
        folder.Write("Width.view", "column\n  numberfield id=width min=1 max=100 value=10\n  textfield\n");
    WidthController width;
    std::u16string message;
    int alerts = 0;
    const auto before = DialogWindow::SetRunListener([&](DialogWindow& dialog, bool running) {
        if (&dialog == shown)
            return;
        if (running) {
            ++alerts;
            // Read while the message is still up, because the Enter that follows closes it.
            message = dynamic_cast<Label*>(dialog.GetRoot().FindNode("message"))->GetText();
            hands_.PressChord({Key::Enter});
            return;
        }
        // Typing replaces the refused text, which is selected in the field that kept the focus.
        hands_.Type(alerts > 1 ? u"" : u"50");
        hands_.PressChord({alerts > 1 ? Key::Escape : Key::Enter});
    });
    const bool applied = ControlledDialog::RunFromResource(owner_, ZqString::Literal(u"Width"), TyFile(view), width,
                                                           [&](DialogWindow& dialog) {
                                                               shown = &dialog;
                                                               // Lies above the maximum of 100, so the Tab after it
                                                               // is refused.
                                                               hands_.Type(u"500");
                                                               hands_.PressChord({Key::Tab});
                                                           });
    DialogWindow::SetRunListener(before);
    EXPECT_TRUE(applied);
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(message, u"Enter a number from 1 to 100.");
    EXPECT_EQ(width.applied, 50);
}

TEST_F(ControlledDialogTest, ADialogIsMadeFromItsViewResource)
{
    const TempFolder folder;
    const auto view = folder.Write("Rename.view", "column\n  label text=\"$$$/Dialog/Cancel\"\n  textfield id=name\n");
    EXPECT_TRUE(ControlledDialog::RunFromResource(owner_, ZqString::Literal(u"Rename"), TyFile(view), controller,
                                                  [&](DialogWindow& dialog) {
                                                      EXPECT_NE(dialog.GetRoot().FindNode("name"), nullptr);
                                                      hands_.Type(u"s");
                                                      hands_.PressChord({Key::Enter});
                                                  }));
    // The first field has the focus with its text selected, so typing replaces it.
    EXPECT_EQ(controller.stored, u"s");
}

TEST_F(ControlledDialogTest, ABrokenViewResourceIsReportedByItsFileAndLine)
{
    std::string reported;
    // Takes the place of the alert, so the message is kept as text and no window waits for an
    // answer.
    const auto before = CAlert::SetPresenter([&](const ZqString& message) {
        reported = message.GetUTF8String();
        return 1;
    });
    const TempFolder folder;
    // The unknown control stands on the third line, which is the 3 in the expected message.
    const auto view = folder.Write("Broken.view", "column\n  textfield id=name\n  knob\n");
    EXPECT_FALSE(ControlledDialog::RunFromResource(owner_, ZqString::Literal(u"Rename"), TyFile(view), controller));
    CAlert::SetPresenter(before);
    EXPECT_EQ(reported, view.string() + ":3: no control is called \"knob\"");
    // The view is read before the controller is asked for anything, so a broken one leaves the
    // controller untouched.
    EXPECT_EQ(controller.initialized, 0);
}

} // namespace
