#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/window/Windows.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"
#include "plugin/utilities/alerts/api/ISetShowAlertRegistryCmdData.h"
#include "plugin/utilities/alerts/api/IShowAlertRegistry.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using display::Key;

constexpr uint32_t kLinkedFontsAlert = 12;

/// A session whose workspace lives in the profile's session file, over which the application's dialog manager opens
/// the plug-in's do-not-show-again warning; the user answers it from the keyboard.
class AlertRegistryThroughDialogTest : public testing::Test {
protected:
    AlertRegistryThroughDialogTest()
    {
        owner_ = OpenOwnerWindow(kClass, u"Document");
        Start();
    }
    ~AlertRegistryThroughDialogTest() override
    {
        Stop();
        DialogWindow::SetRunListener({});
        CloseOwnerWindow(owner_, kClass);
    }

    void Start()
    {
        session_.Open(folder_ / "Session.tydb");
        const auto dialogs = FromApplication<IDialogManager>();
        ASSERT_TRUE(dialogs);
        dialogs->SetOwnerWindow(owner_);
        dialogs->AddResourceFolder(kFrontisPluginID, "alert_dialogs");
    }

    /// As the user quits: the workspace is saved with the session.
    void Restart()
    {
        Stop();
        Start();
    }

    void Stop() { session_.Close(); }

    static ErrorCode SetShowAlert(uint32_t alertId, uint32_t show)
    {
        const auto command = CmdUtils::CreateCommand(kSetShowAlertRegistryCmdBoss);
        const InterfacePtr<ISetShowAlertRegistryCmdData> data(command);
        if (!data)
            return kFailure;
        data->SetAlertId(alertId);
        data->SetShowAlert(show);
        return CmdUtils::ProcessCommand(command);
    }

    /// What an opener does: unless the alert is hidden, it asks, and an OK with the box ticked hides it from then on.
    /// Answers whether the dialog opened.
    bool WarnUnlessHidden(uint32_t alertId, const std::vector<display::KeyChord>& keys)
    {
        if (!FromWorkspace<IShowAlertRegistry>()->GetShowAlert(alertId))
            return false;
        const auto dialog =
            FromApplication<IDialogManager>()->CreateNewDialog(kFrontisPluginID, kWarningWithDontShowView);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return false;
        InterfacePtr<IStringValue>(dialog.get())->Set(ZqString::Literal(u"Some fonts are linked, not embedded."));
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            if (!running)
                return;
            for (const auto& chord : keys)
                hands_.PressChord(chord);
        });
        dialog->Open();
        DialogWindow::SetRunListener({});
        if (InterfacePtr<IIntegerValue>(dialog.get())->Get() == 2) {
            EXPECT_EQ(SetShowAlert(alertId, 0), kSuccess);
        }
        return true;
    }

    static constexpr char16_t kClass[] = u"AlertRegistryOwner";
    TempFolder folder_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    SessionOnFile session_;
};

TEST_F(AlertRegistryThroughDialogTest, AnAlertWhoseBoxWasTickedStaysAwayAfterARestartUntilAllAreReset)
{
    // OK with the box clear asks again next time.
    EXPECT_TRUE(WarnUnlessHidden(kLinkedFontsAlert, {{Key::Enter}}));
    EXPECT_TRUE(WarnUnlessHidden(kLinkedFontsAlert, {{Key::Space}, {Key::Enter}}));
    Restart();
    EXPECT_FALSE(WarnUnlessHidden(kLinkedFontsAlert, {{Key::Enter}}));

    EXPECT_EQ(SetShowAlert(kAllAlerts, 1), kSuccess);
    Restart();
    EXPECT_TRUE(WarnUnlessHidden(kLinkedFontsAlert, {{Key::Escape}}));
}

} // namespace
