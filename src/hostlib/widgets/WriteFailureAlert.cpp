/*
 * Asks the user at quit whether to try a failed write again, and answers true for another try.
 */
#include "hostlib/widgets/WriteFailureAlert.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/session/CErrorStringService.h"
#include "hostlib/streams/StreamErrors.h"
#include "hostlib/widgets/CAlert.h"

bool AskToTryWriteAgainAtQuit(const ZqString& what, ErrorCode error)
{
    ZqString why = LookUpErrorString(error);
    // An error without a text of its own is explained by the general one for failed writes.
    if (why.IsEmpty())
        why = LookUpErrorString(kFileWriteError);
    // Answers count from 1 in the order of the titles below, so these numbers must change with
    // that order.
    constexpr int32_t kTryAgain = 1;
    constexpr int32_t kQuitAnyway = 2;
    const CAlert::Answer answer = CAlert::ModalAlert(
        {.message = StringUtils::WithParameters(ZqString::Key("$$$/WriteFailure/AtQuit"), {what, why}),
         .buttons = {ZqString::Key("$$$/WriteFailure/TryAgain"), ZqString::Key("$$$/WriteFailure/QuitAnyway")},
         .defaultButton = kTryAgain,
         .cancelButton = kQuitAnyway});
    return answer.button == kTryAgain;
}
