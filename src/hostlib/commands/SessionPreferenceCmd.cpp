/*
 * Targets the session workspace, for which `GetTargetDataBase` answers null, and looks that
 * workspace up afresh for each broadcast.
 */
#include "hostlib/commands/SessionPreferenceCmd.h"

#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"

void SessionPreferenceCmd::SetUpTarget()
{
    SetTarget(kSessionWorkspaceTarget);
}

void SessionPreferenceCmd::BroadcastOnWorkspace(ZqIID protocol)
{
    if (const auto workspace = FromWorkspace<IPreferenceWorkspace>())
        Broadcast(workspace.get(), protocol);
}
