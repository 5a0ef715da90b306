/*
 * Adds the menu customization items to the Edit menu and carries them out. The startup service
 * creates the action component through its boss, registers both actions with it and places their
 * menu items; a chosen item then reaches DoAction, which opens the dialog or runs the command. The
 * state of Show Full Menus is worked out by the component each time the action's update function
 * is called. Shutdown takes the items and actions out again.
 */
#include "hostlib/actions/CActionComponent.h"
#include "hostlib/actions/ComponentAction.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/menus/customization/api/MenuCustomizationIds.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"

namespace {

constexpr ImplementationOf<IActionComponent> kUICustomizationActionCompImpl{91287};
constexpr auto kUICustomizationActionCompBoss = IdFromName<ClassID>("UICustomizationActionCompBoss");
/// The menu dialog's view, in the plug-in's resources.
constexpr ResourceID kMenuCustomizationView{500};

/// The two menu items of menu customization: the menu dialog, and showing every menu item in full.
class UICustomizationActionComp final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    // Other action IDs are ignored. The command goes through the command processor and is not
    // applied to the set directly here.
    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        if (action == kCustomizeMenusAction)
            OpenDialog();
        else if (action == kShowFullMenusAction)
            (void)CmdUtils::ProcessCommand(CmdUtils::CreateCommand(kShowFullMenusCmdBoss).get());
    }

    /// Show Full Menus is offered while the workspace's set hides or colours something; otherwise it keeps the
    /// state it came with.
    void UpdateActionStates(IActiveContext*, IActionStateList* actions, POINT, IZqUnknown*) override
    {
        if (!actions)
            return;
        // The list may hold other components' actions, which keep their states. The search ends at
        // the first entry for Show Full Menus.
        for (int32_t i = 0; i < actions->Length(); ++i) {
            if (actions->GetNthAction(i) != kShowFullMenusAction)
                continue;
            const auto set = FromWorkspace<IMenuCustomizationData>();
            if (set && set->HasCustomizations())
                actions->SetNthActionState(i, IActionStateList::kEnabled);
            return;
        }
    }

private:
    static void OpenDialog()
    {
        const auto manager = FromApplication<IDialogManager>();
        const auto dialog =
            manager ? manager->CreateNewDialog(kFrontisPluginID, kMenuCustomizationView) : InterfacePtr<IDialog>{};
        ASSERT_MSG(dialog, "UICustomizationActionComp::DoAction - no menu dialog");
        if (dialog)
            dialog->Open();
    }
};

// The distance between the two keeps the dialog's item ahead of Show Full Menus.
constexpr double kMenusPosition = 9500;
constexpr double kShowFullMenusPosition = 9510;
constexpr char kEditMenu[] = "Main:&Edit";

/// Puts the two items at the end of the Edit menu once the interface is up.
class UICustomizationMenusStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        // The menu dialog's view and that of Save As.
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, "menus");
        auto* application = ApplicationMenus::Current();
        // Made from its boss class, so that the service knows it by its interface alone. Startup
        // stops here without a component or an application, but the resource folder has been added
        // by then.
        component_ = CreateObject<IActionComponent>(kUICustomizationActionCompBoss);
        if (!application || !component_)
            return;
        auto& actions = application->actions;
        actions.AddAction(ComponentAction(*component_, kCustomizeMenusAction, Title("kCustomizeMenusMenu"), "Edit"));
        auto showFull = ComponentAction(*component_, kShowFullMenusAction, Title("kShowFullMenusMenu"), "Edit");
        // Starts disabled, to match the list entry that the update function below starts from.
        showFull.state.enabled = false;
        // Runs the component on a list of one entry that begins as disabled. UpdateActionStates
        // can only raise it to enabled, so a workspace without customizations leaves it disabled,
        // and one hidden item is enough to enable it. The function holds its own reference to the
        // component, which therefore lives as long as the registered action does, whatever happens
        // to component_.
        showFull.update = [component = component_](ActionState& state) {
            ActionStateList list;
            list.Add(kShowFullMenusAction, IActionStateList::kDisabled);
            component->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
            ActionStateList::ToState(list.GetNthActionState(0), state);
        };
        actions.AddAction(std::move(showFull));
        // The actions are registered first, since the menu items refer to them by ID.
        application->menus.AddMenuItem(kCustomizeMenusAction, kEditMenu, kMenusPosition);
        application->menus.AddMenuItem(kShowFullMenusAction, kEditMenu, kShowFullMenusPosition);
    }

    void Shutdown() override
    {
        if (auto* application = ApplicationMenus::Current()) {
            // Undoes Startup in reverse for each action: its menu items go before the action that
            // they refer to.
            for (const ActionID action : {kCustomizeMenusAction, kShowFullMenusAction}) {
                application->menus.RemoveMenuItems(action);
                application->actions.RemoveAction(action);
            }
        }
        // Dropped even when there is no application any more.
        component_ = {};
    }

private:
    static std::u16string Title(const char* key) { return ZqString(key).Translated().GetWideString(); }

    InterfacePtr<IActionComponent> component_;
};

constexpr ImplementationOf<IStartupShutdownService> kUICustomizationMenusStartupImpl{"UICustomizationMenusStartup"};

} // namespace

REGISTER_IMPLEMENTATION(UICustomizationActionComp, kUICustomizationActionCompImpl);
const BossClass kUICustomizationActionComp{kUICustomizationActionCompBoss, {kUICustomizationActionCompImpl}};

REGISTER_IMPLEMENTATION(UICustomizationMenusStartup, kUICustomizationMenusStartupImpl);
const BossClass kUICustomizationMenusStartupBoss{
    IdFromName<ClassID>("UICustomizationMenusStartupBoss"),
    {kUICustomizationMenusStartupImpl, Provides<kLazyStartupShutdownService>()}};
