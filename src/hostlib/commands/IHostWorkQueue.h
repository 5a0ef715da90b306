#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session: the work that the main loop does between events. It calls each operation until that answers true,
/// which means that nothing was left, and reports the global error in between.
class IHostWorkQueue : public IZqUnknown {
public:
    static constexpr ZqIID kIID{4125};

    /// Delivers the lazy notifications that are waiting.
    virtual bool ProcessPrimary() = 0;
    /// Processes the next scheduled command.
    virtual bool ProcessSecondary() = 0;
};
