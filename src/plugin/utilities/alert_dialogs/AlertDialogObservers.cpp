#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tasks/IBackgroundWorkUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "plugin/utilities/alert_dialogs/AlertDialogImplementations.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"

namespace {

constexpr WidgetID kFurtherAnswers[] = {kApplyAllSecondButtonWidget, kApplyAllThirdButtonWidget};

/// Answers with the two further buttons too, and starts with the focus on OK, so that Enter answers OK.
class ApplyAllAlertDlgObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        for (const WidgetID button : kFurtherAnswers)
            (void)AttachToWidget(button, IBooleanControlData::kIID);
        if (const auto panel = GetPanel())
            (void)panel->SetKeyboardFocus(kOKButtonWidgetID);
    }

    void AutoDetach() override
    {
        for (const WidgetID button : kFurtherAnswers)
            DetachFromWidget(button, IBooleanControlData::kIID);
        CDialogObserver::AutoDetach();
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        const InterfacePtr<IControlView> view(subject);
        if (change != kTrueStateMessage || protocol != IBooleanControlData::kIID || !view)
            return;
        const WidgetID widget = view->GetWidgetID();
        if (widget != kApplyAllSecondButtonWidget && widget != kApplyAllThirdButtonWidget)
            return;
        const InterfacePtr<IDialogController> controller(this);
        const InterfacePtr<IDialog> dialog(this);
        if (controller && dialog && controller->ApplyDialog(widget))
            dialog->CloseDialog(false);
    }
};

/// Watches the background work that the warning is about, and closes the warning by itself, answering 1, once the
/// object that it concerns has none left. The background-task monitor's refresh tells it when to look. The warning
/// carries other messages too: one that opens while the object has no such work waits for the user's answer.
///
/// It hears the refresh at once rather than lazily: the warning is modal, and lazy notifications go out only from
/// the application's own loop, which the dialog holds until it closes.
class WarningWithCancelDlgObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        if (!StillHasBackgroundWork())
            return;
        workspace_ = FromWorkspace<IZqUnknown>();
        AttachTo(workspace_.get(), kBackgroundTaskRefreshProtocol);
    }

    void AutoDetach() override
    {
        DetachFrom(workspace_.get(), kBackgroundTaskRefreshProtocol);
        workspace_ = {};
        CDialogObserver::AutoDetach();
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        if (protocol != kBackgroundTaskRefreshProtocol || StillHasBackgroundWork())
            return;
        const InterfacePtr<IDialogController> controller(this);
        const InterfacePtr<IDialog> dialog(this);
        if (controller && dialog && dialog->IsOpen() && controller->ApplyDialog(kWarningWithCancelMessageWidget))
            dialog->CloseDialog(false);
    }

private:
    /// Without the application's word on it, the work counts as going on, and the user answers the warning.
    [[nodiscard]] bool StillHasBackgroundWork() const
    {
        const Utils<IBackgroundWorkUtils> work;
        return !work || work->DocumentHasBackgroundWork(GetData<IObjectReferenceValue>(this), false);
    }

    InterfacePtr<IZqUnknown> workspace_;
};

REGISTER_IMPLEMENTATION(ApplyAllAlertDlgObserver, kApplyAllAlertDlgObserverImpl);
REGISTER_IMPLEMENTATION(WarningWithCancelDlgObserver, kWarningWithCancelDlgObserverImpl);

} // namespace
