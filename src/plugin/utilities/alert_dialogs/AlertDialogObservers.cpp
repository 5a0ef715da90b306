#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/widgets/IBooleanControlData.h"
#include "hostlib/widgets/IControlView.h"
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

/// Nothing in this application tells of the condition that the warning is about ending, so the warning stays open
/// until the user answers it.
class WarningWithCancelDlgObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
};

REGISTER_IMPLEMENTATION(ApplyAllAlertDlgObserver, kApplyAllAlertDlgObserverImpl);
REGISTER_IMPLEMENTATION(WarningWithCancelDlgObserver, kWarningWithCancelDlgObserverImpl);

} // namespace
