#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// The service whose providers bring their panels to the panel manager.
inline constexpr ServiceID kPanelProviderService{8706};
/// The services of those who have panel resources ("*.plst") and kit resources ("*.klst") to register: while the
/// session has a provider of one, the panel manager reads those resources as it starts.
inline constexpr ServiceID kPanelRegisterService{271};
inline constexpr ServiceID kKitRegisterService{276};

/// On a provider of `kPanelProviderService`: registers its panels as the panel manager starts and lets go of them as
/// it shuts down. Panels that the manager kept from the last session are registered already.
class IPanelProvider : public IZqUnknown {
public:
    static constexpr ZqIID kIID{8715};

    virtual void RegisterPanels() = 0;
    virtual void UnregisterPanels() = 0;
};
