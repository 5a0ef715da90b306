#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/utilities/alerts/api/IShowAlertRegistry.h"

class IZqStream;

/// The hidden alerts of the session workspace, saved with it.
class ShowAlertRegistry final : public CZqUnknown<IShowAlertRegistry> {
public:
    using CZqUnknown::CZqUnknown;

    void ResetAllAlerts() override;
    [[nodiscard]] bool GetShowAlert(uint32_t alertId) const override;
    void SetShowAlert(uint32_t alertId, uint32_t show) override;
    [[nodiscard]] const std::vector<uint32_t>& GetHiddenAlerts() const override { return hidden_; }

    /// A reserved word, the count and the ids. A negative count reads as none.
    void ReadWrite(IZqStream& stream);

private:
    std::vector<uint32_t> hidden_;
};
