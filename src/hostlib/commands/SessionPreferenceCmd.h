#pragma once

#include "hostlib/commands/Command.h"

/// The base of a command that changes what the session workspace keeps, as its preferences: it targets the workspace.
/// Like any command, it is one step of the history unless it or its caller says otherwise.
class SessionPreferenceCmd : public Command {
public:
    using Command::Command;

protected:
    void SetUpTarget() override;

    /// Announces this command's class on the session workspace's subject, under `protocol`; with no workspace, to
    /// no one.
    void BroadcastOnWorkspace(ZqIID protocol);
};
