#pragma once

#include "hostlib/base/ZqString.h"

#include <cstdint>

/// One thing that a background task has to tell the user: a remark, a warning or a failure.
struct AlertMessage {
    enum Kind : int32_t { kInformation = 0, kNotice = 1, kWarning = 2, kFailure = 3 };

    int32_t kind = kInformation;
    ZqString message;
};
