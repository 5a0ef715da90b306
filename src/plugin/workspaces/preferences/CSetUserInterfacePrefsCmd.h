#pragma once

#include "hostlib/commands/SessionPreferenceCmd.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

/// The base of the one-setting commands: each copies one preference from its own data to the session workspace's
/// preferences, as one undoable step, and then announces its class on protocol `IUserInterfacePreferences::kIID`.
class CSetUserInterfacePrefsCmd : public SessionPreferenceCmd {
public:
    using SessionPreferenceCmd::SessionPreferenceCmd;

protected:
    /// `target` is null when the session workspace has no preferences.
    virtual void Apply(const IUserInterfacePreferences& data, IUserInterfacePreferences* target) = 0;

private:
    void Do() final;
    void DoNotify() final;
    ZqString CreateName() final { return "Set UserInterface Prefs"; }
};
