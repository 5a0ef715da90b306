/*
 * Runs a workflow for a dialog and turns its reports into the dialog's pages. Attaching either
 * shows the consent page or starts the workflow at once; after that, control comes from two sides:
 * the manager's progress, completion and error callbacks, and presses of the OK button, whose
 * current label decides the action. The workflow id kept in the dialog's data tells a retry
 * whether there is a workflow to resume or one to start from nothing. The callbacks are bound to
 * the raw observer, so they must be disarmed before it goes away.
 */
#include "plugin/generative/orakuworkflow/OrakuWorkflowDialogObserver.h"

#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/commands/IData.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IOrakuWorkflowUIData.h"
#include "hostlib/generative/ISDMUsageLoggingUtils.h"
#include "hostlib/generative/OrakuWorkflowManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowIDs.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowUIHandlingUtils.h"

#include <cmath>

using namespace OrakuTypes;
using WorkflowError = OrakuTypes::ErrorCode;
namespace ui = OrakuWorkflowUIHandlingUtils;
namespace labels = OrakuWorkflowLabels;

REGISTER_IMPLEMENTATION(OrakuWorkflowDialogObserver, kOrakuWorkflowDialogObserverImpl);

namespace {

constexpr char kGenericProgressKey[] = "kOrakuWorkflowGenericProgressMessage";
// Bar value on a freshly shown working page; later reports replace it with a computed one.
constexpr std::uint16_t kFirstProgress = 10;

/// The page of an error the workflow reported, or that refused its start.
void ShowErrorPage(IZqUnknown* dialog, WorkflowError code)
{
    // Service, timeout and connection errors offer a retry, which leads back through Update to
    // RetryWorkflow. A cancellation has no page and ends the dialog's workflow instead. Codes
    // without a case, such as the kInvalidInput that StartWorkflow gives when the dialog has no
    // data, fall to the generic page.
    switch (code) {
    case WorkflowError::kServiceUnavailable:
        ui::ShowErrorWithRetry(dialog, "kOrakuWorkflowServiceUnavailable", true);
        break;
    case WorkflowError::kTimeout:
        ui::ShowErrorWithRetry(dialog, "kOrakuWorkflowTimeoutErrorMessage", true);
        break;
    case WorkflowError::kNoInternetConnection:
        ui::ShowErrorWithRetry(dialog, "kOrakuWorkflowConnectToInternet", true);
        break;
    case WorkflowError::kEnterpriseAccessRequired:
    case WorkflowError::kEnterpriseAccessDenied:
        ui::ShowEnterpriseAccessMessage(dialog);
        break;
    case WorkflowError::kUserNotLoggedIn:
        ui::ShowNotLoggedInMessage(dialog);
        break;
    case WorkflowError::kContentLanguageNotSupported:
        ui::ShowErrorWithClose(dialog, "kOrakuWorkflowContentLanguageNotSupported");
        break;
    case WorkflowError::kWorkflowCancelled:
        ui::CancelDialogWorkflow(dialog);
        break;
    default:
        ui::ShowGenericError(dialog);
        break;
    }
}

TySDMEvent BrioEvent(const char* type, const char* subtype)
{
    TySDMEvent event("Creation", "Brio", type, subtype);
    event.AddSDMData("ui.view_type", "User File");
    return event;
}

// With no context, no document or no share utility the answer is false, so a workflow that
// requires consent still asks for it.
bool FrontDocumentIsInCloud()
{
    const auto context = FromSession<IActiveContext>();
    const IDocument* document = context ? context->GetContextDocument() : nullptr;
    const Utils<IShareSheetUtils> share;
    return document && share && share->IsCloudDocument(document);
}

// Empties the shared callable before dropping the pointer. A reset alone would release just this
// observer's reference, and another holder of the same pointer could still call into the observer.
// A pointer that is already null is left alone, so repeated calls do nothing.
template <class Function>
void Disarm(std::shared_ptr<Function>& function)
{
    if (function)
        *function = nullptr;
    function.reset();
}

} // namespace

OrakuWorkflowDialogObserver::~OrakuWorkflowDialogObserver()
{
    // A dialog destroyed without detaching must not be reached by a late report either.
    DisarmWorkflowCallbacks();
}

