#include "plugin/generative/edit_image_brio/EditImageBrioFeedbackDialog.h"

#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/generative/IEditImageFeedback.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IViewAdjustmentUtils.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/controls/text/TextField.h"

#include <utility>

using namespace EditImageBrioFeedback;

REGISTER_IMPLEMENTATION(EditImageBrioFeedbackDialogController, kEditImageBrioFeedbackDialogControllerImpl);
REGISTER_IMPLEMENTATION(EditImageBrioFeedbackDialogObserver, kEditImageBrioFeedbackDialogObserverImpl);

namespace {

const BossClass kFeedbackDialog{kEditImageBrioFeedbackDialogBoss,
                                kDialogBoss,
                                {kEditImageBrioFeedbackDialogControllerImpl, kEditImageBrioFeedbackDialogObserverImpl}};

TySDMEvent FeedbackEvent(const char* type)
{
    return TySDMEvent("Creation", "EditImageBrioFeedback", type, "feedback-dialog");
}

void Send(const TySDMEvent& event)
{
    if (const Utils<IFeedbackService> service; service)
        service->Send(event);
}

InterfacePtr<IControlView> Find(const IPanelControlData* panel, WidgetID widget)
{
    return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

bool IsWhiteSpace(char16_t character)
{
    return character == u' ' || (character >= u'\t' && character <= u'\r') || character == u'\u00A0'
           || character == u'\u2028' || character == u'\u2029' || character == u'\u3000'
           || (character >= u'\u2000' && character <= u'\u200A');
}

ZqString Trimmed(const ZqString& text)
{
    const std::u16string& wide = text.GetWideString();
    std::size_t first = 0;
    std::size_t last = wide.size();
    while (first < last && IsWhiteSpace(wide[first]))
        ++first;
    while (last > first && IsWhiteSpace(wide[last - 1]))
        --last;
    return ZqString::Literal(std::u16string_view(wide).substr(first, last - first));
}

bool IsSubmitLabel(const ZqString& label)
{
    const ZqString key(kSubmitKey);
    return label.GetWideString() == key.GetWideString() || label.GetWideString() == key.Translated().GetWideString();
}

/// The widgets that the observer hears, with the protocol of each.
const std::pair<WidgetID, ZqIID> kWatched[] = {
    {kRatings[0], ITriStateControlData::kIID}, {kRatings[1], ITriStateControlData::kIID},
    {kRatings[2], ITriStateControlData::kIID}, {kRatings[3], ITriStateControlData::kIID},
    {kRatings[4], ITriStateControlData::kIID}, {kConsent, ITriStateControlData::kIID},
    {kComments, ITextControlData::kIID},       {kEmail, ITextControlData::kIID},
};

} // namespace

void EditImageBrioFeedbackDialogController::InitializeDialogFields()
{
    if (Utils<IFeedbackService>()) {
        TySDMEvent event = FeedbackEvent("render");
        event.AddSDMData("event.value", "dialog-open");
        Send(event);
    }
    const auto panel = GetPanel();
    if (const auto ok = Find(panel.get(), kOKButtonWidgetID)) {
        ok->Enable(true, true);
        SetTextControlData(kOKButtonWidgetID, ZqString(kSubmitKey), nullptr, true, true);
    }
    if (const auto second = Find(panel.get(), kCancelButtonWidgetID))
        second->Show(true);
    if (const auto ok = Find(panel.get(), kOKButtonWidgetID))
        ok->Disable(true);

    // The button that came into view takes its room.
    const InterfacePtr<IControlView> view(this);
    if (const Utils<IViewAdjustmentUtils> adjust; adjust && view && adjust->CanAdjustLayout(view.get()))
        adjust->AdjustLayout(view.get());
}

WidgetID EditImageBrioFeedbackDialogController::ValidateDialogFields()
{
    return IsSubmitLabel(GetTextControlData(kOKButtonWidgetID)) ? kInvalidWidgetID : kOKButtonWidgetID;
}

void EditImageBrioFeedbackDialogController::UserCancelled()
{
    if (Utils<IFeedbackService>()) {
        TySDMEvent event = FeedbackEvent("click");
        event.AddSDMData("event.value", "cancel");
        Send(event);
    }
}

void EditImageBrioFeedbackDialogController::ApplyDialogFields(WidgetID)
{
    int32_t rating = 0;
    for (int32_t index = 0; index < int32_t(std::size(kRatings)); ++index) {
        if (IsSelected(kRatings[index])) {
            rating = index + 1;
            break;
        }
    }
    const bool consent = IsSelected(kConsent);
    const std::string comments = GetTextControlData(kComments).GetUTF8String();
    const std::string email = Trimmed(GetTextControlData(kEmail)).GetUTF8String();

    if (const auto state = FromSession<IFeedbackPromptState>())
        state->SetSubmitted(true);
    const Utils<IFeedbackService> service;
    if (!service)
        return;
    service->Prepare();
    TySDMEvent submit = FeedbackEvent("click");
    submit.AddSDMData("event.value", "submit");
    submit.AddSDMData("feedback.rating", std::to_string(rating));
    submit.AddSDMData("feedback.consent", consent ? "true" : "false");
    if (!comments.empty()) {
        fenlab::serialize::JsonValue parameters;
        parameters["feedback.comments"] = fenlab::serialize::JsonValue(comments);
        submit.AddSDMData("custom.params", fenlab::serialize::JsonEncode(parameters, false));
    }
    if (consent && !email.empty())
        submit.AddSDMData("feedback.email", email);
    service->Send(submit);
    if (rating > 0) {
        TySDMEvent rated = FeedbackEvent("click");
        rated.AddSDMData("event.value", "rating-provided");
        rated.AddSDMData("feedback.rating", std::to_string(rating));
        service->Send(rated);
    }
}

bool EditImageBrioFeedbackDialogController::IsSelected(WidgetID widget)
{
    return GetTriStateControlData(widget) == ITriStateControlData::kSelected;
}

void EditImageBrioFeedbackDialogObserver::AutoAttach()
{
    CDialogObserver::AutoAttach();
    for (const auto& [widget, protocol] : kWatched)
        (void)AttachToWidget(widget, protocol);
    const InterfacePtr<IHostedWidgetNode> hosted(Find(GetPanel().get(), kEmail).get());
    // The framework draws the placeholder in the interface's font at the view's scale.
    if (auto* field = hosted ? hosted->GetControl<lumoui::controls::TextField>() : nullptr)
        field->SetPlaceholder(ZqString(kEmailPlaceholderKey).Translated().GetWideString());
}

void EditImageBrioFeedbackDialogObserver::AutoDetach()
{
    CDialogObserver::AutoDetach();
    for (const auto& [widget, protocol] : kWatched)
        DetachFromWidget(widget, protocol);
}

void EditImageBrioFeedbackDialogObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    const auto panel = GetPanel();
    const InterfacePtr<IDialogController> controller(this);
    if (panel && controller) {
        bool ratingChosen = false;
        for (const WidgetID rating : kRatings)
            ratingChosen =
                ratingChosen || controller->GetTriStateControlData(rating) == ITriStateControlData::kSelected;
        const bool consent = controller->GetTriStateControlData(kConsent) == ITriStateControlData::kSelected;
        if (const auto email = Find(panel.get(), kEmail))
            email->Enable(consent, true);
        if (const auto ok = Find(panel.get(), kOKButtonWidgetID))
            ok->Enable(ratingChosen, true);
    }
    CDialogObserver::Update(change, subject, protocol, changedBy);
}
