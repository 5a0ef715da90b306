#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session, for a host that keeps answers of its own beside the alert registry: told when every alert is to be
/// shown again.
class IAlertResetHook : public IZqUnknown {
public:
    static constexpr ZqIID kIID{88579};

    virtual void OnAllAlertsReset() = 0;
};