void OrakuWorkflowDialogObserver::AutoAttach()
{
    CDialogObserver::AutoAttach();
    AttachTo(this, kWorkflowDialogProtocol);
    (void)AttachToWidget(kOKButtonWidgetID, IBooleanControlData::kIID);
    ui::SetDialogTitle(this);

    const InterfacePtr<IOrakuWorkflowUIData> data(this);
    if (!data)
        return;
    // The text interface on the dialog forwards to the widget of the generic error page, so the
    // opener's message is in place before any error can show that page. Without one, the page
    // keeps its own text.
    if (data->HasCustomMessage() && !data->GetCustomMessage().IsEmpty())
        if (const InterfacePtr<ITextControlData> text{this})
            text->SetString(data->GetCustomMessage(), true, true);

    const WorkflowType type = data->GetWorkflowType();
    const bool inCloud = FrontDocumentIsInCloud();
    const Utils<ISDMUsageLoggingUtils> usage;
    if (inCloud && type == WorkflowType::kDocument_TessaryDocumentToBrio && usage)
        usage->LogLaunchEvent(BrioEvent("launch", "cloud-doc"));

    // Stays at success when the consent page is shown, so the code stored at the end reports no
    // error while the user has yet to answer.
    WorkflowError result = WorkflowError::kSuccess;
    // A document in the cloud has been sent to the service already: no workflow asks again.
    if (data->IsConsentRequired() && !inCloud) {
        if (type == WorkflowType::kDocument_TessaryDocumentToBrio && usage)
            usage->LogEvent(BrioEvent("render", "upload-copy"));
        ui::ShowConsent(this);
    } else {
        result = StartWorkflow();
        if (result != WorkflowError::kSuccess)
            ShowErrorPage(this, result);
    }
    SetErrorCode(result);
}

void OrakuWorkflowDialogObserver::AutoDetach()
{
    CDialogObserver::AutoDetach();
    DisarmWorkflowCallbacks();
    DetachFrom(this, kWorkflowDialogProtocol);
    DetachFromWidget(kOKButtonWidgetID, IBooleanControlData::kIID);
}

// Starts the workflow with input, mode and options from the dialog's data. Used on attach, after
// consent, and for a retry when no id was stored. The caller records the result and shows the
// error page.
WorkflowError OrakuWorkflowDialogObserver::StartWorkflow()
{
    // A restart must first cut off the functions of the previous attempt, or its late reports
    // would mix with the new ones. New function objects are then made, since the old ones stay
    // empty.
    DisarmWorkflowCallbacks();
    const InterfacePtr<IOrakuWorkflowUIData> data(this);
    if (!data)
        return WorkflowError::kInvalidInput;

    progress_ =
        std::make_shared<ProgressFunction>(std::bind_front(&OrakuWorkflowDialogObserver::OnWorkflowProgress, this));
    completion_ =
        std::make_shared<CompletionFunction>(std::bind_front(&OrakuWorkflowDialogObserver::OnWorkflowCompleted, this));
    error_ = std::make_shared<ErrorFunction>(std::bind_front(&OrakuWorkflowDialogObserver::OnWorkflowError, this));
    const OrakuWorkflowFunctions functions{progress_, completion_, error_, nullptr};

    const WorkflowError result = OrakuWorkflowManager::GetInstance().AsyncStartWorkflow(
        data->GetWorkflowType(), data->GetWorkflowMode(), data->GetWorkflowInput(), functions,
        data->GetWorkflowOptions(), requestId_);
    // The id is stored here just on success: RetryWorkflow takes an empty id to mean that the
    // start was refused.
    if (result == WorkflowError::kSuccess)
        data->SetWorkflowId(requestId_);
    return result;
}

void OrakuWorkflowDialogObserver::OnWorkflowProgress(std::uint64_t step, std::uint64_t percent, ZqString message)
{
    const InterfacePtr<IOrakuWorkflowUIData> data(this);
    if (!data)
        return;
    data->SetWorkflowId(requestId_);
    // A count that the manager could not tell stays 0; the dialog then counts the workflow as one step.
    const std::uint64_t steps = std::max<std::uint64_t>(data->GetWorkflowSteps(), 1);
    // Each step gets an equal whole-number share of the bar. With 3 steps the share is 33, so step
    // 2 at 50 percent gives 33 + 16 = 49, and step 3 at 100 percent gives 99.
    const std::uint64_t share = 100 / steps;

    const InterfacePtr<IPanelControlData> panel(this);
    const auto working =
        panel ? panel->FindWidget(OrakuWorkflowWidgets::kWorkingPanel, kSearchAllLevels) : InterfacePtr<IControlView>{};
    // The opening report, or one that arrives while another page such as an error is visible,
    // brings up the working page at its starting value. Other reports move the bar within the page
    // already shown.
    const bool first = step == 1 && percent == 0;
    if (working && working->IsVisible() && !first) {
        const auto withinStep = static_cast<std::int16_t>(std::trunc(double(share) * (double(percent) / 100.0)));
        const auto value = static_cast<std::uint16_t>((step - 1) * share + std::uint64_t(withinStep));
        // An empty message leaves the displayed text as it is and moves the bar alone.
        if (message.IsEmpty())
            ui::SetProgressValue(this, value);
        else
            ui::ShowProgress(this, message, value);
        return;
    }
    ui::ShowProgress(this, message.IsEmpty() ? ZqString(kGenericProgressKey) : message, kFirstProgress);
}

