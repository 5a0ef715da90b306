#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/ErrorCode.h"

#include <functional>

class IGlobalErrorState;

/// Shows the user the text of an error, as a warning that names its code.
using WarningAlert = std::function<void(const ZqString& text, ErrorCode code)>;

/// The warning of the running program.
[[nodiscard]] WarningAlert ProgramWarningAlert();

/// Shows an error that the host left in its global error state, once, and clears the state. Nothing happens while
/// the state holds no error.
void ReportGlobalError(IGlobalErrorState* errorState, const WarningAlert& alert);
