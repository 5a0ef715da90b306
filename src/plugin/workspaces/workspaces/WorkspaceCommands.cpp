#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IPanelMgr.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

// The commands through which workspaces change, so that the change is recorded and announced: loading one by name,
// and recording which one is active.

namespace {

class LoadUserWorkspaceCmdData final : public CZqUnknown<ILoadUserWorkspaceCmdData> {
public:
    using CZqUnknown::CZqUnknown;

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
class LoadUserWorkspaceCmd final : public Command {
public:
    explicit LoadUserWorkspaceCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

private:
    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }
    void Do() override
    {
        const InterfacePtr<ILoadUserWorkspaceCmdData> data(this);
        const auto manager = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
        if (data && manager)
            (void)manager->LoadWorkspace(data->GetWorkspaceName(), data->GetKind(), data->GetSavedOnly());
    }
    void DoNotify() override
    {
        if (const auto workspace = FromWorkspace<IPreferenceWorkspace>())
            Broadcast(workspace.get(), IPaletteWorkspace::kIID);
    }
    ZqString CreateName() override { return ZqString::Key("LoadUserWorkspaceCmdName"); }
};

/// Records the name of the active workspace in the session workspace.
class SetActiveWorkspaceCmd final : public Command {
public:
    explicit SetActiveWorkspaceCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

private:
    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }
    void Do() override
    {
        const InterfacePtr<IStringValue> name(this);
        if (name)
            SetData<IStringValue>(FromWorkspace<IStringValue>(kActiveWorkspaceNameIID).get(), name->Get(),
                                  kActiveWorkspaceNameIID);
    }
    void DoNotify() override
    {
        if (const auto workspace = FromWorkspace<IPreferenceWorkspace>())
            Broadcast(workspace.get(), IPaletteWorkspace::kIID);
    }
    ZqString CreateName() override { return ZqString::Key("SetActiveWorkspaceCmdName"); }
};

constexpr ImplementationOf<ICommand> kLoadUserWorkspaceCmdImpl{91277};
constexpr ImplementationOf<ILoadUserWorkspaceCmdData> kLoadUserWorkspaceCmdDataImpl{91279};
constexpr ImplementationOf<ICommand> kSetActiveWorkspaceCmdImpl{91280};

} // namespace

REGISTER_IMPLEMENTATION(LoadUserWorkspaceCmd, kLoadUserWorkspaceCmdImpl);
REGISTER_IMPLEMENTATION(LoadUserWorkspaceCmdData, kLoadUserWorkspaceCmdDataImpl);
REGISTER_IMPLEMENTATION(SetActiveWorkspaceCmd, kSetActiveWorkspaceCmdImpl);

const BossClass kLoadUserWorkspaceCmdClass{kLoadUserWorkspaceCmdBoss,
                                           {kLoadUserWorkspaceCmdImpl, kLoadUserWorkspaceCmdDataImpl}};
const BossClass kSetActiveWorkspaceCmdClass{kSetActiveWorkspaceCmdBoss, {kSetActiveWorkspaceCmdImpl, kStringValueImpl}};
const AddIn kActiveWorkspaceNameOnWorkspace{kSessionWorkspaceBoss, {kStringValueImpl.As(kActiveWorkspaceNameIID)}};
