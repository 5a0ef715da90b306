#include "plugin/generative/orakuworkflow/OrakuWorkflowDialogController.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IData.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IOrakuWorkflowUIData.h"
#include "hostlib/generative/OrakuWorkflowManager.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetIds.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowIDs.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowUIHandlingUtils.h"

namespace ui = OrakuWorkflowUIHandlingUtils;
namespace labels = OrakuWorkflowLabels;

REGISTER_IMPLEMENTATION(OrakuWorkflowDialogController, kOrakuWorkflowDialogControllerImpl);

WidgetID OrakuWorkflowDialogController::ValidateDialogFields()
{
    const ZqString label = ui::GetOKButtonLabel(this);
    if (ui::IsLabel(label, labels::kOK) || ui::IsLabel(label, labels::kClose))
        return kInvalidWidgetID;
    // "Continue", "Yes" and "Retry" keep the dialog open: its observer answers them. What holds the dialog hears
    // that it refused to close through its flag.
    const InterfacePtr<IWidgetParent> parent(this);
    if (const auto refused = parent ? parent->QueryParent<IBooleanValue>() : InterfacePtr<IBooleanValue>{})
        refused->Set(true);
    return kOKButtonWidgetID;
}

void OrakuWorkflowDialogController::UserCancelled()
{
    if (const InterfacePtr<IOrakuWorkflowUIData> data{this})
        // A workflow that cannot be cancelled ends with the dialog all the same.
        (void)OrakuWorkflowManager::GetInstance().CancelWorkflow(data->GetWorkflowType(), data->GetWorkflowId());
    (void)SetData<IDialogCancelledFlag>(this, true);
}

void OrakuWorkflowDialogController::InitializeDialogFields()
{
    (void)SetData<IDialogCancelledFlag>(this, false);
    (void)SetData<IWorkflowCompletedFlag>(this, false);
    (void)SetData<IWorkflowErrorCode>(this, 0);
}

void OrakuWorkflowDialogController::ApplyDialogFields(WidgetID)
{
    (void)SetData<IDialogCancelledFlag>(this, false);
}
