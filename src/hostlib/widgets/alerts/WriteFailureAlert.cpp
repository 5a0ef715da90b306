#include "hostlib/widgets/alerts/WriteFailureAlert.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/services/CErrorStringService.h"
#include "hostlib/streams/StreamErrors.h"
#include "hostlib/widgets/alerts/CAlert.h"

bool AskToTryWriteAgainAtQuit(const ZqString& what, ErrorCode error)
{
    // The last thing the program writes, the session, fails after the services that know the texts are gone. The
    // file errors are the host's own, which its table still has.
    const CErrorStringService hostTexts(nullptr, kHostPluginID, ResourceID{1});
    ZqString why = LookUpErrorString(error);
    if (why.IsEmpty())
        why = hostTexts.GetUserErrorString(error).value_or(
            hostTexts.GetUserErrorString(kFileWriteError).value_or(ZqString()));
    constexpr int32_t kTryAgain = 1;
    constexpr int32_t kQuitAnyway = 2;
    const CAlert::Answer answer = CAlert::ModalAlert(
        {.message = StringUtils::WithParameters(ZqString::Key("$$$/WriteFailure/AtQuit"), {what, why}),
         .buttons = {ZqString::Key("$$$/WriteFailure/TryAgain"), ZqString::Key("$$$/WriteFailure/QuitAnyway")},
         .defaultButton = kTryAgain,
         .cancelButton = kQuitAnyway});
    return answer.button == kTryAgain;
}
