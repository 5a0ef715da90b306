/*
 * Checks how a recovered document is named, which errors call for the corruption alert, and how
 * the document warning dialog is shown and answered. The dialog tests open an owner window, set a
 * run listener that presses Space, and call ShowDocumentWarningDialog, which returns 0 for OK and
 * -1 when nothing was shown. The listener refers to locals of the test, so it is cleared before
 * they go. The last two tests need no fixture: they compare the choice of icon and of alert with
 * tables of expected results.
 */
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IPrivateDocumentUIUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/windows/system/Shell.h"
#include "plugin/feedback/document/DocumentCorruptionAlert.h"
#include "tests/support/OwnerWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The offscreen display and the injector are not members: the tests that show a dialog make their
// own, and the others run without.
class PrivateDocumentUIUtilsTest : public testing::Test {
protected:
    /// A document window of that class for the warning dialog to open over, the dialogs of document feedback at hand.
    static HWND OpenWarningOwner(const char16_t* windowClass)
    {
        // The caller has to close this window itself, passing the same class name to
        // CloseOwnerWindow.
        const HWND owner = OpenOwnerWindow(windowClass, u"Document");
        const auto manager = FromApplication<IDialogManager>();
        manager->SetOwnerWindow(owner);
        manager->AddResourceFolder(kFrontisPluginID, "document_feedback");
        return owner;
    }

    ExecutionContext context_;
    Utils<IPrivateDocumentUIUtils> utils_;
};

TEST_F(PrivateDocumentUIUtilsTest, ARecoveredDocumentIsNamedApartWithItsExtensionInLowerCase)
{
    ASSERT_TRUE(utils_);
    // The suffix goes before the last dot, and only what follows that dot is put in lower case:
    // "Issue 3.final.tysd" keeps "Issue 3.final" whole. A name without a dot, or with only a
    // leading one as in ".hidden", has no extension, so the suffix goes at the end.
    const std::pair<const char*, const char*> cases[] = {
        {"Report.TYSD", "Report_recovered.tysd"},
        {"Plan.tysd", "Plan_recovered.tysd"},
        {"Issue 3.final.tysd", "Issue 3.final_recovered.tysd"},
        {"Notes", "Notes_recovered"},
        {".hidden", ".hidden_recovered"},
    };
    for (const auto& [name, recovered] : cases)
        EXPECT_EQ(utils_->MakeRecoveredDocumentName(ZqString::Literal(name)).GetUTF8String(), recovered) << name;
}

TEST_F(PrivateDocumentUIUtilsTest, OnlyTheDocumentErrorsCallForTheCorruptionAlert)
{
    for (const int32_t error : {3585, 3587, 3588, 3589, 3590, 3591, 3594, 3595, 3605, 3607})
        EXPECT_TRUE(utils_->IsCorruptionAlertError(error)) << error;
    // The codes have gaps, so a range check would not do: 3586 and 3592 lie between codes that
    // count. 1291 and 3596 are refused here although ChooseCorruptionAlert, below, has a dialog
    // for each.
    for (const int32_t error : {0, 2, 3586, 3592, 3596, 3606, 1291})
        EXPECT_FALSE(utils_->IsCorruptionAlertError(error)) << error;
}

TEST_F(PrivateDocumentUIUtilsTest, TheWarningIsNotShownFromAnotherThread)
{
    ASSERT_TRUE(utils_);
    // Starts at 0, the answer for OK, so that -1 can only have come from the call.
    int32_t shown = 0;
    std::thread worker([&] { shown = utils_->ShowDocumentWarningDialog({.message = ZqString::Literal("Damaged")}); });
    // The join has to come before `shown` is read, since the worker writes it.
    worker.join();
    EXPECT_EQ(shown, -1);
}

TEST_F(PrivateDocumentUIUtilsTest, SpaceInTheWarningPressesItsDefaultButtonRatherThanFollowingTheHelpLink)
{
    ASSERT_TRUE(utils_);
    static constexpr char16_t kClass[] = u"WarningOwner";
    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    const HWND owner = OpenWarningOwner(kClass);
    // The list of opened addresses may already hold entries from earlier tests, so the test
    // compares its size before and after instead of expecting it to be empty.
    const std::size_t opened = windows::ShellOpenedAddresses().size();

    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (running)
            hands.PressChord({display::Key::Space});
    });
    // With the link and Cancel both shown, Space has three places it could land; 0 together with
    // an unchanged address count leaves only OK.
    const int32_t answer = utils_->ShowDocumentWarningDialog({.message = ZqString::Literal("Damaged"),
                                                              .showLink = true,
                                                              .link = "https://help.invalid/go/ty_doc6",
                                                              .showCancel = true});
    DialogWindow::SetRunListener({});
    CloseOwnerWindow(owner, kClass);
    EXPECT_EQ(answer, 0) << "OK, not Cancel";
    EXPECT_EQ(windows::ShellOpenedAddresses().size(), opened) << "no browser opened";
}

