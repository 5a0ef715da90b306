#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/ErrorCode.h"

/// A file that the program could not write as it quits is told of before the program is gone: the alert says what
/// could not be saved and why, and offers to try again or to quit anyway, which keeps the file as it was last written.
/// Answers whether the user asked to try again. `what` says what was not saved, as a sentence.
[[nodiscard]] bool AskToTryWriteAgainAtQuit(const ZqString& what, ErrorCode error);
