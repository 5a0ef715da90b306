#pragma once

#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// A utility: the usage log of the features that work with the maker's services.
class ISDMUsageLoggingUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISDMUsageLoggingUtils");

    /// An event of what the user sees or does.
    virtual void LogEvent(const TySDMEvent& event) = 0;
    /// An event that starts a feature's use, by which the log ties the events that follow to it.
    virtual void LogLaunchEvent(const TySDMEvent& event) = 0;
};