// A cancelled run sets neither the completed flag nor an output. Otherwise both are stored before
// the dialog closes, so that they are there for whoever reads the outcome afterwards.
void OrakuWorkflowDialogObserver::OnWorkflowCompleted(bool cancel, std::shared_ptr<AbstractWorkflowOutput> output)
{
    const InterfacePtr<IOrakuWorkflowUIData> data(this);
    if (cancel) {
        if (data)
            data->SetWorkflowId(requestId_);
        ui::CancelDialogWorkflow(this);
        return;
    }
    (void)SetData<IWorkflowCompletedFlag>(this, true);
    if (data)
        data->SetWorkflowOutput(std::move(output));
    if (const InterfacePtr<IDialog> dialog{this})
        dialog->CloseDialog(false);
}

// A cancellation leaves the stored error code untouched. Any other code is recorded and the
// progress message reset before the error page replaces the working page.
bool OrakuWorkflowDialogObserver::OnWorkflowError(WorkflowError code)
{
    if (code == WorkflowError::kWorkflowCancelled) {
        ui::CancelDialogWorkflow(this);
        return false;
    }
    SetErrorCode(code);
    ui::ResetProgressMessage(this);
    ShowErrorPage(this, code);
    return false;
}

void OrakuWorkflowDialogObserver::RetryWorkflow()
{
    SetErrorCode(WorkflowError::kSuccess);
    const InterfacePtr<IOrakuWorkflowUIData> data(this);
    if (!data)
        return;
    // A start that was refused left no workflow to retry: it is started again.
    if (data->GetWorkflowId().empty()) {
        const WorkflowError result = StartWorkflow();
        SetErrorCode(result);
        if (result != WorkflowError::kSuccess)
            ShowErrorPage(this, result);
        return;
    }
    // The retry reuses the stored id and does not pass through StartWorkflow, so the functions
    // handed over at the start stay armed and receive its reports.
    if (OrakuWorkflowManager::GetInstance().RetryWorkflow(data->GetWorkflowType(), data->GetWorkflowId())
        != WorkflowError::kSuccess)
        ASSERT_FAIL("Error in OrakuWorkflowDialogObserver::RetryWorkflow ");
}

void OrakuWorkflowDialogObserver::DisarmWorkflowCallbacks()
{
    Disarm(progress_);
    Disarm(completion_);
    Disarm(error_);
}

// Acts on the OK button's true-state message alone. For "Yes", "Continue" and "Retry" the
// controller refuses to close the dialog, which leaves it open for the work begun here. An "OK"
// label matches no branch, as the controller lets that page close.
void OrakuWorkflowDialogObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    CDialogObserver::Update(change, subject, protocol, changedBy);
    if (change != kTrueStateMessage || protocol != IBooleanControlData::kIID)
        return;
    const InterfacePtr<IControlView> view(subject);
    if (!view || view->GetWidgetID() != kOKButtonWidgetID)
        return;
    const ZqString label = ui::GetOKButtonLabel(this);
    if (ui::IsLabel(label, labels::kYes) || ui::IsLabel(label, labels::kContinue)) {
        const WorkflowError result = StartWorkflow();
        SetErrorCode(result);
        if (result != WorkflowError::kSuccess)
            ShowErrorPage(this, result);
    } else if (ui::IsLabel(label, labels::kRetry)) {
        RetryWorkflow();
    } else if (ui::IsLabel(label, labels::kClose)) {
        ui::CancelDialogWorkflow(this);
    }
}

void OrakuWorkflowDialogObserver::SetErrorCode(WorkflowError code)
{
    (void)SetData<IWorkflowErrorCode>(this, static_cast<std::int32_t>(code));
}
