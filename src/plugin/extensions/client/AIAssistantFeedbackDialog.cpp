#include "plugin/extensions/client/AIAssistantFeedbackDialog.h"

#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/identity/IContactAddressUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IViewAdjustmentUtils.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/controls/text/TextField.h"

#include <map>
#include <optional>
#include <utility>

using namespace AIAssistantFeedback;

REGISTER_IMPLEMENTATION(AIAssistantFeedbackDialogController, kAIAssistantFeedbackDialogControllerImpl);
REGISTER_IMPLEMENTATION(AIAssistantFeedbackDialogObserver, kAIAssistantFeedbackDialogObserverImpl);

namespace {

const BossClass kFeedbackDialog{kAIAssistantFeedbackDialogBoss,
                                kDialogBoss,
                                {kAIAssistantFeedbackDialogControllerImpl, kAIAssistantFeedbackDialogObserverImpl}};

using fenlab::serialize::JsonValue;

TySDMEvent FeedbackEvent(const char* type, const char* workflow)
{
    TySDMEvent event("Agentic", "Feedback", type, workflow);
    event.AddSDMData("event.category", "DESKTOP");
    return event;
}

void Report(const TySDMEvent& event)
{
    if (const Utils<IAssistantHostUtils> assistant; assistant)
        assistant->LogAssistantEvent(event);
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

/// Whether the submit button still carries its label: the host's buttons keep the label as it is shown.
bool IsSubmitLabel(const ZqString& label)
{
    const ZqString key(kSubmitKey);
    return label.GetWideString() == key.GetWideString() || label.GetWideString() == key.Translated().GetWideString();
}

} // namespace

namespace AIAssistantFeedback {

bool IsPlausibleEmail(std::string_view utf8)
{
    const auto at = utf8.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == utf8.size())
        return false;
    const auto dot = utf8.find('.', at);
    return dot != std::string_view::npos && dot + 1 != utf8.size();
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

} // namespace AIAssistantFeedback

void AIAssistantFeedbackDialogController::InitializeDialogFields()
{
    if (const Utils<IAssistantHostUtils> assistant; assistant)
        assistant->LogAssistantEvent(FeedbackEvent("render", "Thank you for your feedback"));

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

WidgetID AIAssistantFeedbackDialogController::ValidateDialogFields()
{
    if (!IsSubmitLabel(GetTextControlData(kOKButtonWidgetID))) {
        // Nothing here relabels the button; a dialog whose button says something else submits nothing.
        return kOKButtonWidgetID;
    }
    if (!IsSelected(kConsent))
        return kInvalidWidgetID;
    const ZqString email = Trimmed(GetTextControlData(kEmail));
    if (email.IsEmpty() || IsPlausibleEmail(email.GetUTF8String()))
        return kInvalidWidgetID;
    return kEmail;
}

void AIAssistantFeedbackDialogController::ApplyDialogFields(WidgetID)
{
    int32_t rating = 0;
    for (int32_t index = 0; index < int32_t(std::size(kRatings)); ++index) {
        if (IsSelected(kRatings[index])) {
            rating = index + 1;
            break;
        }
    }
    const ZqString comments = GetTextControlData(kComments);
    const bool consent = IsSelected(kConsent);
    const ZqString email = Trimmed(GetTextControlData(kEmail));
    const bool sendEmail = consent && !email.IsEmpty();

    if (const Utils<IAssistantHostUtils> assistant; assistant)
        assistant->PrepareAssistant();
    const Utils<IAssistantHostUtils> assistant;
    if (!assistant)
        return;
    TySDMEvent event = FeedbackEvent("click", "user-submit");
    if (rating != 0)
        event.AddSDMData("event.value", std::to_string(rating));
    JsonValue::Map parameters;
    if (!comments.IsEmpty())
        parameters["custom.feedback_comments"] = JsonValue(comments.GetUTF8String());
    if (consent)
        parameters["custom.feedback_consent"] = JsonValue(std::string("true"));
    if (const Utils<IContactAddressUtils> addresses; sendEmail && addresses)
        parameters["custom.feedback_email"] = JsonValue(addresses->ReportedAddress(email.GetUTF8String()));
    if (!parameters.empty())
        event.AddSDMData("custom.params", fenlab::serialize::JsonEncode(JsonValue(std::move(parameters)), false));
    assistant->LogAssistantEvent(event);
}

void AIAssistantFeedbackDialogController::UserCancelled()
{
    Report(FeedbackEvent("click", "user-cancel"));
}

bool AIAssistantFeedbackDialogController::IsSelected(WidgetID widget)
{
    return GetTriStateControlData(widget) == ITriStateControlData::kSelected;
}

namespace {

/// The widgets that the observer hears, in the order it attaches to them, with the protocol of each.
const std::pair<WidgetID, ZqIID> kWatched[] = {
    {kRatings[0], ITriStateControlData::kIID}, {kRatings[1], ITriStateControlData::kIID},
    {kRatings[2], ITriStateControlData::kIID}, {kRatings[3], ITriStateControlData::kIID},
    {kRatings[4], ITriStateControlData::kIID}, {kConsent, ITriStateControlData::kIID},
    {kComments, ITextControlData::kIID},       {kEmail, ITextControlData::kIID},
};

} // namespace

void AIAssistantFeedbackDialogObserver::AutoAttach()
{
    CDialogObserver::AutoAttach();
    for (const auto& [widget, protocol] : kWatched)
        (void)AttachToWidget(widget, protocol);
    SetEmailPlaceholder();
}

void AIAssistantFeedbackDialogObserver::AutoDetach()
{
    CDialogObserver::AutoDetach();
    for (const auto& [widget, protocol] : kWatched)
        DetachFromWidget(widget, protocol);
}

void AIAssistantFeedbackDialogObserver::SetEmailPlaceholder()
{
    const InterfacePtr<IHostedWidgetNode> hosted(Find(GetPanel().get(), kEmail).get());
    // The framework draws the placeholder in the interface's font at the view's scale.
    if (auto* field = hosted ? hosted->GetControl<lumoui::controls::TextField>() : nullptr)
        field->SetPlaceholder(ZqString(kEmailPlaceholderKey).Translated().GetWideString());
}

void AIAssistantFeedbackDialogObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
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
