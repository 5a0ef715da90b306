#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/AlertIcon.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/controls/text/Label.h"
#include "plugin/utilities/alert_dialogs/AlertDialogImplementations.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"

// The controllers of the question dialogs: each shows the opener's message and writes the answer.

namespace {

/// The widest a message runs before it wraps, in layout units: as wide as the application's other alerts let theirs.
constexpr float kMessageWidth = 360;

/// Shows the message of the dialog's string value in its message widget.
class MessageDialogController : public CDialogController {
public:
    using CDialogController::CDialogController;

protected:
    /// An opener's message can be any length; wrapped, it keeps the dialog on the screen.
    void ShowMessage(WidgetID widget)
    {
        const InterfacePtr<IStringValue> message(this);
        SetTextControlData(widget, message ? message->Get() : ZqString{}, nullptr, true, true);
        const InterfacePtr<IHostedWidgetNode> hosted(FindField(widget, nullptr).get());
        if (auto* label = hosted ? hosted->GetControl<lumoui::controls::Label>() : nullptr)
            label->SetWrapWidth(kMessageWidth);
    }

    /// The picture of the dialog's kind, before the message, as every alert shows it.
    void ShowIcon(CAlert::Kind kind, WidgetID widget = kAlertIconWidget)
    {
        ShowAlertIcon(FindField(widget, nullptr).get(), kind);
    }

    void Answer(int32_t answer)
    {
        if (const InterfacePtr<IIntegerValue> result{this})
            result->Set(answer);
    }
};

class ApplyAllAlertDlgController final : public MessageDialogController {
public:
    using MessageDialogController::MessageDialogController;

    void InitializeDialogFields() override
    {
        ShowIcon(CAlert::Kind::kQuestion, kApplyAllIconWidget);
        ShowMessage(kApplyAllMessageWidget);
    }

    void ApplyDialogFields(WidgetID widget) override
    {
        if (widget == kOKButtonWidgetID)
            Answer(1);
        else if (widget == kApplyAllSecondButtonWidget)
            Answer(2);
        else if (widget == kApplyAllThirdButtonWidget)
            Answer(3);
    }

    void UserCancelled() override { Answer(0); }
};

class WarningWithCancelDlgController final : public MessageDialogController {
public:
    using MessageDialogController::MessageDialogController;

    void InitializeDialogFields() override
    {
        ShowIcon(CAlert::Kind::kWarning);
        ShowMessage(kWarningWithCancelMessageWidget);
    }
    void ApplyDialogFields(WidgetID widget) override { Answer(widget == kOKButtonWidgetID ? 0 : 1); }
};

class WarningWithDontShowDC final : public MessageDialogController {
public:
    using MessageDialogController::MessageDialogController;

    void InitializeDialogFields() override
    {
        ShowIcon(CAlert::Kind::kWarning);
        ShowMessage(kDontShowMessageWidget);
        SetTriStateControlData(kDontShowCheckBoxWidget, false, nullptr, true, false);
    }

    void ApplyDialogFields(WidgetID) override
    {
        Answer(GetTriStateControlData(kDontShowCheckBoxWidget) != ITriStateControlData::kUnselected ? 2 : 1);
    }

    /// A Cancel button that was given another title is a second answer, which the box may ask to remember.
    void UserCancelled() override
    {
        Answer(0);
        if (GetTriStateControlData(kDontShowCheckBoxWidget) != ITriStateControlData::kSelected)
            return;
        const InterfacePtr<ITextControlData> cancel(FindField(kCancelButtonWidgetID, nullptr).get());
        if (cancel && cancel->GetString() != ZqString::Literal(u"Cancel"))
            Answer(3);
    }
};

REGISTER_IMPLEMENTATION(ApplyAllAlertDlgController, kApplyAllAlertDlgControllerImpl);
REGISTER_IMPLEMENTATION(WarningWithCancelDlgController, kWarningWithCancelDlgControllerImpl);
REGISTER_IMPLEMENTATION(WarningWithDontShowDC, kWarningWithDontShowDCImpl);

} // namespace
