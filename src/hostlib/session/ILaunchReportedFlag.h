#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// On the session: set once the time that the launch took as the user saw it has been reported, so that it is
/// reported once a session.
class ILaunchReportedFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91242};

    virtual void SetReported() = 0;
    [[nodiscard]] virtual bool IsReported() const = 0;
};
