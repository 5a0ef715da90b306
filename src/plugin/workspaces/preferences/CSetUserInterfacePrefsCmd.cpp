#include "plugin/workspaces/preferences/CSetUserInterfacePrefsCmd.h"

#include "hostlib/session/ISession.h"

void CSetUserInterfacePrefsCmd::SetUpTarget()
{
    SetTarget(kSessionWorkspaceTarget);
    SetUndoability(kRegularUndo);
}

void CSetUserInterfacePrefsCmd::Do()
{
    const InterfacePtr<IUserInterfacePreferences> data(this);
    if (!data)
        return;
    const auto target = FromWorkspace<IUserInterfacePreferences>();
    Apply(*data, target.get());
}

void CSetUserInterfacePrefsCmd::DoNotify()
{
    if (const auto workspace = FromWorkspace<IPreferenceWorkspace>())
        Broadcast(workspace.get(), IUserInterfacePreferences::kIID);
}
