#include "plugin/shell/application/GlobalErrorReport.h"

#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"

#include <string>

WarningAlert ProgramWarningAlert()
{
    // An alert dialog where the program has one in place, else the error output.
    return [](const ZqString& text, ErrorCode code) {
        CAlert::WarningAlert(ZqString::Literal(text.GetUTF8String() + " (error "
                                               + std::to_string(static_cast<std::int32_t>(code)) + ")"));
    };
}

void ReportGlobalError(IGlobalErrorState* errorState, const WarningAlert& alert)
{
    if (!errorState || errorState->GetErrorCode() == kSuccess)
        return;

    // The host's document alerts (utility 91269) neither say which codes they would report themselves nor report an
    // error state, so the layout product's codes are shown here as every other product's are.
    // The code is read before the state is cleared, so that the warning names the error and not success.
    const ErrorCode code = errorState->GetErrorCode();
    const ZqString text = errorState->GetErrorString();
    errorState->Reset();
    if (!text.IsEmpty() && alert)
        alert(text, code);
    errorState->Reset();
}