TEST_F(PrivateDocumentUIUtilsTest, WithAlertsSwitchedOffTheWarningIsNotShownAndNothingWaits)
{
    static constexpr char16_t kClass[] = u"UnattendedOwner";
    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    const HWND owner = OpenWarningOwner(kClass);
    bool opened = false;
    // Set for the switched-off call as well: a dialog that did appear would be recorded and
    // answered instead of holding up the test run.
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (!running)
            return;
        opened = true;
        hands.PressChord({display::Key::Space});
    });
    // As for a script that runs unattended: the answer is "not shown" rather than a dialog that waits for a person.
    const bool before = CAlert::SetShowAlerts(false);
    const int32_t answer = utils_->ShowDocumentWarningDialog({.message = ZqString::Literal("Damaged")});
    // The switch is not part of the fixture, so the earlier setting is put back at once; the
    // second warning below depends on it.
    CAlert::SetShowAlerts(before);
    EXPECT_EQ(answer, -1);
    EXPECT_FALSE(opened);
    // With alerts on again the same warning is shown.
    EXPECT_EQ(utils_->ShowDocumentWarningDialog({.message = ZqString::Literal("Damaged")}), 0);
    // Shows that the listener does notice a dialog, so the earlier false came from the switch and
    // not from a listener that was never called.
    EXPECT_TRUE(opened);
    DialogWindow::SetRunListener({});
    CloseOwnerWindow(owner, kClass);
}

/// The pictures of the dialog's nodes, in drawing order.
void CollectPictures(const lumoui::ui::UI_Node& node, std::vector<lumoui::controls::ImageView*>& pictures)
{
    // Goes depth first, each child before its own children. The node passed in is not itself
    // looked at, only what lies below it.
    for (const auto& child : node.GetChildren()) {
        // The cast gives null for a node of another type. The pointers collected are borrowed from
        // the tree and are good only while the dialog stands, so the caller uses them inside its
        // listener.
        if (auto* picture = dynamic_cast<lumoui::controls::ImageView*>(child.get()))
            pictures.push_back(picture);
        CollectPictures(*child, pictures);
    }
}

TEST_F(PrivateDocumentUIUtilsTest, TheWarningDialogShowsTheIconOfItsKind)
{
    static constexpr char16_t kClass[] = u"IconOwner";
    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    const HWND owner = OpenWarningOwner(kClass);

    // Kinds 1 to 4 are the alerts' icons; any other number names no icon of the application's.
    for (const auto& [kind, shown] : {std::pair{1, true}, {2, true}, {3, true}, {4, true}, {99, false}}) {
        // Fresh for each kind, so that the true from kind 4 cannot carry over to 99.
        bool pictured = false;
        DialogWindow::SetRunListener([&](DialogWindow& window, bool running) {
            if (!running)
                return;
            std::vector<lumoui::controls::ImageView*> pictures;
            CollectPictures(window.GetRoot(), pictures);
            // A picture view may be there without an image, so the image is what counts, not the
            // view. With no views at all the result is false as well.
            pictured = std::any_of(pictures.begin(), pictures.end(), [](auto* p) { return p->GetImage() != nullptr; });
            hands.PressChord({display::Key::Space});
        });
        (void)utils_->ShowDocumentWarningDialog({.message = ZqString::Literal("Damaged"), .iconKind = kind});
        EXPECT_EQ(pictured, shown) << kind;
    }
    // The last listener still refers to the loop's `pictured`, which has gone by now.
    DialogWindow::SetRunListener({});
    CloseOwnerWindow(owner, kClass);
}

