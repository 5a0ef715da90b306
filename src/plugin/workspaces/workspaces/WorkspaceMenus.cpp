#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "plugin/workspaces/workspaces/WorkspaceAlerts.h"
#include "plugin/workspaces/workspaces/WorkspaceIDs.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

// Window > Workspace: the user's workspaces, the supplied ones in brackets, the reset of the active one, and New and
// Delete Workspace. The list is made again each time the menu opens, so that it follows the files.

namespace {

using namespace WorkspaceAction;

constexpr char kArea[] = "Window";
constexpr char kWorkspaceMenu[] = "Main:&Window:&Workspace";
/// The sub-menu itself, with all in it.
constexpr char kWorkspaceSubmenu[] = "Main:&Window:&Workspace:";
constexpr double kWorkspaceMenuPosition = 50;
constexpr double kResetPosition = 500;
/// The separators after the user workspaces, after the supplied ones, and before the home screen's own.
constexpr ActionID kUserSeparator{91191};
constexpr ActionID kSuppliedSeparator{91213};
constexpr ActionID kSpecialSeparator{91214};
constexpr double kUserSeparatorPosition = 200;
constexpr double kSuppliedSeparatorPosition = 400;
constexpr double kSpecialSeparatorPosition = 322;
constexpr double kNewPosition = 600;
constexpr double kDeletePosition = 700;

InterfacePtr<IPaletteWorkspace> Workspaces()
{
    return FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
}

std::u16string Translated(const char* key)
{
    return ZqString::Key(key).Translated().GetWideString();
}

} // namespace

void WorkspaceMenus::UpdateResetWorkspaceActionName()
{
    ApplicationMenus* application = ApplicationMenus::Current();
    const auto workspaces = Workspaces();
    if (!application || !workspaces)
        return;
    ZqString name = workspaces->GetActiveWorkspaceName();
    if (name.IsEmpty())
        name = ZqString::Key("PW_StartupWorkspaceFileName").Translated();
    name.SetTranslatable(false);
    application->actions.SetName(
        kResetWorkspace,
        StringUtils::WithParameters(ZqString::Key("PW_ResetActiveWorkspace"), {name}).Translated().GetWideString());
}

namespace {

/// Loads a listed workspace through its command, unless it is the active one already.
void LoadListed(std::int32_t index, std::int32_t kind)
{
    const auto workspaces = Workspaces();
    if (!workspaces || index >= workspaces->GetWorkspaceCount(kind))
        return;
    const ZqString name = workspaces->GetNthWorkspaceName(index, kind);
    if (name == workspaces->GetActiveWorkspaceName())
        return;
    const auto command = CmdUtils::CreateCommand(kLoadUserWorkspaceCmdBoss);
    const InterfacePtr<ILoadUserWorkspaceCmdData> data(command.get());
    if (!data)
        return;
    data->Set(name, kind, false);
    (void)CmdUtils::ProcessCommand(command.get());
    const auto switcher = FromSession<ITouchWSSwitcher>();
    if (const Utils<ITouchWSUtils> touch; touch && switcher && switcher->IsTouchWorkspaceName(name))
        touch->LogTouchEvent("TWSSwitchWS", "SwitchToTouchDropDown");
}

/// Loads the kind's workspace at `index` at once, also when it is the active one.
void LoadDirectly(std::int32_t index, std::int32_t kind)
{
    const auto workspaces = Workspaces();
    if (workspaces && index < workspaces->GetWorkspaceCount(kind))
        (void)workspaces->LoadWorkspace(workspaces->GetNthWorkspaceName(index, kind), kind, false);
}

/// Deletes the running state of the active workspace and shows it as it was saved, or the start-up one.
void ResetActive()
{
    const auto workspaces = Workspaces();
    if (!workspaces)
        return;
    const WorkspaceAlertBatch alerts;
    workspaces->DeleteWorkspace(workspaces->GetActiveWorkspaceName(), IPaletteWorkspace::kRunningState);
    if (!workspaces->LoadActiveWorkspace())
        (void)workspaces->LoadStartupWorkspace(true);
}

/// The editions whose home screen has a start experience of its own.
bool HasStartExperienceEdition()
{
    return WLocaleSetting::GetLocale().IsProductFS(ProductFeatureSet::kTessary);
}

/// The action of the kind's workspace at `index`, titled by its name and checked while it is active. One of the home
/// screen's own workspaces is offered only while it may be chosen.
ActionDefinition WorkspaceItem(std::uint32_t first, std::int32_t index, std::int32_t kind, const ZqString& name)
{
    const std::u16string title =
        kind == IPaletteWorkspace::kUser ? name.GetWideString() : u"[" + name.GetWideString() + u"]";
    return ActionDefinition{
        .id = ActionID{first + std::uint32_t(index)},
        .name = title,
        .perform = [index, kind] { LoadListed(index, kind); },
        .update =
            [name, kind](ActionState& state) {
                const auto workspaces = Workspaces();
                state.enabled = true;
                state.checked = workspaces && workspaces->GetActiveWorkspaceName() == name;
                if (const Utils<IHomeScreenUtils> home;
                    kind == IPaletteWorkspace::kSupplied && HasStartExperienceEdition() && home
                    && home->IsSpecialWorkspaceName(name) && !WorkspaceMenus::IsSpecialWorkspaceSelectable())
                    state.enabled = false;
            },
        .area = kArea,
    };
}

/// Takes away the actions of one kind's range, from its first id on while they are registered, and with `withMenu`
/// their menu items. Answers whether any was registered.
bool RemoveRange(ApplicationMenus& application, std::uint32_t first, std::uint32_t last, bool withMenu)
{
    bool removed = false;
    for (std::uint32_t id = first; id <= last && application.actions.IsRegistered(ActionID{id}); ++id) {
        if (withMenu)
            application.menus.RemoveMenuItems(ActionID{id});
        application.actions.RemoveAction(ActionID{id});
        removed = true;
    }
    return removed;
}

/// The supplied review workspace is not offered in the menu where its service is not.
bool IsReviewWorkspaceLeftOut(const ZqString& name)
{
    static constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};
    ZqString review = ZqString::Key("ReviewWSName").Translated();
    review.SetTranslatable(false);
    return GetSessionStringValue(kCountryCodeKey) == "CN" && name == review;
}

