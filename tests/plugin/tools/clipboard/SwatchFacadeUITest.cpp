/*
 * Runs a swatch dialog through ISwatchFacadeUI on an offscreen display and checks what reached it
 * and what came back. The fixture writes a view to a temporary folder and registers that folder
 * with the dialog manager; the view names a boss whose controller copies its data into the shared
 * `seen`. A run listener answers the modal dialog from inside the call, and a replaced alert
 * presenter collects the messages.
 */
#include "hostlib/base/Resources.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/dialogs/ISwatchFacadeUI.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

/// What the dialog held as it opened.
struct Seen {
    bool opened = false;
    UIDList first;
    UIDList second;
    UIDRef object;
};
// The controller is created from its boss class, so a test holds no pointer to it and reads the
// result here.
Seen seen;

/// Notes the lists and the object the dialog was handed, as a swatch dialog's controller reads them.
class SwatchTestController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        seen = {.opened = true,
                .first = GetData<IObjectListValue>(this),
                .second = GetData<ISecondItemListHolder>(this),
                .object = GetData<IObjectReferenceValue>(this)};
    }
};

// The name has to match the class given in the view text that the fixture writes.
constexpr auto kSwatchTestDialogBoss = IdFromName<ClassID>("SwatchFacadeTestDialogBoss");
const BossClass kSwatchTestDialog{
    kSwatchTestDialogBoss,
    kDialogBoss,
    {Implementation<SwatchTestController>(), kObjectListValueImpl, kSecondItemListHolderImpl}};

/// A stored object, whose database the dialog is to work in.
constexpr auto kSwatchTestObjectBoss = IdFromName<ClassID>("SwatchFacadeTestObjectBoss");
const BossClass kSwatchTestObject{kSwatchTestObjectBoss, {kIntegerValueImpl}};

// The fixture writes 4711.view but no 4712.view, so the second id asks for a view that cannot be
// loaded.
constexpr ResourceID kSwatchView{4711};
constexpr ResourceID kMissingView{4712};

class SwatchFacadeUITest : public testing::Test {
protected:
    SwatchFacadeUITest()
    {
        owner_ = OpenOwnerWindow(kClass, u"Document");
        manager_->SetOwnerWindow(owner_);
        (void)folder_.Write("4711.view", R"(dialog class=SwatchFacadeTestDialogBoss title="$$$/Dialog/OK"
  button id=ok text="$$$/Dialog/OK" default
)");
        // The dialog manager looks below the resources' folder; the test's views are in a folder of their own.
        manager_->AddResourceFolder(kSwatchesPluginID,
                                    std::filesystem::relative(folder_.Path(), Resources::GetFolder().GetPath()));
        seen = {};
        // A code left by earlier work would otherwise pass for the result of this test's dialog.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        // The presenter captures `this`, so the destructor must put the previous one back before
        // `alerts_` is destroyed. Returning 1 answers the alert at once.
        previous_ = CAlert::SetPresenter([this](const ZqString& message) {
            alerts_.push_back(message.GetUTF8String());
            return 1;
        });
    }
    ~SwatchFacadeUITest() override
    {
        CAlert::SetPresenter(previous_);
        // The listener holds references to the test's locals, which are already gone when this
        // destructor runs.
        DialogWindow::SetRunListener({});
        CloseOwnerWindow(owner_, kClass);
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }

    static constexpr char16_t kClass[] = u"SwatchFacadeOwner";
    // Members are built in this order and destroyed in reverse: `hands_` needs `display_`, and
    // `object_` needs `dataBase_`.
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    TempFolder folder_;
    HWND owner_ = nullptr;
    InterfacePtr<IDialogManager> manager_ = FromApplication<IDialogManager>();
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    InterfacePtr<IControllingUnknown> object_ = dataBase_->Instantiate(dataBase_->NewUID(kSwatchTestObjectBoss));
    Utils<ISwatchFacadeUI> swatches_;
    CAlert::Presenter previous_;
    std::vector<std::string> alerts_;
};

TEST_F(SwatchFacadeUITest, TheDialogRunsOverBothListsAndHoldsThemNoLonger)
{
    ASSERT_TRUE(swatches_);
    // Two items against one, so lists handed over in the wrong order would not compare equal.
    const UIDList first(dataBase_.get(), {UID{11}, UID{12}});
    const UIDList second(dataBase_.get(), {UID{21}});
    const UID swatch{31};
    InterfacePtr<IDialog> ran;
    bool modal = false;
    // The dialog is modal, so its state is read and Enter is pressed from here, while
    // RunSwatchDialog is still running. Enter goes to the view's default button.
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (!running)
            return;
        ran = manager_->GetFrontDialog();
        modal = manager_->IsModalDialogUp();
        hands_.PressChord({display::Key::Enter});
    });
    // Starts as a cancel, so the success expected below must have been written by the call.
    ErrorCode error = kCancel;
    EXPECT_TRUE(swatches_->RunSwatchDialog(first, second, &kSwatchView, object_.get(), &swatch, error));
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(modal);
    EXPECT_EQ(seen.first, first);
    EXPECT_EQ(seen.second, second);
    EXPECT_EQ(seen.object, UIDRef(dataBase_.get(), swatch));
    EXPECT_EQ(error, kSuccess) << "the global error code, once the dialog has closed";
    // `ran` keeps the closed dialog alive, so that its emptied lists can still be read.
    ASSERT_TRUE(ran);
    EXPECT_FALSE(ran->IsOpen());
    EXPECT_TRUE(GetData<IObjectListValue>(ran.get()).IsEmpty());
    EXPECT_TRUE(GetData<ISecondItemListHolder>(ran.get()).IsEmpty());
}

TEST_F(SwatchFacadeUITest, WithoutAViewOrADialogNothingRunsAndTheAnswerSaysSo)
{
    const UIDList first(dataBase_.get(), {UID{11}});
    const UID swatch{31};
    // Starts as success, and both refusals below leave it so: the first gets no pointer, the
    // second a pointer to a zero id.
    ErrorCode error = kSuccess;
    EXPECT_FALSE(swatches_->RunSwatchDialog(first, first, nullptr, object_.get(), &swatch, error));
    constexpr ResourceID kNoView{};
    EXPECT_FALSE(swatches_->RunSwatchDialog(first, first, &kNoView, object_.get(), &swatch, error));
    EXPECT_EQ(error, kSuccess) << "no view was asked for";

    // A dialog that cannot be made is a failure, not a dialog that ran.
    EXPECT_FALSE(swatches_->RunSwatchDialog(first, first, &kMissingView, object_.get(), &swatch, error));
    EXPECT_EQ(error, kFailure);
    ASSERT_EQ(alerts_.size(), 1U) << "the user is told which view is missing";
    EXPECT_NE(alerts_[0].find("4712.view"), std::string::npos) << alerts_[0];
    EXPECT_FALSE(seen.opened);
}

} // namespace
