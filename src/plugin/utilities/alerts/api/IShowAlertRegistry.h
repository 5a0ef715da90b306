#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <vector>

/// Alert ids are chosen by whoever shows the alert; this one is reserved and stands for every alert.
inline constexpr uint32_t kAllAlerts = 0xFFFFFFFF;

/// On the session workspace: the alerts that the user asked never to see again, in the order in which they were hidden.
/// Change it only through `SetShowAlertRegistryCmd`; reading needs no command.
class IShowAlertRegistry : public IZqUnknown {
public:
    static constexpr ZqIID kIID{376};

    /// Every alert is shown again.
    virtual void ResetAllAlerts() = 0;
    [[nodiscard]] virtual bool GetShowAlert(uint32_t alertId) const = 0;
    /// A non-zero `show` shows the alert again, zero hides it. Changes nothing when it is so already.
    virtual void SetShowAlert(uint32_t alertId, uint32_t show) = 0;
    [[nodiscard]] virtual const std::vector<uint32_t>& GetHiddenAlerts() const = 0;
};
