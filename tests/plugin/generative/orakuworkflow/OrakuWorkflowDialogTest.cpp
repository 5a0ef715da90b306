/*
 * Drives the workflow dialog against a scripted service and checks what its widgets, outcome flags
 * and workflow data hold afterwards. The fixture opens the dialog, presses its buttons and sends
 * reports in the name of the run started last, pumping messages after each step, because reports
 * reach the dialog through the main loop. Requests made by the dialog are read back from the
 * service state as strings such as "start 8" or "retry" and "stop" followed by the run's id. The
 * dialog pointer is kept after closing, so its outcome can still be read.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IData.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IOrakuWorkflowUIData.h"
#include "hostlib/generative/OrakuWorkflowManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/window/UI_MainThreadLoop.h"
#include "platform/windows/window/Painting.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowIDs.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowUIHandlingUtils.h"
#include "tests/plugin/generative/orakuworkflow/TestWorkflowService.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/PumpMessages.h"

#include <gmock/gmock.h>

namespace {

using namespace OrakuWorkflowWidgets;
using OrakuTypes::ErrorCode;
using OrakuTypes::WorkflowMode;
using OrakuTypes::WorkflowType;
using testing::ElementsAre;

// Gives its output a recognisable description, so a test can tell that what the service handed
// over is what the workflow data returns.
class Output final : public OrakuTypes::AbstractWorkflowOutput {
public:
    [[nodiscard]] std::string Describe() const override { return "a design"; }
};

class WorkflowDialogTest : public testing::Test {
protected:
    WorkflowDialogTest()
    {
        // The state is reached through a static accessor and outlives a test, so it is reset
        // first; otherwise requests recorded by an earlier test would break the exact request
        // lists.
        Service().Reset();
        owner_ = OpenOwnerWindow(kClass, u"Document");
        dialogs_->SetOwnerWindow(owner_);
        dialogs_->AddResourceFolder(kFrontisPluginID, "orakuworkflow");
    }
    ~WorkflowDialogTest() override
    {
        // A test may end with the dialog open or closed, or with none created. An open one is
        // closed and released before its owner window goes.
        if (dialog_ && dialog_->IsOpen())
            dialog_->CloseDialog(true);
        dialog_.reset();
        CloseOwnerWindow(owner_, kClass);
    }

    static TestWorkflowServiceState& Service() { return TestWorkflowServiceState::Get(); }

    // Creates a modeless dialog, fills its data and then opens it. The data must be set before
    // opening, since without consent the workflow starts during that step. Calling it again
    // replaces the dialog of the previous round. The custom text is passed by pointer, and null
    // means there is none.
    void Open(WorkflowType type = WorkflowType::kImage_AutoCrop, bool consent = false, const ZqString* custom = nullptr)
    {
        dialog_ = dialogs_->CreateNewDialog(kFrontisPluginID, kOrakuWorkflowDialogView, IDialog::Kind::kModeless);
        ASSERT_TRUE(dialog_);
        data_ = InterfacePtr<IOrakuWorkflowUIData>(dialog_.get());
        ASSERT_TRUE(data_);
        data_->InitializeData(type, WorkflowMode::kDefault, nullptr, nullptr, consent, custom);
        dialog_->Open();
        PumpMessages(display_);
    }

    // Looks through all levels of the panel, so groups and pages need not be walked. The helpers
    // built on it dereference the result, so they need an id that the dialog really has.
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const
    {
        return dialog_->GetDialogPanel()->FindWidget(widget, kSearchAllLevels);
    }
    [[nodiscard]] bool Shown(WidgetID widget) const { return Widget(widget)->IsVisible(); }
    [[nodiscard]] std::string Text(WidgetID widget) const
    {
        return InterfacePtr<ITextControlData>(Widget(widget).get())->GetString().GetUTF8String();
    }
    // A widget that is not hosted, or has no node yet, counts as having no focus instead of
    // failing.
    [[nodiscard]] bool HasFocus(WidgetID widget) const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(Widget(widget).get());
        return hosted && hosted->GetNode() && hosted->GetNode()->HasKeyboardFocus();
    }
    [[nodiscard]] int32_t Bar() const
    {
        return InterfacePtr<IProgressBarControlData>(Widget(kProgressBar).get())->GetValue();
    }
    // Selects the button through its control data, not with a mouse message, then pumps so that
    // whatever the press set off has happened before the test looks.
    void Press(WidgetID button)
    {
        InterfacePtr<IBooleanControlData>(Widget(button).get())->Select(true, true);
        PumpMessages(display_);
    }
    /// A report of the run started last, as the service makes it.
    void Progress(std::uint64_t step, std::uint64_t percent, const char* message = "")
    {
        // An empty message is passed on as an empty string, which leaves the displayed text as it
        // was. A message must not be null, because its first character is read.
        Service().Last().Progress(step, percent, message[0] ? ZqString(message) : ZqString());
        PumpMessages(display_);
    }
    void Fail(ErrorCode code)
    {
        Service().Last().Failed(code);
        PumpMessages(display_);
    }
    // Reads one result interface of the dialog itself; the flag type picks both the interface and
    // the type of the value. It works after closing too, as the dialog is still held.
    template <class Flag>
    [[nodiscard]] typename Flag::Value Outcome() const
    {
        return InterfacePtr<Flag>(dialog_.get())->Get();
    }
    [[nodiscard]] std::int32_t Error() const { return Outcome<IWorkflowErrorCode>(); }

    // The same class name opens and closes the owner window, so both calls must use this constant.
    static constexpr char16_t kClass[] = u"WorkflowDialogOwner";
    // Members are built in this order and destroyed in reverse: the context exists before the
    // dialog manager is fetched from the application, and goes after every interface pointer below
    // it.
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    // The service's reports come to the dialog through the main loop.
    lumoui::ui::UI_MainThreadLoop loop_;
    HWND owner_ = nullptr;
    InterfacePtr<IDialogManager> dialogs_ = FromApplication<IDialogManager>();
    InterfacePtr<IDialog> dialog_;
    InterfacePtr<IOrakuWorkflowUIData> data_;
};

// Three steps share the bar at 33 points each: step 2 at 0 percent gives 33, at 50 percent 33 + 16
// = 49, and step 3 at 100 percent 66 + 33 = 99. Step 1 at 0 percent shows 10 instead, because it
// is the report that brings up the progress page.
TEST_F(WorkflowDialogTest, AThreeStepWorkflowGoesFromConsentThroughItsProgressToClosingWithItsOutput)
{
    Open(WorkflowType::kDocument_TessaryDocumentToBrio, true);
    EXPECT_EQ(dialog_->GetTitle().Translated().GetUTF8String(), "Send Document to Brio");
    EXPECT_TRUE(Shown(kConsentGroup));
    EXPECT_FALSE(Shown(kProgressGroup));
    EXPECT_EQ(Text(kOKButtonWidgetID), "Continue");
    EXPECT_EQ(Text(kCancelButtonWidgetID), "Cancel");
    EXPECT_THAT(Text(kConsentText), testing::StartsWith("A copy of this document"));
    // Return continues.
    EXPECT_TRUE(HasFocus(kOKButtonWidgetID));
    // Opening with consent asked must send nothing; the request appears only after the button is
    // pressed.
    EXPECT_TRUE(Service().requests.empty());

    Press(kOKButtonWidgetID);
    ASSERT_TRUE(dialog_->IsOpen());
    EXPECT_THAT(Service().requests, ElementsAre("start 8"));
    EXPECT_FALSE(data_->GetWorkflowId().empty());

    Progress(1, 0, "kOrakuWorkflowLocalStepSend");
    EXPECT_TRUE(Shown(kProgressGroup));
    EXPECT_FALSE(Shown(kConsentGroup));
    EXPECT_EQ(Bar(), 10);
    EXPECT_EQ(Text(kProgressText), "Uploading the content…");
    EXPECT_FALSE(Shown(kOKButtonWidgetID));
    EXPECT_FALSE(Widget(kOKButtonWidgetID)->IsEnabled());

    Progress(2, 0, "kOrakuWorkflowLocalStepWork");
    EXPECT_EQ(Bar(), 33);
    // Only the bar moves: the text stays.
    Progress(2, 50);
    EXPECT_EQ(Bar(), 49);
    EXPECT_EQ(Text(kProgressText), "The AI service is working…");
    Progress(3, 100);
    EXPECT_EQ(Bar(), 99);

    // Completion closes the dialog without a button press, and the output has to be in the
    // workflow data by then.
    Service().Last().Completed(false, std::make_shared<Output>());
    PumpMessages(display_);
    EXPECT_FALSE(dialog_->IsOpen());
    EXPECT_TRUE(Outcome<IWorkflowCompletedFlag>());
    EXPECT_FALSE(Outcome<IDialogCancelledFlag>());
    EXPECT_EQ(Error(), 0);
    ASSERT_TRUE(data_->GetWorkflowOutput());
    EXPECT_EQ(data_->GetWorkflowOutput()->Describe(), "a design");
}

TEST_F(WorkflowDialogTest, WithoutConsentTheWorkflowStartsAsTheDialogOpensAndTheFirstReportBringsTheProgress)
{
    Open();
    EXPECT_THAT(Service().requests, ElementsAre("start 1"));
    EXPECT_FALSE(Shown(kWorkingPanel));
    Progress(2, 50);
    // The first report that comes while the working panel is hidden shows the progress page at 10, whatever its step.
    EXPECT_EQ(Bar(), 10);
    EXPECT_EQ(Text(kProgressText), "Working on it…");
}

// One row of the error table: the code the service reports, and the message and button labels
// expected for it.
struct ErrorPage {
    ErrorCode code;
    const char* text;
    /// The OK button's label; none while it is hidden.
    const char* ok;
    const char* cancel;
};

// The pages fall into three groups: those that offer "Retry", those where only "OK" on the cancel
// button remains, and the generic one with "Close" and "OK". A code given as the bare number 44
// gets the generic text, yet the dialog still records 44 and not the code of a server error.
TEST_F(WorkflowDialogTest, EachErrorShowsItsPage)
{
    const ErrorPage pages[] = {
        {ErrorCode::kServiceUnavailable, "Auto Crop is not available at the moment. Try again in a little while.",
         "Retry", "Cancel"},
        {ErrorCode::kTimeout, "Auto Crop took too long to answer. Try again?", "Retry", "Cancel"},
        {ErrorCode::kNoInternetConnection, "Auto Crop needs an internet connection. Connect, then try again.", "Retry",
         "Cancel"},
        {ErrorCode::kEnterpriseAccessRequired,
         "Your organisation has not given you access to Auto Crop. Ask your administrator.", nullptr, "OK"},
        {ErrorCode::kEnterpriseAccessDenied,
         "Your organisation has not given you access to Auto Crop. Ask your administrator.", nullptr, "OK"},
        {ErrorCode::kUserNotLoggedIn, "Sign in to use Auto Crop, then try again.", nullptr, "OK"},
        {ErrorCode::kContentLanguageNotSupported, "The language of this content is not supported yet.", "Close", "OK"},
        {ErrorCode::kServerError, "Something went wrong, and the workflow could not finish.", "Close", "OK"},
        {ErrorCode(44), "Something went wrong, and the workflow could not finish.", "Close", "OK"},
    };
    for (const ErrorPage& page : pages) {
        SCOPED_TRACE(static_cast<int>(page.code));
        Open();
        // Brings up the working panel first, so that finding it hidden after the failure shows
        // that the error page took its place.
        Progress(1, 0);
        Fail(page.code);
        EXPECT_FALSE(Shown(kWorkingPanel));
        EXPECT_TRUE(Shown(kMessagePanel));
        EXPECT_EQ(Text(kMessageText), page.text);
        EXPECT_EQ(Shown(kOKButtonWidgetID), page.ok != nullptr);
        if (page.ok) {
            EXPECT_EQ(Text(kOKButtonWidgetID), page.ok);
        }
        EXPECT_EQ(Text(kCancelButtonWidgetID), page.cancel);
        // Compared as strings, since comparing the two pointers would compare addresses and not
        // labels.
        const bool retry = page.ok && std::string(page.ok) == "Retry";
        EXPECT_EQ(Shown(kRetryAndConsentWidget), retry);
        // Return retries; no other page leaves a button with the focus.
        EXPECT_EQ(HasFocus(kOKButtonWidgetID), retry);
        EXPECT_FALSE(HasFocus(kCancelButtonWidgetID));
        EXPECT_EQ(Error(), static_cast<int>(page.code));
        // Each row opens a dialog of its own, so this one is closed before the next replaces it.
        dialog_->CloseDialog(true);
    }
}

// A retry names the id of the existing run instead of starting another. The failure hid the
// working panel, so the next report counts as a first one and shows 10 although it is for step 2.
TEST_F(WorkflowDialogTest, RetryRunsTheWorkflowAgainAndItsNextReportBringsTheProgressBack)
{
    Open();
    Progress(1, 0);
    Progress(2, 0);
    Fail(ErrorCode::kTimeout);
    const std::string run = data_->GetWorkflowId();
    Press(kOKButtonWidgetID);
    ASSERT_TRUE(dialog_->IsOpen());
    EXPECT_THAT(Service().requests, ElementsAre("start 1", "retry " + run));
    EXPECT_EQ(Error(), 0);
    Progress(2, 0);
    EXPECT_TRUE(Shown(kProgressGroup));
    EXPECT_EQ(Bar(), 10);
    EXPECT_EQ(Text(kCancelButtonWidgetID), "Cancel");
    EXPECT_FALSE(Shown(kOKButtonWidgetID));
}

/// Something that holds a dialog and wants to hear when it refuses to close.
constexpr auto kDialogHolderBoss = IdFromName<ClassID>("WorkflowDialogHolder");
// Defines a minimal object whose only implementation is a boolean value; that value is the flag
// the dialog raises on its parent.
const BossClass kDialogHolder{kDialogHolderBoss, {kBooleanValueImpl}};

// The parent's flag is set when "Continue" or "Retry" is pressed and the dialog stays open, and is
// left alone when "Close" ends it. The flag is lowered between the phases, so each check sees only
// the latest press.
TEST_F(WorkflowDialogTest, OnlyOKAndCloseLetTheDialogCloseAndARefusalRaisesTheFlagOfWhatHoldsIt)
{
    Open(WorkflowType::kDocument_TessaryDocumentToBrio, true);
    const auto holder = CreateObject<IBooleanValue>(kDialogHolderBoss);
    ASSERT_TRUE(holder);
    const InterfacePtr<IWidgetParent> parent(dialog_.get());
    parent->SetParent(holder.get());

    // "Continue" starts the workflow; the dialog refuses to close, and says so.
    Press(kOKButtonWidgetID);
    EXPECT_TRUE(dialog_->IsOpen());
    EXPECT_THAT(Service().requests, ElementsAre("start 8"));
    EXPECT_TRUE(holder->Get());

    holder->Set(false);
    Progress(1, 0);
    Fail(ErrorCode::kTimeout);
    Press(kOKButtonWidgetID);
    EXPECT_TRUE(dialog_->IsOpen());
    EXPECT_TRUE(holder->Get());

    // "Close" is no refusal.
    holder->Set(false);
    Fail(ErrorCode::kServerError);
    Press(kOKButtonWidgetID);
    EXPECT_FALSE(dialog_->IsOpen());
    EXPECT_FALSE(holder->Get());
    // The holder is a local that ends with the test, while the dialog lives until the fixture's
    // destructor, so the link is taken off here.
    parent->SetParent(nullptr);
}

// "Close" on the generic error page stops the run but does not count as cancelling: the cancelled
// flag stays down and the error code, 16, remains for the opener to read.
TEST_F(WorkflowDialogTest, CloseEndsTheDialogAndCancelsTheWorkflow)
{
    Open();
    Progress(1, 0);
    Fail(ErrorCode::kServerError);
    const std::string run = data_->GetWorkflowId();
    Press(kOKButtonWidgetID);
    EXPECT_FALSE(dialog_->IsOpen());
    EXPECT_FALSE(Outcome<IDialogCancelledFlag>());
    EXPECT_FALSE(Outcome<IWorkflowCompletedFlag>());
    EXPECT_EQ(Error(), 16);
    EXPECT_THAT(Service().requests, ElementsAre("start 1", "stop " + run));
}

// Unlike "Close" on an error page, this raises the cancelled flag. The run is stopped at the
// service and is also no longer running for the manager.
TEST_F(WorkflowDialogTest, CancelOnAnyPageCancelsTheWorkflowAndSaysSo)
{
    Open();
    Progress(1, 0);
    const std::string run = data_->GetWorkflowId();
    Press(kCancelButtonWidgetID);
    EXPECT_FALSE(dialog_->IsOpen());
    EXPECT_TRUE(Outcome<IDialogCancelledFlag>());
    EXPECT_THAT(Service().requests, ElementsAre("start 1", "stop " + run));
    EXPECT_FALSE(OrakuWorkflowManager::GetInstance().IsRunning(run));
}

// The second failure changes neither the page nor the code: "Retry" stays and the error is still
// the 15 of the timeout. The run is nevertheless stopped at the service.
TEST_F(WorkflowDialogTest, ACancellationByTheServiceLeavesThePageAndTheErrorCode)
{
    Open();
    Progress(1, 0);
    Fail(ErrorCode::kTimeout);
    Fail(ErrorCode::kWorkflowCancelled);
    EXPECT_EQ(Text(kOKButtonWidgetID), "Retry");
    EXPECT_EQ(Error(), 15);
    EXPECT_EQ(Service().requests.back(), "stop " + data_->GetWorkflowId());
}

// The text is put into its widget when the dialog opens, whether or not it shows; later pages only
// switch its visibility. Going back to progress hides it again.
TEST_F(WorkflowDialogTest, TheOpenersMessageShowsOnlyOnTheGenericErrorPage)
{
    const ZqString custom = ZqString::Literal("Large documents take longer.");
    Open(WorkflowType::kImage_AutoCrop, false, &custom);
    EXPECT_EQ(Text(kExtraWidget), "Large documents take longer.");
    Progress(1, 0);
    Fail(ErrorCode::kTimeout);
    EXPECT_FALSE(Shown(kExtraWidget));
    Fail(ErrorCode::kServerError);
    EXPECT_TRUE(Shown(kExtraWidget));
    Progress(1, 0);
    EXPECT_FALSE(Shown(kExtraWidget));
}

TEST_F(WorkflowDialogTest, AProgressValueIsDrawnBeforeTheCallReturnsAndChangesNothingElse)
{
    Open();
    Progress(1, 0, "kOrakuWorkflowLocalStepSend");
    // Nothing may be waiting to be painted beforehand, or the same check after the call would say
    // nothing about the call. For the same reason no messages are pumped in between.
    ASSERT_FALSE(GetUpdateRect(dialog_->GetWindow(), nullptr, FALSE));
    OrakuWorkflowUIHandlingUtils::SetProgressValue(dialog_.get(), 40);
    // Painted already: nothing waits for the next turn of the loop.
    EXPECT_FALSE(GetUpdateRect(dialog_->GetWindow(), nullptr, FALSE));
    EXPECT_EQ(Bar(), 40);
    EXPECT_EQ(Text(kProgressText), "Uploading the content…");
    EXPECT_EQ(Text(kCancelButtonWidgetID), "Cancel");
}

TEST_F(WorkflowDialogTest, AStepCountOfNoneCountsAsOneStep)
{
    // Leaves the service without a step count. The assertion this causes is expected only while
    // the dialog opens, hence the narrow scope.
    Service().steps.reset();
    {
        const ExpectedAssertions expected{"GetWorkflowSteps"};
        Open();
    }
    Progress(1, 0);
    // With a single step the whole bar belongs to it, so 50 percent shows as 50. The report before
    // it was needed to bring up the page, which starts at 10.
    Progress(1, 50);
    EXPECT_EQ(Bar(), 50);
}

// A refused start is recorded as a request but leaves no workflow id. There is then no run to
// retry, so the "Retry" button sends a second "start 8" instead of a "retry" request, and only
// that one yields an id.
TEST_F(WorkflowDialogTest, ARefusedStartShowsItsErrorPageAndRetryStartsAgain)
{
    Service().startResult = ErrorCode::kServiceUnavailable;
    Open(WorkflowType::kDocument_TessaryDocumentToBrio, true);
    Press(kOKButtonWidgetID);
    EXPECT_EQ(Error(), 14);
    EXPECT_EQ(Text(kOKButtonWidgetID), "Retry");
    EXPECT_TRUE(data_->GetWorkflowId().empty());

    Service().startResult = ErrorCode::kSuccess;
    Press(kOKButtonWidgetID);
    EXPECT_THAT(Service().requests, ElementsAre("start 8", "start 8"));
    EXPECT_EQ(Error(), 0);
    EXPECT_FALSE(data_->GetWorkflowId().empty());
    Progress(1, 0);
    EXPECT_EQ(Bar(), 10);
}

TEST_F(WorkflowDialogTest, ReportsAfterTheDialogClosedReachNothing)
{
    Open();
    Progress(1, 0);
    // Taken before the dialog closes, so the test can go on reporting for this run afterwards.
    auto reporter = Service().runs.at(Service().lastRun);
    Fail(ErrorCode::kTimeout);
    dialog_->CloseDialog(false);
    // The run is still the manager's, for a retry that no longer comes; its reports find the functions emptied.
    reporter->Progress(2, 0, ZqString());
    reporter->Failed(ErrorCode::kServerError);
    reporter->Completed(false, std::make_shared<Output>());
    // Delivers anything the late reports may have queued. The error staying at 15 shows that the
    // server error, which would have made it 16, did not arrive.
    PumpMessages(display_);
    EXPECT_FALSE(Outcome<IWorkflowCompletedFlag>());
    EXPECT_EQ(Error(), 15);
    EXPECT_FALSE(data_->GetWorkflowOutput());
}

} // namespace
