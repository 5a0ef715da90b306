/*
 * Opens the question dialogs as a caller would, answers them with key presses, and checks the
 * number left on the dialog, the message, the picture and the size. Open returns when the dialog
 * has closed, so keys and checks go into a run listener that is called when the window starts and
 * stops running. A caller puts the message in the dialog's string value and a first answer in its
 * integer value, opens it, and reads the integer back. The listener refers to a test's locals and
 * so is removed after each run.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/AlertIcon.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/windows/window/Windows.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"
#include "tests/support/ImagePixels.h"
#include "tests/support/OwnerWindow.h"

#include <gtest/gtest.h>

namespace {

using display::Key;

/// The question dialogs, opened from their views as their openers do, and answered from the keyboard.
class AlertDialogsTest : public testing::Test {
protected:
    AlertDialogsTest()
    {
        owner_ = OpenOwnerWindow(kClass, u"Document");
        manager_->SetOwnerWindow(owner_);
        manager_->AddResourceFolder(kFrontisPluginID, "alert_dialogs");
    }
    ~AlertDialogsTest() override
    {
        DialogWindow::SetRunListener({});
        CloseOwnerWindow(owner_, kClass);
    }

    /// Opens the dialog with a message and a first answer, runs the keys, and gives the answer.
    int32_t Ask(ResourceID view, const std::vector<display::KeyChord>& keys,
                const std::function<void(IDialog&)>& before = {})
    {
        const auto dialog = manager_->CreateNewDialog(kFrontisPluginID, view);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return -1;
        InterfacePtr<IStringValue>(dialog.get())->Set(ZqString::Literal(u"Delete the variation?"));
        // A value that no button gives, so an answer of 42 afterwards means that the dialog left
        // the caller's value alone.
        InterfacePtr<IIntegerValue>(dialog.get())->Set(kUntouched);
        if (before)
            before(*dialog);
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            // The listener is called for the end of the run too, when there is nothing left to
            // press.
            if (!running)
                return;
            // Read while the dialog runs, because by then it has put the caller's text in its
            // message widget. A view without that widget gives an empty message.
            message_ = dialog->GetDialogPanel()->FindWidget(MessageOf(view), kSearchAllLevels)
                           ? InterfacePtr<ITextControlData>(
                                 dialog->GetDialogPanel()->FindWidget(MessageOf(view), kSearchAllLevels).get())
                                 ->GetString()
                                 .GetWideString()
                           : u"";
            // The keys go in order, and the last has to close the dialog, or Open would not
            // return.
            for (const auto& chord : keys)
                hands_.PressChord(chord);
        });
        dialog->Open();
        DialogWindow::SetRunListener({});
        EXPECT_FALSE(dialog->IsOpen());
        return InterfacePtr<IIntegerValue>(dialog.get())->Get();
    }

    static WidgetID MessageOf(ResourceID view)
    {
        if (view == kApplyAllAlertView)
            return kApplyAllMessageWidget;
        // Views other than the two named fall to the don't-show message, so a new view with its
        // own message widget needs a case here.
        return view == kWarningWithCancelView ? kWarningWithCancelMessageWidget : kDontShowMessageWidget;
    }

    static constexpr int32_t kUntouched = 42;
    static constexpr char16_t kClass[] = u"AlertDialogsOwner";
    ObjectModel model_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    InterfacePtr<IDialogManager> manager_ = CreateObject<IDialogManager>(kDialogManagerBoss);
    std::u16string message_;
};

const display::KeyChord kTab{Key::Tab};
const display::KeyChord kSpace{Key::Space};
const display::KeyChord kEnter{Key::Enter};
const display::KeyChord kEscape{Key::Escape};

TEST_F(AlertDialogsTest, TheApplyToAllAlertAnswersByTheButtonThatClosedIt)
{
    // The focus starts on OK; Tab goes round to the first further answer, and on.
    EXPECT_EQ(Ask(kApplyAllAlertView, {kEnter}), 1);
    EXPECT_EQ(message_, u"Delete the variation?");
    // Space presses the focused button. One Tab reaches the answer 2 and a second Tab the answer
    // 3, while Escape gives 0 without any move of the focus.
    EXPECT_EQ(Ask(kApplyAllAlertView, {kTab, kSpace}), 2);
    EXPECT_EQ(Ask(kApplyAllAlertView, {kTab, kTab, kSpace}), 3);
    EXPECT_EQ(Ask(kApplyAllAlertView, {kEscape}), 0);
}

TEST_F(AlertDialogsTest, TheWarningWithCancelLeavesTheOpenersValueOnCancel)
{
    // The focus starts on the default button, OK; Tab takes it round to Cancel, and Enter on a button presses that one.
    EXPECT_EQ(Ask(kWarningWithCancelView, {kEnter}), 0);
    EXPECT_EQ(message_, u"Delete the variation?");
    // Cancel and Escape write nothing, so the caller's 42 comes back, where OK writes 0.
    EXPECT_EQ(Ask(kWarningWithCancelView, {kTab, kEnter}), kUntouched);
    EXPECT_EQ(Ask(kWarningWithCancelView, {kEscape}), kUntouched);
}

TEST_F(AlertDialogsTest, TheDontShowAgainBoxIsClearAtEachOpeningAndShapesTheAnswer)
{
    // The focus starts in the box.
    EXPECT_EQ(Ask(kWarningWithDontShowView, {kEnter}), 1);
    EXPECT_EQ(message_, u"Delete the variation?");
    // Space ticks the box and Enter still presses the default button: 1 without the tick becomes 2
    // with it.
    EXPECT_EQ(Ask(kWarningWithDontShowView, {kSpace, kEnter}), 2);
    EXPECT_EQ(Ask(kWarningWithDontShowView, {kSpace, kEscape}), 0) << "a plain Cancel asks nothing to be kept";

    // Renames the Cancel button before the dialog opens. With another label the button is an
    // answer of its own, so Escape with the box ticked gives 3 in place of 0; without the tick it
    // stays 0.
    const auto relabel = [](IDialog& dialog) {
        InterfacePtr<ITextControlData>(dialog.GetDialogPanel()->FindWidget(kCancelButtonWidgetID, 9999).get())
            ->SetString(ZqString::Literal(u"Keep Both"));
    };
    EXPECT_EQ(Ask(kWarningWithDontShowView, {kSpace, kEscape}, relabel), 3);
    EXPECT_EQ(Ask(kWarningWithDontShowView, {kEscape}, relabel), 0);
}

TEST_F(AlertDialogsTest, ApplyingWithAnotherWidgetAnswersOnlyWhereTheDialogSaysSo)
{
    // The warning's observer applies it with its message widget when it closes it by itself; the apply-to-all alert
    // answers for its three answer buttons only.
    const struct {
        ResourceID view;
        WidgetID widget;
        int32_t answer;
    } cases[] = {
        {kApplyAllAlertView, kApplyAllMessageWidget, kUntouched},
        {kApplyAllAlertView, kCancelButtonWidgetID, kUntouched},
        {kWarningWithCancelView, kWarningWithCancelMessageWidget, 1},
        {kWarningWithCancelView, kOKButtonWidgetID, 0},
    };
    for (const auto& [view, widget, answer] : cases) {
        SCOPED_TRACE(ToNumber(widget));
        const auto dialog = manager_->CreateNewDialog(kFrontisPluginID, view);
        ASSERT_TRUE(dialog);
        InterfacePtr<IIntegerValue>(dialog.get())->Set(kUntouched);
        // The dialog is not opened here; applying it directly shows what each widget writes.
        // ApplyDialog succeeds in all four cases, also in the two where the value stays 42.
        EXPECT_TRUE(InterfacePtr<IDialogController>(dialog.get())->ApplyDialog(widget));
        EXPECT_EQ(InterfacePtr<IIntegerValue>(dialog.get())->Get(), answer);
    }
}

TEST_F(AlertDialogsTest, TheDontShowAgainBoxIsClearWhenTheSameDialogOpensAgain)
{
    const auto dialog = manager_->CreateNewDialog(kFrontisPluginID, kWarningWithDontShowView);
    ASSERT_TRUE(dialog);
    // Runs the same dialog object at each call, where Ask makes a new one, and so brings out state
    // kept between openings. The integer value is not reset in between.
    const auto answer = [&](const std::vector<display::KeyChord>& keys) {
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            for (const auto& chord : running ? keys : std::vector<display::KeyChord>{})
                hands_.PressChord(chord);
        });
        dialog->Open();
        DialogWindow::SetRunListener({});
        return InterfacePtr<IIntegerValue>(dialog.get())->Get();
    };
    EXPECT_EQ(answer({kSpace, kEnter}), 2);
    EXPECT_EQ(answer({kEnter}), 1) << "the box ticked last time is clear again";
}

TEST_F(AlertDialogsTest, EachShowsThePictureOfItsKindBeforeItsMessage)
{
    // Pictures are drawn as the application draws them.
    lumoui::svg::SetHandler(svgterse::SVGHandler::Create());
    // Takes the picture handler off at the end of the test, also when an assertion returns early.
    struct Uninstall {
        ~Uninstall() { lumoui::svg::SetHandler(nullptr); }
    } uninstall;
    const struct {
        ResourceID view;
        CAlert::Kind kind;
    } cases[] = {
        {kApplyAllAlertView, CAlert::Kind::kQuestion},
        {kWarningWithCancelView, CAlert::Kind::kWarning},
        {kWarningWithDontShowView, CAlert::Kind::kWarning},
    };
    for (const auto& [view, kind] : cases) {
        SCOPED_TRACE(ToNumber(view));
        const auto dialog = manager_->CreateNewDialog(kFrontisPluginID, view);
        ASSERT_TRUE(dialog);
        InterfacePtr<IStringValue>(dialog.get())->Set(ZqString::Literal(u"Delete the variation?"));
        // The checks sit in the listener, so without this a dialog that never ran would pass.
        bool seen = false;
        DialogWindow::SetRunListener([&](DialogWindow& window, bool running) {
            if (!running)
                return;
            seen = true;
            // Pressed before the checks, because a failed ASSERT_TRUE returns from the listener
            // and the dialog would then have no key to close it.
            hands_.PressChord(kEscape);
            const auto* icon = dynamic_cast<lumoui::controls::ImageView*>(window.GetRoot().FindNode(
                view == kApplyAllAlertView ? std::to_string(ToNumber(kApplyAllIconWidget)) : "alert-icon"));
            const auto* message = window.GetRoot().FindNode(std::to_string(ToNumber(MessageOf(view))));
            ASSERT_TRUE(icon && icon->GetImage() && message);
            const auto at = icon->GetBoundsInRoot();
            EXPECT_GT(at.width, 0);
            EXPECT_LE(at.Right(), message->GetBoundsInRoot().x) << "the picture stands before the message";
            const auto expected = LoadAlertIcon(kind);
            ASSERT_TRUE(expected);
            EXPECT_EQ(PixelsOf(*icon->GetImage()), PixelsOf(*expected));
            // Two empty pictures would also be equal, so the expected one must have pixels.
            EXPECT_FALSE(PixelsOf(*expected).empty());
        });
        dialog->Open();
        DialogWindow::SetRunListener({});
        EXPECT_TRUE(seen);
    }
}

TEST_F(AlertDialogsTest, ALongMessageWrapsWithinTheScreen)
{
    // Eight sentences of 72 characters make 576 in all, too long for one line of the dialog.
    std::u16string message;
    for (int sentence = 0; sentence < 8; ++sentence)
        message += u"The background task could not finish because the linked file was moved. ";
    for (const ResourceID view : {kApplyAllAlertView, kWarningWithCancelView, kWarningWithDontShowView}) {
        SCOPED_TRACE(ToNumber(view));
        const auto dialog = manager_->CreateNewDialog(kFrontisPluginID, view);
        ASSERT_TRUE(dialog);
        InterfacePtr<IStringValue>(dialog.get())->Set(ZqString::Literal(message));
        DialogWindow::SetRunListener([&](DialogWindow& window, bool running) {
            if (!running)
                return;
            RECT bounds{};
            GetWindowRect(window.GetWindow(), &bounds);
            EXPECT_GE(bounds.left, 0);
            EXPECT_LE(bounds.right, 1600);
            const auto panel = dialog->GetDialogPanel();
            const auto shown = panel->FindWidget(MessageOf(view), kSearchAllLevels)->GetFrame();
            // The OK button is the measure here: a message more than twice as high is taken to
            // have wrapped.
            EXPECT_GT(shown.Height(), 2 * panel->FindWidget(kOKButtonWidgetID, kSearchAllLevels)->GetFrame().Height())
                << "the message runs over several lines";
            // Closes the dialog after the checks. They are expectations, which do not return, so
            // this line is reached even when one of them fails.
            hands_.PressChord(kEscape);
        });
        dialog->Open();
        DialogWindow::SetRunListener({});
    }
}

} // namespace
