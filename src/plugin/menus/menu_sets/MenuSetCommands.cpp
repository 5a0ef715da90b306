#include "hostlib/commands/Command.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"

namespace {

constexpr ImplementationOf<ICommand> kSetMenuCustomizationPrefsCmdImpl{91225};
constexpr ImplementationOf<ICommand> kShowFullMenusCmdImpl{91178};
constexpr ImplementationOf<IMenuCustomizationData> kMenuCustomizationDataImpl{53790};

/// Tells the workspace's observers of its menu set, the command being the cause.
void AnnounceOnWorkspace(ClassID change, ICommand* command)
{
    if (const auto set = FromWorkspace<IMenuCustomizationData>())
        BroadcastChange(set.get(), change, IMenuCustomizationData::kIID, command);
}

class SetMenuCustomizationPrefsCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kSessionWorkspaceTarget);
        // A set applied while the application starts is no step the user could undo.
        const auto application = FromApplication<IHostApplication>();
        if (application && application->GetState() == ApplicationState::kStarting)
            SetUndoability(kAutoUndo);
    }

    [[nodiscard]] ZqString CreateName() override { return ZqString::Key("SetMenuCustomizationPrefsCmdName"); }

    void Do() override
    {
        const InterfacePtr<IMenuCustomizationData> data(this);
        const auto workspace = FromWorkspace<IMenuCustomizationData>();
        if (!data || !workspace)
            return;
        workspace->SetCurrentMenuSetInfo(data->GetCurrentMenuSetName(), data->IsModified(), data->IsPreset(), false);
        workspace->SetHiddenSubMenus(data->GetHiddenSubMenus());
        workspace->SetHiddenMenuItems(data->GetHiddenMenuItems());
        workspace->SetSubMenuColors(data->GetSubMenuColors());
        workspace->SetMenuActionColors(data->GetMenuActionColors());
    }

    void DoNotify() override { AnnounceOnWorkspace(kSetMenuCustomizationPrefsCmdBoss, this); }
};

class ShowFullMenusCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }

    [[nodiscard]] ZqString CreateName() override { return ZqString::Key("ShowFullMenusCmdName"); }

    void Do() override
    {
        if (const auto workspace = FromWorkspace<IMenuCustomizationData>())
            workspace->ClearAllCustomizations();
    }

    void DoNotify() override { AnnounceOnWorkspace(kShowFullMenusCmdBoss, this); }
};

} // namespace

REGISTER_IMPLEMENTATION(SetMenuCustomizationPrefsCmd, kSetMenuCustomizationPrefsCmdImpl);
REGISTER_IMPLEMENTATION(ShowFullMenusCmd, kShowFullMenusCmdImpl);

const BossClass kSetMenuCustomizationPrefsCmd{kSetMenuCustomizationPrefsCmdBoss,
                                              {kSetMenuCustomizationPrefsCmdImpl, kMenuCustomizationDataImpl}};
const BossClass kShowFullMenusCmd{kShowFullMenusCmdBoss, {kShowFullMenusCmdImpl}};
