/*
 * Runs the menus dialog for real and checks that deleting the current set removes its file and
 * reports the path to the settings tracker. An add-in puts RecordingTracker on the utils class,
 * and the paths it hears of collect in gRemoved. The test saves a set, makes it current and opens
 * the dialog, whose delete button is pressed from a run listener while the modal loop runs.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/ISettingsFileTracker.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "platform/display/OffscreenDisplay.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;

const AddIn kDialogsOnApplication{kApplicationBoss, {kDialogManagerImpl}};

std::vector<std::filesystem::path> gRemoved;

class RecordingTracker final : public CZqUnknown<ISettingsFileTracker> {
public:
    using CZqUnknown::CZqUnknown;
    void FileWritten(const TyFile&) override { }
    void FileRemoved(const TyFile& file) override { gRemoved.push_back(file.GetPath()); }
};

const AddIn kTrackerOnUtils{kUtilsBoss, {Implementation<RecordingTracker>()}};

constexpr ResourceID kMenusDialog{500};
constexpr WidgetID kDeleteButton{91274};

TEST(MenuSetDeleteTest, ADeletedSetTellsTheSettingsTrackerOfItsFile)
{
    const TempFolder folder;
    FileUtils::SetProfileFolder(TyFile(folder.Path()));
    ExecutionContext context;
    const display::OffscreenDisplay display;
    constexpr char16_t kClass[] = u"MenuSetDeleteOwner";
    const HWND owner = OpenOwnerWindow(kClass, u"Document");
    const auto dialogs = FromApplication<IDialogManager>();
    ASSERT_TRUE(dialogs);
    dialogs->SetOwnerWindow(owner);
    dialogs->AddResourceFolder(kFrontisPluginID, "menus");
    // An alert is answered at once with its default button, as nobody is there to press one.
    const auto previous = CAlert::SetDialogPresenter(
        [](const CAlert::Request& request) { return CAlert::Answer{.button = request.defaultButton}; });

    const auto workspace = FromWorkspace<IMenuCustomizationData>();
    workspace->HideMenuItem(ActionID{257});
    ASSERT_TRUE(workspace->SaveCurrentMenuSetToFile(ZqString::Literal("Mine")));
    // Makes the saved set the current one. The last argument is false because its entries are
    // already in memory and need no loading.
    workspace->SetCurrentMenuSetInfo(ZqString::Literal("Mine"), false, false, false);
    const auto file = folder / "Menu Sets" / "Mine.tyms";
    ASSERT_TRUE(std::filesystem::exists(file));

    gRemoved.clear();
    const auto dialog = dialogs->CreateNewDialog(kFrontisPluginID, kMenusDialog);
    ASSERT_TRUE(dialog);
    // Open does not return until the dialog ends, so the listener has to be in place before it.
    DialogWindow::SetRunListener([&dialog](DialogWindow& window, bool running) {
        if (!running)
            return;
        const auto panel = dialog->GetDialogPanel();
        // If the panel or the button is not found, the dialog still ends, and the test fails on
        // the expectations below instead of hanging.
        const InterfacePtr<IBooleanControlData> remove{panel ? panel->FindWidget(kDeleteButton, kSearchAllLevels).get()
                                                             : nullptr};
        if (remove)
            remove->Select(true, true);
        window.EndModal(0);
    });
    dialog->Open();
    // The listener refers to a local of this test, so it must not stay installed after it.
    DialogWindow::SetRunListener({});

    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_THAT(gRemoved, ElementsAre(file));

    // The presenter is shared with later tests and goes back to what it was.
    CAlert::SetDialogPresenter(previous);
    CloseOwnerWindow(owner, kClass);
}

} // namespace
