#include "plugin/generative/edit_image_brio/EditImageBrioFeedbackDialog.h"

#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/generative/IEditImageFeedback.h"
#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/WidgetIds.h"
#include "platform/fenlab/serialize/Json.h"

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

} // namespace

void EditImageBrioFeedbackDialogController::InitializeDialogFields()
{
    if (Utils<IFeedbackService>()) {
        TySDMEvent event = FeedbackEvent("render");
        event.AddSDMData("event.value", "dialog-open");
        Send(event);
    }
    PrepareButtons();
}

WidgetID EditImageBrioFeedbackDialogController::ValidateDialogFields()
{
    return CarriesSubmitLabel() ? kInvalidWidgetID : kOKButtonWidgetID;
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
    const Entered entered = Collect();
    const int32_t rating = entered.rating;
    const bool consent = entered.consent;
    const std::string comments = entered.comments.GetUTF8String();
    const std::string email = entered.email.GetUTF8String();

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
