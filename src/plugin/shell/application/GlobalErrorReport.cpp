#include "plugin/shell/application/GlobalErrorReport.h"

#include "hostlib/commands/ErrorUtils.h"

#include <iostream>

WarningAlert ProgramWarningAlert()
{
    // Until the application has its alert dialogs, the warning goes where the user of the program sees it.
    return [](const ZqString& text, ErrorCode code) {
        std::cerr << "tessary: " << text.GetUTF8String() << " (error " << static_cast<std::int32_t>(code) << ")"
                  << std::endl;
    };
}

void ReportGlobalError(IGlobalErrorState* errorState, const WarningAlert& alert)
{
    if (!errorState || errorState->GetErrorCode() == kSuccess)
        return;

    // The code is read before the state is cleared, so that the warning names the error and not success.
    const ErrorCode code = errorState->GetErrorCode();
    const ZqString text = errorState->GetErrorString();
    errorState->Reset();
    if (!text.IsEmpty() && alert)
        alert(text, code);
    errorState->Reset();
}
