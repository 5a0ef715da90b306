/*
 * Carries an alert id and a show flag to the command, whose Do reads both when it runs.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/utilities/alerts/AlertIDs.h"

namespace {

/// Which alert the command is to hide or show again.
class SetShowAlertRegistryCmdData final : public CZqUnknown<ISetShowAlertRegistryCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetAlertId(uint32_t alertId) override { alertId_ = alertId; }
    [[nodiscard]] uint32_t GetAlertId() const override { return alertId_; }
    void SetShowAlert(uint32_t show) override { show_ = show; }
    [[nodiscard]] uint32_t GetShowAlert() const override { return show_; }

private:
    // With neither value set, the command would hide alert 0, since zero is an ordinary id and a
    // zero flag means hide.
    uint32_t alertId_ = 0;
    uint32_t show_ = 0;
};

} // namespace

REGISTER_IMPLEMENTATION(SetShowAlertRegistryCmdData, kSetShowAlertRegistryCmdDataImpl);