struct RangeAdded {
    bool registered = false;
    bool special = false;
};

/// Registers one action for each workspace of the kind, and with `withMenu` places it in the menu. The home
/// screen's own workspaces and a review workspace that is not offered get an action but no item.
RangeAdded AddRange(ApplicationMenus& application, IPaletteWorkspace& workspaces, std::int32_t kind, bool withMenu)
{
    const bool user = kind == IPaletteWorkspace::kUser;
    const std::uint32_t first = user ? kFirstUser : kFirstSupplied;
    const std::uint32_t last = user ? kLastUser : kLastSupplied;
    // The positions follow the ids: user workspaces from 100, supplied ones from 300.
    const double offset = user ? 91040 : 90892;
    const Utils<IHomeScreenUtils> home;
    RangeAdded added;
    const std::int32_t count = workspaces.GetWorkspaceCount(kind);
    for (std::int32_t index = 0; index < count && first + std::uint32_t(index) <= last; ++index) {
        const ZqString name = workspaces.GetNthWorkspaceName(index, kind);
        const bool special = !user && home && home->IsSpecialWorkspaceName(name);
        added.special = added.special || special;
        ActionDefinition action = WorkspaceItem(first, index, kind, name);
        const ActionID id = action.id;
        if (application.actions.AddAction(std::move(action)) != kSuccess)
            continue;
        added.registered = true;
        if (withMenu && !special && !(!user && IsReviewWorkspaceLeftOut(name)))
            application.menus.AddMenuItem(id, kWorkspaceMenu, double(std::uint32_t(id)) - offset);
    }
    return added;
}

} // namespace

bool WorkspaceMenus::IsSpecialWorkspaceSelectable()
{
    const Utils<FrontDocumentUtils> front;
    return !front || front->GetLayoutWindowCount() < 1;
}

void WorkspaceMenus::RebuildWorkspaceMenu(bool withMenu)
{
    ApplicationMenus* application = ApplicationMenus::Current();
    const auto workspaces = Workspaces();
    if (!application || !workspaces)
        return;
    if (RemoveRange(*application, kFirstUser, kLastUser, withMenu) && withMenu)
        application->menus.RemoveMenuItem(kWorkspaceMenu, kUserSeparator);
    const RangeAdded users = AddRange(*application, *workspaces, IPaletteWorkspace::kUser, withMenu);
    if (users.registered && withMenu)
        application->menus.AddSeparator(kWorkspaceMenu, kUserSeparatorPosition, kUserSeparator);

    if (RemoveRange(*application, kFirstSupplied, kLastSupplied, withMenu) && withMenu)
        application->menus.RemoveMenuItem(kWorkspaceMenu, kSuppliedSeparator);
    const RangeAdded supplied = AddRange(*application, *workspaces, IPaletteWorkspace::kSupplied, withMenu);
    if (supplied.special && withMenu)
        application->menus.RemoveMenuItem(kWorkspaceMenu, kSpecialSeparator);

    // The home screen never asks here for the reset item to be left out: it comes back in every rebuild.
    application->menus.RemoveMenuItem(kWorkspaceMenu, kResetWorkspace);
    application->menus.AddMenuItem(kResetWorkspace, kWorkspaceMenu, kResetPosition);
    if (supplied.special && withMenu)
        application->menus.AddSeparator(kWorkspaceMenu, kSpecialSeparatorPosition, kSpecialSeparator);
    if (supplied.registered && withMenu)
        application->menus.AddSeparator(kWorkspaceMenu, kSuppliedSeparatorPosition, kSuppliedSeparator);
    UpdateResetWorkspaceActionName();
}

