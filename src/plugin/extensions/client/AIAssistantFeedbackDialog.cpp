/*
 * Runs the assistant's feedback dialog and reports what the user does in it as usage events.
 * Showing the dialog, submitting it and cancelling it each log one event built by FeedbackEvent.
 * On submitting, ValidateDialogFields names the widget that stands in the way, if there is one,
 * and ApplyDialogFields gathers the fields into the event. The email address is reported only with
 * the user's consent. Without the assistant's utilities nothing is logged.
 */
#include "plugin/extensions/client/AIAssistantFeedbackDialog.h"

#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/identity/IContactAddressUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "platform/fenlab/serialize/Json.h"

#include <map>
#include <utility>

using namespace AIAssistantFeedback;

REGISTER_IMPLEMENTATION(AIAssistantFeedbackDialogController, kAIAssistantFeedbackDialogControllerImpl);
REGISTER_IMPLEMENTATION(AIAssistantFeedbackDialogObserver, kAIAssistantFeedbackDialogObserverImpl);

namespace {

// The boss builds on kDialogBoss and names its two implementations by the ids registered above, so
// the ids in both places must agree.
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

// Without the assistant's utilities the event is dropped without notice.
void Report(const TySDMEvent& event)
{
    if (const Utils<IAssistantHostUtils> assistant; assistant)
        assistant->LogAssistantEvent(event);
}

} // namespace

namespace AIAssistantFeedback {

bool IsPlausibleEmail(std::string_view utf8)
{
    const auto at = utf8.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == utf8.size())
        return false;
    // The search starts at the @, so a dot in front of it does not count: "a.b@c" fails.
    const auto dot = utf8.find('.', at);
    return dot != std::string_view::npos && dot + 1 != utf8.size();
}

} // namespace AIAssistantFeedback

void AIAssistantFeedbackDialogController::InitializeDialogFields()
{
    if (const Utils<IAssistantHostUtils> assistant; assistant)
        assistant->LogAssistantEvent(FeedbackEvent("render", "Thank you for your feedback"));

    PrepareButtons();
}

// Returns the widget that keeps the dialog from being submitted, or kInvalidWidgetID when nothing
// does.
WidgetID AIAssistantFeedbackDialogController::ValidateDialogFields()
{
    if (!CarriesSubmitLabel()) {
        // Nothing here relabels the button; a dialog whose button says something else submits nothing.
        return kOKButtonWidgetID;
    }
    // Without consent the address is not sent, so a malformed one does not hold up the submission.
    if (!IsSelected(kConsent))
        return kInvalidWidgetID;
    const ZqString email = Trimmed(GetTextControlData(kEmail));
    // The address is optional even with consent; only one that is filled in has to look right.
    if (email.IsEmpty() || IsPlausibleEmail(email.GetUTF8String()))
        return kInvalidWidgetID;
    return kEmail;
}

void AIAssistantFeedbackDialogController::ApplyDialogFields(WidgetID)
{
    const auto [rating, comments, consent, email] = Collect();
    const bool sendEmail = consent && !email.IsEmpty();

    if (const Utils<IAssistantHostUtils> assistant; assistant)
        assistant->PrepareAssistant();
    const Utils<IAssistantHostUtils> assistant;
    // The interface is asked for again once PrepareAssistant has been called; without it there is
    // nowhere to report to, and the feedback is dropped.
    if (!assistant)
        return;
    TySDMEvent event = FeedbackEvent("click", "user-submit");
    // A rating of 0 stands for none given and is left out; a rating of 4 is sent as "4".
    if (rating != 0)
        event.AddSDMData("event.value", std::to_string(rating));
    JsonValue::Map parameters;
    if (!comments.IsEmpty())
        parameters["custom.feedback_comments"] = JsonValue(comments.GetUTF8String());
    // Consent is reported only when given: a missing key, not "false", means that there was none.
    if (consent)
        parameters["custom.feedback_consent"] = JsonValue(std::string("true"));
    // The address goes out in the form that ReportedAddress gives it. If that utility is missing,
    // the address is left out and the rest is still sent.
    if (const Utils<IContactAddressUtils> addresses; sendEmail && addresses)
        parameters["custom.feedback_email"] = JsonValue(addresses->ReportedAddress(email.GetUTF8String()));
    // The parameters travel as one JSON text in a single field, which is left out when the user
    // gave neither comments nor consent.
    if (!parameters.empty())
        event.AddSDMData("custom.params", fenlab::serialize::JsonEncode(JsonValue(std::move(parameters)), false));
    assistant->LogAssistantEvent(event);
}

void AIAssistantFeedbackDialogController::UserCancelled()
{
    // Carries nothing that the user entered, only that the dialog was cancelled.
    Report(FeedbackEvent("click", "user-cancel"));
}
