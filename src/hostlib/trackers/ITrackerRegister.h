#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class ITrackerFactory;

/// The service by which the tracker registry finds those who bring trackers.
inline constexpr ServiceID kTrackerRegisterService{270};

/// On a provider of tracker registration: installs its trackers.
class ITrackerRegister : public IZqUnknown {
public:
    static constexpr ZqIID kIID{309};

    virtual void Register(ITrackerFactory& factory) = 0;
};
