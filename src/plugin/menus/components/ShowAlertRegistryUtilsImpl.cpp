/*
 * Reads an alert's flag straight from the workspace's registry, but changes it through a command
 * that carries the alert's ID and the new flag. Showing all alerts again is the same command with
 * `kAllAlerts` in place of a single ID.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "plugin/menus/components/api/IShowAlertRegistryUtils.h"
#include "plugin/utilities/alerts/api/ISetShowAlertRegistryCmdData.h"
#include "plugin/utilities/alerts/api/IShowAlertRegistry.h"

namespace {

class ShowAlertRegistryUtilsImpl final : public CZqUnknown<IShowAlertRegistryUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool ShouldShowAlert(uint32_t alertId) override
    {
        const auto registry = FromWorkspace<IShowAlertRegistry>();
        return registry && registry->GetShowAlert(alertId);
    }

    ErrorCode SetShowAlert(uint32_t alertId, uint32_t show) override
    {
        const auto command = CmdUtils::CreateCommand(kSetShowAlertRegistryCmdBoss);
        const InterfacePtr<ISetShowAlertRegistryCmdData> data(command);
        // The data interface is taken from the command itself, so this test also covers a command
        // that could not be created.
        if (!data)
            return kFailure;
        // Both values have to be set before ProcessCommand, which is handed nothing but the
        // command.
        data->SetAlertId(alertId);
        data->SetShowAlert(show);
        return CmdUtils::ProcessCommand(command);
    }

    ErrorCode ShowAllAlerts() override { return SetShowAlert(kAllAlerts, 1); }
};

constexpr ImplementationOf<IShowAlertRegistryUtils> kShowAlertRegistryUtilsImpl{91263};

} // namespace

REGISTER_IMPLEMENTATION(ShowAlertRegistryUtilsImpl, kShowAlertRegistryUtilsImpl);
const AddIn kShowAlertRegistryUtilsOnUtils{kUtilsBoss, {kShowAlertRegistryUtilsImpl}};