TEST(CorruptionAlertTest, IconKindsNameTheAlertIconsAndOtherNumbersThemselves)
{
    // Kinds 2 and 4 share one icon, 264. Numbers outside 1 to 4 come back unchanged, 0 included.
    const std::pair<int32_t, int32_t> cases[] = {{1, 280}, {2, 264}, {4, 264}, {3, 276}, {0, 0}, {5, 5}, {9003, 9003}};
    for (const auto& [kind, resource] : cases)
        EXPECT_EQ(WarningDialogIconResource(kind), resource) << kind;
}

TEST(CorruptionAlertTest, EachErrorGetsItsMessageHelpPageOrHandOver)
{
    using Action = CorruptionAlertChoice::Action;
    using Kind = DocumentErrorKind;
    // Builds the plain dialog rows; damaged advice and sharing keep their defaults, so a choice
    // that sets either by mistake compares unequal.
    const auto dialog = [](std::string key, bool link, std::string page) {
        return CorruptionAlertChoice{
            .action = Action::kDialog, .messageKey = std::move(key), .showLink = link, .helpPage = std::move(page)};
    };
    const CorruptionAlertChoice damagedShared{.action = Action::kDialog,
                                              .withDamagedAdvice = true,
                                              .showLink = true,
                                              .helpPage = "/go/ty_doc6",
                                              .share = true};
    // Differs from damagedShared only in not offering to share: 3590 with kOther expects this one,
    // 1291 with kOther the shared one.
    CorruptionAlertChoice damagedSave = damagedShared;
    damagedSave.share = false;
    const CorruptionAlertChoice temporary{.action = Action::kVerifier,
                                          .verification = VerificationKind::kTemporaryBackup};
    const CorruptionAlertChoice user{.action = Action::kVerifier, .verification = VerificationKind::kUserBackup};
    const CorruptionAlertChoice recovery{.action = Action::kRecoveryService};

    // Code and kind decide together, and for 3588 the flag as well: kInsufficientDisk gets the
    // disk message, kOther with recovery allowed goes to the recovery service, and kReadOnly with
    // recovery disabled falls back to the damaged-document dialog.
    const struct {
        int32_t code;
        Kind kind;
        bool recoveryDisabled;
        // Compared as a whole, so a row also checks the members it does not set. The rows for 3586
        // and 0 expect a default choice.
        CorruptionAlertChoice choice;
    } cases[] = {
        {3585, Kind::kTemporaryBackupFailed, false, temporary},
        {3585, Kind::kUserBackupFailed, false, user},
        {3585, Kind::kOther, false, dialog({}, true, {})},
        {3594, Kind::kReadOnly, false, dialog({}, true, {})},
        {1291, Kind::kOther, false, damagedShared},
        {3588, Kind::kInsufficientDisk, false, dialog("kOpenDocFailedDueToInsufficientDisk", false, {})},
        {3605, Kind::kFileNotFound, false, dialog("kOpenDocFileNotFoundAlert", false, {})},
        {3588, Kind::kOther, false, recovery},
        {3588, Kind::kReadOnly, true, damagedShared},
        {3589, Kind::kOther, false, dialog({}, false, {})},
        {3590, Kind::kInsufficientMemory, false, dialog("kSaveDocFailedDueToInsufficientMemory", true, "/go/ty_doc2")},
        {3591, Kind::kFileNotFound, false, dialog("kSaveDocFileNotFoundAlert", false, {})},
        {3596, Kind::kFileAlreadyOpen, false, dialog("kSaveFailedDueToFileAlreadyOpen", true, "/go/ty_doc4")},
        {3590, Kind::kReadOnly, false, dialog("kSaveFailedDueToFileReadOnly", true, "/go/ty_doc3")},
        {3590, Kind::kInsufficientDisk, false, dialog("kSaveDocFailedDueToInsufficientDisk", true, "/go/ty_doc2")},
        {3591, Kind::kUserBackupFailed, false, user},
        {3590, Kind::kOther, false, damagedSave},
        {3607, Kind::kOther, false, dialog("kCannotConvertDueToClones", false, {})},
        {3586, Kind::kOther, false, {}},
        {0, Kind::kOther, false, {}},
    };
    // No pair of code and kind occurs twice in the table, so the two printed numbers are enough to
    // find the failing row.
    for (const auto& [code, kind, recoveryDisabled, choice] : cases)
        EXPECT_EQ(ChooseCorruptionAlert(static_cast<ErrorCode>(code), kind, recoveryDisabled), choice)
            << code << " " << static_cast<int32_t>(kind);
}

} // namespace
