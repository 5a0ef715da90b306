#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// A utility: whether a background export of a document is running, which the application asks before it quits.
/// Any thread may call.
class IExportFlagUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{111625};

    /// Each raise is matched by a lowering; the flag is up while any raise is unmatched.
    virtual void SetExportRunning(bool running) = 0;
    [[nodiscard]] virtual bool IsExportRunning() const = 0;
};
