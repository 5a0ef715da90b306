#include "hostlib/commands/Command.h"
#include "hostlib/session/IAlertResetHook.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IMissingPlugInList.h"
#include "plugin/utilities/alerts/AlertIDs.h"

namespace {

/// Hides an alert, shows it again, or shows every alert again. It has no name of its own and undoes with the step
/// before it.
class SetShowAlertRegistryCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kSessionWorkspaceTarget);
        SetUndoability(kAutoUndo);
    }

    void Do() override
    {
        const auto registry = FromWorkspace<IShowAlertRegistry>();
        const InterfacePtr<ISetShowAlertRegistryCmdData> data(this);
        if (!registry || !data)
            return;

        if (data->GetAlertId() != kAllAlerts) {
            registry->SetShowAlert(data->GetAlertId(), data->GetShowAlert());
            return;
        }
        registry->ResetAllAlerts();
        if (const auto hook = FromSession<IAlertResetHook>())
            hook->OnAllAlertsReset();
        // The missing plug-ins that the user asked not to be warned about are answers of the same kind.
        if (const InterfacePtr<IMissingPlugInList> missing{registry.get()})
            missing->Clear();
    }
};

} // namespace

REGISTER_IMPLEMENTATION(SetShowAlertRegistryCmd, kSetShowAlertRegistryCmdImpl);

const BossClass kSetShowAlertRegistryCmd{kSetShowAlertRegistryCmdBoss,
                                         {kSetShowAlertRegistryCmdImpl, kSetShowAlertRegistryCmdDataImpl}};
const AddIn kSessionWorkspaceAlerts{kSessionWorkspaceBoss, {kShowAlertRegistryImpl}};