namespace {

void AddFixedItems(ApplicationMenus& application)
{
    application.actions.AddAction({
        .id = kResetWorkspace,
        .name = Translated("PW_ResetActiveWorkspace"),
        .perform = ResetActive,
        .update =
            [](ActionState& state) {
                state.enabled = true;
                WorkspaceMenus::UpdateResetWorkspaceActionName();
            },
        .area = kArea,
    });
    application.actions.AddAction({
        .id = kNewWorkspace,
        .name = Translated("PW_NewWorkspaceMenuItem"),
        .perform = WorkspaceDialogs::OpenNewWorkspace,
        .update = [](ActionState& state) { state.enabled = true; },
        .area = kArea,
    });
    application.actions.AddAction({
        .id = kDeleteWorkspace,
        .name = Translated("PW_DeleteWorkspaceMenuItem"),
        .perform = WorkspaceDialogs::OpenDeleteWorkspace,
        .update =
            [](ActionState& state) {
                const auto workspaces = Workspaces();
                state.enabled = workspaces && workspaces->GetWorkspaceCount(IPaletteWorkspace::kUser) > 0;
            },
        .area = kArea,
    });
    for (std::uint32_t n = 0; n < kShortcutsOfEachKind; ++n) {
        for (const auto& [first, kind] : {std::pair{kFirstSuppliedShortcut, IPaletteWorkspace::kSupplied},
                                          std::pair{kFirstUserShortcut, IPaletteWorkspace::kUser}}) {
            const std::int32_t index = std::int32_t(n);
            application.actions.AddAction({
                .id = ActionID{first + n},
                .name = StringUtils::WithParameters(ZqString::Key(kind == IPaletteWorkspace::kUser
                                                                      ? "PW_LoadUserWorkspaceN"
                                                                      : "PW_LoadSuppliedWorkspaceN"),
                                                    {ZqString::AsNumber(index + 1)})
                            .Translated()
                            .GetWideString(),
                .perform = [index, kind = kind] { LoadDirectly(index, kind); },
                .area = kArea,
            });
        }
    }
    application.menus.AddSubmenu(kWorkspaceMenu, kWorkspaceMenuPosition);
    application.menus.AddMenuItem(kResetWorkspace, kWorkspaceMenu, kResetPosition);
    application.menus.AddSeparator(kWorkspaceMenu, 550);
    application.menus.AddMenuItem(kNewWorkspace, kWorkspaceMenu, kNewPosition);
    application.menus.AddMenuItem(kDeleteWorkspace, kWorkspaceMenu, kDeletePosition);
}

/// Puts the workspace menu into the Window menu, and the dialogs' views where dialogs are found.
class WorkspaceMenusStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, kWorkspaceResources);
        ApplicationMenus* application = ApplicationMenus::Current();
        if (!application)
            return;
        AddFixedItems(*application);
        application->menus.SetDynamicMenu(kWorkspaceMenu,
                                          [](const std::string&) { WorkspaceMenus::RebuildWorkspaceMenu(true); });
    }

    void Shutdown() override
    {
        ApplicationMenus* application = ApplicationMenus::Current();
        if (!application)
            return;
        RemoveRange(*application, kFirstUser, kLastUser, true);
        RemoveRange(*application, kFirstSupplied, kLastSupplied, true);
        for (const ActionID id : {kResetWorkspace, kNewWorkspace, kDeleteWorkspace})
            application->actions.RemoveAction(id);
        for (std::uint32_t n = 0; n < kShortcutsOfEachKind; ++n) {
            application->actions.RemoveAction(ActionID{kFirstSuppliedShortcut + n});
            application->actions.RemoveAction(ActionID{kFirstUserShortcut + n});
        }
        // With the sub-menu goes its rebuild, which is this plug-in's code.
        application->menus.RemoveMenuItem(kWorkspaceSubmenu, ActionID{});
    }
};

constexpr ImplementationOf<IStartupShutdownService> kWorkspaceMenusStartupImpl{"WorkspaceMenusStartup"};

} // namespace

REGISTER_IMPLEMENTATION(WorkspaceMenusStartup, kWorkspaceMenusStartupImpl);
const BossClass kWorkspaceMenusStartupBoss{IdFromName<ClassID>("WorkspaceMenusStartupBoss"),
                                           {kWorkspaceMenusStartupImpl, Provides<kStartupShutdownService>()}};
