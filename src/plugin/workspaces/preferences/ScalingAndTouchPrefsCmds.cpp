/*
 * Registers the commands that replace the session workspace's scaling record and touch record,
 * each as a whole. The caller fills the record on the command, and Do copies it field by field
 * through the setters, which call PreDirty only for a value that differs.
 */
#include "hostlib/commands/SessionPreferenceCmd.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"
#include "plugin/workspaces/preferences/TouchWorkspacePrefs.h"
#include "plugin/workspaces/preferences/UIScalingPrefs.h"

namespace {

/// Copies the command's own record of `Prefs` to the session workspace's, as one undoable step.
template <class Prefs>
class CopyPrefsCmd : public SessionPreferenceCmd {
public:
    using SessionPreferenceCmd::SessionPreferenceCmd;

private:
    void Do() override
    {
        const InterfacePtr<Prefs> data(this);
        const auto target = FromWorkspace<Prefs>();
        // The type of the record picks the Copy overload. If either record is absent, nothing is
        // copied.
        if (data && target)
            Copy(*data, *target);
    }

    static void Copy(const IUIScalingPrefs& data, IUIScalingPrefs& target)
    {
        // All five fields are copied, so a caller changing one must first fill in the current
        // values of the others; a field left alone on a new command carries its default, such as a
        // step count of -1.
        target.SetScaleSlider(data.GetScaleSlider());
        target.SetCursorOption(data.GetCursorOption());
        target.SetBoundingBoxSlider(data.GetBoundingBoxSlider());
        target.SetStepCount(data.GetStepCount());
        target.SetRestartPending(data.GetRestartPending());
    }

    static void Copy(const ITouchWorkspacePrefs& data, ITouchWorkspacePrefs& target)
    {
        target.SetAutoSwitch(data.GetAutoSwitch());
        target.SetTouchUsed(data.GetTouchUsed());
    }
};

class SetUIScalingPrefsCmd final : public CopyPrefsCmd<IUIScalingPrefs> {
public:
    using CopyPrefsCmd::CopyPrefsCmd;

private:
    ZqString CreateName() override { return ZqString("UIScalingPrefsPaneName").Translated(); }
};

class SetTouchWorkspacePrefsCmd final : public CopyPrefsCmd<ITouchWorkspacePrefs> {
public:
    using CopyPrefsCmd::CopyPrefsCmd;

private:
    ZqString CreateName() override { return "Set Touch Workspace Preferences"; }
};

constexpr ImplementationOf<ICommand> kSetUIScalingPrefsCmdImpl{137370};
constexpr ImplementationOf<ICommand> kSetTouchWorkspacePrefsCmdImpl{137303};

} // namespace

REGISTER_IMPLEMENTATION(SetUIScalingPrefsCmd, kSetUIScalingPrefsCmdImpl);
REGISTER_IMPLEMENTATION(SetTouchWorkspacePrefsCmd, kSetTouchWorkspacePrefsCmdImpl);

namespace {

// The record sits on the command's boss beside the command itself, which is where Do finds its
// data.
const BossClass kSetUIScalingPrefsCmdBoss{kSetUIScalingPrefsCmd, {kSetUIScalingPrefsCmdImpl, kUIScalingPrefsImpl}};
const BossClass kSetTouchWorkspacePrefsCmdBoss{kSetTouchWorkspacePrefsCmd,
                                               {kSetTouchWorkspacePrefsCmdImpl, kTouchWorkspacePrefsImpl}};
const AddIn kSessionWorkspaceScalingAndTouchPrefs{kSessionWorkspaceBoss,
                                                  {kUIScalingPrefsImpl, kTouchWorkspacePrefsImpl}};

} // namespace
