/*
 * Turns presses of a dialog's standard buttons into calls on its controller and its window. The
 * observer, the controller and the dialog are interfaces of one object, so each is queried from
 * this one when a message comes in. Attaching and detaching go through the same button list and
 * protocol, which keeps them matched.
 */
#include "hostlib/dialogs/CDialogObserver.h"

#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"

namespace {

constexpr WidgetID kDialogButtons[] = {kOKButtonWidgetID, kCancelButtonWidgetID, kResetButtonWidgetID};

} // namespace

void CDialogObserver::AutoAttach()
{
    // A dialog may lack any of these buttons; the result is dropped because a missing one is
    // simply not observed.
    for (const WidgetID button : kDialogButtons)
        (void)AttachToWidget(button, IBooleanControlData::kIID);
}

void CDialogObserver::AutoDetach()
{
    for (const WidgetID button : kDialogButtons)
        DetachFromWidget(button, IBooleanControlData::kIID);
}

void CDialogObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void*)
{
    // Other messages, such as a button's state turning false, must not trigger the action.
    if (change != kTrueStateMessage || protocol != IBooleanControlData::kIID)
        return;
    const InterfacePtr<IControlView> view(subject);
    const InterfacePtr<IDialogController> controller(this);
    const InterfacePtr<IDialog> dialog(this);
    if (!view || !controller || !dialog)
        return;
    switch (ToNumber(view->GetWidgetID())) {
    case ToNumber(kOKButtonWidgetID):
        // When validation refuses, the dialog stays open and the controller has already focused
        // the field.
        if (controller->ApplyDialog(kOKButtonWidgetID))
            dialog->CloseDialog(false);
        break;
    case ToNumber(kCancelButtonWidgetID):
        // The controller hears of the cancelling before the dialog is closed.
        controller->CancelDialog();
        dialog->CloseDialog(true);
        break;
    case ToNumber(kResetButtonWidgetID):
        controller->ResetDialogFields();
        break;
    default:
        break;
    }
}

bool CDialogObserver::AttachToWidget(WidgetID widget, ZqIID protocol)
{
    const auto panel = GetPanel();
    const auto found = panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
    if (!found)
        return false;
    AttachTo(found, protocol);
    return true;
}

void CDialogObserver::DetachFromWidget(WidgetID widget, ZqIID protocol)
{
    const auto panel = GetPanel();
    if (const auto found = panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{})
        DetachFrom(found, protocol);
}
