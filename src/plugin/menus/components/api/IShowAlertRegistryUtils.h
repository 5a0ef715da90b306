#pragma once

#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// A utility: whether an alert may be shown, and the user's choice not to see it again, kept in the workspace's
/// alert registry by undoable command.
class IShowAlertRegistryUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IShowAlertRegistryUtils");

    /// False also when there is no registry to ask.
    [[nodiscard]] virtual bool ShouldShowAlert(uint32_t alertId) = 0;
    /// `kFailure` when the command cannot be made.
    virtual ErrorCode SetShowAlert(uint32_t alertId, uint32_t show) = 0;
    /// Shows every alert again.
    virtual ErrorCode ShowAllAlerts() = 0;
};
