/*
 * Runs a one-setting command: Do hands its data and the workspace's record, possibly null, to
 * Apply, and DoNotify broadcasts the change.
 */
#include "plugin/workspaces/preferences/CSetUserInterfacePrefsCmd.h"

#include "hostlib/session/ISession.h"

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
    BroadcastOnWorkspace(IUserInterfacePreferences::kIID);
}
