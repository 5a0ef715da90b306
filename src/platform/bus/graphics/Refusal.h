#pragma once

#include "platform/bus/core/Errors.h"

namespace bus::tqr {

/// The error with which the graphics manager turns down a call. The caller owns the reference.
[[nodiscard]] inline WOQError* Refusal(const char* reason)
{
    return NewError("TQR", ErrorID::kBadArgument, reason);
}

} // namespace bus::tqr
