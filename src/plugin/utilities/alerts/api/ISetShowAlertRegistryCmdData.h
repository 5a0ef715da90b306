#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// The command that hides an alert or shows it again; with `kAllAlerts` and a show flag it shows every alert again and
/// forgets the missing plug-ins that the user asked not to be warned about.
inline constexpr ClassID kSetShowAlertRegistryCmdBoss{356};

class ISetShowAlertRegistryCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{377};

    virtual void SetAlertId(uint32_t alertId) = 0;
    [[nodiscard]] virtual uint32_t GetAlertId() const = 0;
    /// Non-zero: show the alert again; zero: hide it.
    virtual void SetShowAlert(uint32_t show) = 0;
    [[nodiscard]] virtual uint32_t GetShowAlert() const = 0;
};
