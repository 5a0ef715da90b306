/*
 * Adds one File menu item that takes the workflow dialog from creation to a recorded outcome.
 * SendToBrio creates the dialog, initialises its workflow data, opens it and then reads the
 * results off the same dialog object, so the order of those calls matters. The item is enabled
 * while the active context has a document.
 */
#include "host/app/menus/WorkflowMenus.h"

#include "host/services/LocalWorkflowService.h"
#include "hostlib/commands/IData.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IOrakuWorkflowUIData.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"

using namespace OrakuTypes;

namespace {

constexpr char kFileMenu[] = "Main:&File";
constexpr char kArea[] = "Application";
// Among the File menu's sharing items.
constexpr double kSendToBrioPosition = 870;

// Reads one result from the dialog through the interface Flag; a dialog without that interface
// gives a value-initialised result, which is false for a bool.
template <class Flag>
typename Flag::Value Outcome(const IDialog& dialog)
{
    const InterfacePtr<Flag> flag(&dialog);
    return flag ? flag->Get() : typename Flag::Value{};
}

void SendToBrio()
{
    const auto dialogs = FromApplication<IDialogManager>();
    const auto dialog = dialogs ? dialogs->CreateNewDialog(kFrontisPluginID, WorkflowMenus::kWorkflowDialogView)
                                : InterfacePtr<IDialog>{};
    const InterfacePtr<IOrakuWorkflowUIData> data(dialog.get());
    // One check covers a missing dialog manager, a dialog that was not created and one without
    // workflow data. The calls on dialog below rely on it.
    if (!data)
        return;
    data->InitializeData(WorkflowType::kDocument_TessaryDocumentToBrio, WorkflowMode::kDefault, nullptr, nullptr, true,
                         nullptr);
    dialog->Open();

    // Reading the results here relies on Open returning only after the dialog has closed.
    const auto output = data->GetWorkflowOutput();
    // A cancelled or failed run is recorded as well; without an output object its description is
    // an empty string.
    LocalWorkflowService::Instance().outcomes.push_back({
        .cancelled = Outcome<IDialogCancelledFlag>(*dialog),
        .completed = Outcome<IWorkflowCompletedFlag>(*dialog),
        .error = Outcome<IWorkflowErrorCode>(*dialog),
        .output = output ? output->Describe() : std::string(),
    });
}

} // namespace

WorkflowMenus::WorkflowMenus(ApplicationMenus& application)
    : application_(application)
{
    application_.actions.AddAction({
        .id = kSendToBrioAction,
        .name = u"Send to &Brio...",
        .perform = SendToBrio,
        .update =
            [](ActionState& state) {
                const auto context = FromSession<IActiveContext>();
                state.enabled = context && context->GetContextDocument();
            },
        .area = kArea,
    });
    application_.menus.AddMenuItem(kSendToBrioAction, kFileMenu, kSendToBrioPosition);
}

WorkflowMenus::~WorkflowMenus()
{
    // The menu item goes before the action it refers to.
    application_.menus.RemoveMenuItems(kSendToBrioAction);
    application_.actions.RemoveAction(kSendToBrioAction);
}
