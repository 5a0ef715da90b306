/*
 * Runs four commands that take their arguments from data interfaces aggregated on their own boss.
 * A caller creates the command boss, fills that data and then processes the command; Do finds the
 * data again by querying itself. The load command passes its data on to the IPaletteWorkspace of
 * the panel manager, while the other three hand one value each to SetData for a field of the
 * session workspace. The boss classes at the end pair each command with its data, and the add-in
 * gives the session workspace the fields that are written.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/SessionPreferenceCmd.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

// The commands through which workspaces change, so that the change is recorded and announced: loading one by name,
// recording which one is active, which screen resolution the application first started on, and that the new
// Essentials workspace has been shown.

namespace {

// Holds the arguments of one load from the moment the caller sets them until Do reads them. They
// must be set before the command is processed: left unset, the command would ask for a user
// workspace with an empty name.
class LoadUserWorkspaceCmdData final : public CZqUnknown<ILoadUserWorkspaceCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    // All three values are replaced together, so nothing of an earlier call lingers. The Workspace
    // menu, for example, passes the listed name, its kind and false.
    void Set(const ZqString& name, std::int32_t kind, bool savedOnly) override
    {
        name_ = name;
        kind_ = kind;
        savedOnly_ = savedOnly;
    }
    [[nodiscard]] std::int32_t GetKind() const override { return kind_; }
    [[nodiscard]] ZqString GetWorkspaceName() const override { return name_; }
    [[nodiscard]] bool GetSavedOnly() const override { return savedOnly_; }

private:
    ZqString name_;
    std::int32_t kind_ = IPaletteWorkspace::kUser;
    bool savedOnly_ = false;
};

/// Loads the workspace its data names; what the load answers is not the command's to report.
class LoadUserWorkspaceCmd final : public SessionPreferenceCmd {
public:
    explicit LoadUserWorkspaceCmd(IZqUnknown* boss)
        : SessionPreferenceCmd(boss)
    {
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        // This finds the data only because kLoadUserWorkspaceCmdClass lists both implementations
        // on one boss. Without the data or the manager the command does nothing.
        const InterfacePtr<ILoadUserWorkspaceCmdData> data(this);
        const auto manager = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
        if (data && manager)
            (void)manager->LoadWorkspace(data->GetWorkspaceName(), data->GetKind(), data->GetSavedOnly());
    }
    // Uses the same protocol as SetActiveWorkspaceCmd, so one attachment hears both. Since Do
    // drops the load's answer, an observer should ask which workspace is active rather than take
    // this as proof of a load.
    void DoNotify() override { BroadcastOnWorkspace(IPaletteWorkspace::kIID); }
    ZqString CreateName() override { return ZqString::Key("LoadUserWorkspaceCmdName"); }
};

/// Records the name of the active workspace in the session workspace.
class SetActiveWorkspaceCmd final : public SessionPreferenceCmd {
public:
    explicit SetActiveWorkspaceCmd(IZqUnknown* boss)
        : SessionPreferenceCmd(boss)
    {
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        // Read under the default interface id, whereas the target field has an id of its own. A
        // caller therefore fills the plain IStringValue of the command.
        const InterfacePtr<IStringValue> name(this);
        if (name)
            SetData<IStringValue>(FromWorkspace<IStringValue>(kActiveWorkspaceNameIID).get(), name->Get(),
                                  kActiveWorkspaceNameIID);
    }
    void DoNotify() override { BroadcastOnWorkspace(IPaletteWorkspace::kIID); }
    ZqString CreateName() override { return ZqString::Key("SetActiveWorkspaceCmdName"); }
};

/// Records the class of resolution that the application was first started on.
class SetLaunchedOnRes final : public SessionPreferenceCmd {
public:
    using SessionPreferenceCmd::SessionPreferenceCmd;

private:
    void Do() override
    {
        // Here the command's own value carries the same id as the target field, so asking for the
        // plain IStringValue would not match the boss class below.
        const InterfacePtr<IStringValue> resolution(this, kLaunchedOnResolutionIID);
        if (resolution)
            SetData<IStringValue>(FromWorkspace<IStringValue>(kLaunchedOnResolutionIID).get(), resolution->Get(),
                                  kLaunchedOnResolutionIID);
    }
    ZqString CreateName() override { return ZqString::Literal("Set High Res workspace shown"); }
};

/// Records that the new Essentials workspace has been shown, so that it is offered once.
class SetNewEssentialsWorkspaceShownPrefCmd final : public Command {
public:
    using Command::Command;

private:
    // Names the session workspace as the target only when the command carries a value, the same
    // condition under which Do writes.
    void SetUpTarget() override
    {
        if (InterfacePtr<IBooleanValue>(this))
            SetTarget(kSessionWorkspaceTarget);
    }
    void Do() override
    {
        const InterfacePtr<IBooleanValue> shown(this);
        if (shown)
            SetData<IBooleanValue>(FromWorkspace<IBooleanValue>(kNewEssentialsWorkspaceShownIID).get(), shown->Get(),
                                   kNewEssentialsWorkspaceShownIID);
    }
    ZqString CreateName() override { return ZqString::Literal("Set New Essentials workspace shown"); }
};

// The boss lists below refer to the classes by these ids, so each must stay distinct.
constexpr ImplementationOf<ICommand> kLoadUserWorkspaceCmdImpl{91277};
constexpr ImplementationOf<ILoadUserWorkspaceCmdData> kLoadUserWorkspaceCmdDataImpl{91279};
constexpr ImplementationOf<ICommand> kSetActiveWorkspaceCmdImpl{91280};
constexpr ImplementationOf<ICommand> kSetLaunchedOnResImpl{137319};
constexpr ImplementationOf<ICommand> kSetNewEssentialsWorkspaceShownPrefCmdImpl{137323};

} // namespace

REGISTER_IMPLEMENTATION(LoadUserWorkspaceCmd, kLoadUserWorkspaceCmdImpl);
REGISTER_IMPLEMENTATION(LoadUserWorkspaceCmdData, kLoadUserWorkspaceCmdDataImpl);
REGISTER_IMPLEMENTATION(SetActiveWorkspaceCmd, kSetActiveWorkspaceCmdImpl);
REGISTER_IMPLEMENTATION(SetLaunchedOnRes, kSetLaunchedOnResImpl);
REGISTER_IMPLEMENTATION(SetNewEssentialsWorkspaceShownPrefCmd, kSetNewEssentialsWorkspaceShownPrefCmdImpl);

const BossClass kLoadUserWorkspaceCmdClass{kLoadUserWorkspaceCmdBoss,
                                           {kLoadUserWorkspaceCmdImpl, kLoadUserWorkspaceCmdDataImpl}};
const BossClass kSetActiveWorkspaceCmdClass{kSetActiveWorkspaceCmdBoss, {kSetActiveWorkspaceCmdImpl, kStringValueImpl}};
const BossClass kSetLaunchedOnResClass{kSetLaunchedOnResCmdBoss,
                                       {kSetLaunchedOnResImpl, kStringValueImpl.As(kLaunchedOnResolutionIID)}};
const BossClass kSetNewEssentialsWorkspaceShownPrefCmdClass{
    kSetNewEssentialsWorkspaceShownPrefCmdBoss, {kSetNewEssentialsWorkspaceShownPrefCmdImpl, kBooleanValueImpl}};
// Two of these fields share one string implementation, and As gives each its own interface id.
// Without it the active name and the launch resolution could not be told apart on the session
// workspace.
const AddIn kActiveWorkspaceNameOnWorkspace{kSessionWorkspaceBoss,
                                            {kStringValueImpl.As(kActiveWorkspaceNameIID),
                                             kStringValueImpl.As(kLaunchedOnResolutionIID),
                                             kBooleanValueImpl.As(kNewEssentialsWorkspaceShownIID)}};
