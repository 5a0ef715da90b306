/*
 * Connects the account menu to the application: it adds the items at startup, rebuilds the account
 * part when the Help menu opens, and carries out what is chosen. A rebuild takes the items from
 * the account manager and fills the table that Current returns. A chosen or updated item goes
 * through the finder to AccountMenuComponent, which looks its ID up in that same table. The table
 * is thus the only link between the rebuild and the component.
 */
#include "hostlib/actions/CActionComponent.h"
#include "hostlib/actions/ComponentAction.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/base/ShellUtils.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/ComponentMenuItems.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/feedback/account/AccountMenu.h"

namespace {

using namespace account_menu;

constexpr auto kAccountMenuComponentBoss = IdFromName<ClassID>("AccountMenuComponentBoss");
constexpr auto kAccountMenuStartupBoss = IdFromName<ClassID>("AccountMenuStartupBoss");
constexpr char kHelpMenu[] = "Main:&Help";

/// The Help menu's account items, "Updates..." and the two web pages.
class AccountMenuComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    // Asks each account item again at every update, so a change in the account shows without a
    // rebuild. "Updates..." and the two web pages are enabled at all times.
    void UpdateActionStates(IActiveContext*, IActionStateList* actions, POINT, IZqUnknown*) override
    {
        if (!actions)
            return;
        const AccountActions& table = Current();
        for (int32_t index = 0; index < actions->Length(); ++index) {
            const ActionID id = actions->GetNthAction(index);
            bool enabled = id == table.updates || id == kOnlineHelpAction || id == kReportBugAction;
            // An account item without an isEnabled function is disabled, and so is an ID that is
            // in neither the table nor the fixed set.
            if (const auto found = table.items.find(id); found != table.items.end())
                enabled = found->second.isEnabled && found->second.isEnabled();
            actions->SetNthActionState(index, enabled ? IActionStateList::kEnabled : IActionStateList::kDisabled);
        }
    }

    // The two web pages have fixed IDs and are settled first; the others depend on the last
    // rebuild. An ID that matches nothing is ignored.
    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        if (action == kOnlineHelpAction) {
            ShellUtils::OpenInBrowser(ZqString("Tessary_Online_URL").Translated().GetUTF8String());
            return;
        }
        if (action == kReportBugAction) {
            ShellUtils::OpenInBrowser(ZqString("ReportABug_URL").Translated().GetUTF8String());
            return;
        }
        const AccountActions& table = Current();
        if (action == table.updates)
            ShellUtils::OpenInBrowser(UpdaterAddress());
        if (const auto found = table.items.find(action); found != table.items.end() && found->second.perform)
            found->second.perform();
    }
};

// Finds the component by its class ID, so this must be the ID under which the boss below is
// declared.
const ActionComponentFinder kComponent = ComponentOfClass(kAccountMenuComponentBoss);

void Perform(ActionID id)
{
    PerformFoundAction(kComponent, id);
}

/// The component answers whether its items can be chosen.
void Update(ActionID id, ActionState& state)
{
    UpdateFoundAction(kComponent, id, state);
}

/// The Help menu's account part, rebuilt each time the menu opens from what the account manager offers then.
class AccountDynamicMenu {
public:
    explicit AccountDynamicMenu(ApplicationMenus& application)
        : application_(application)
    {
    }

    // Without an account manager, or without a list from it, the account items are left out and
    // only "Updates..." remains.
    void RebuildMenu()
    {
        const Utils<IAccountManager> accounts;
        const auto items = accounts ? accounts->GetAccountItems() : nullptr;
        // The namespace is written out because the plain name would find this method instead of
        // the function.
        account_menu::RebuildMenu(application_, items ? *items : AccountItemList{},
                                  accounts ? accounts->GetUserEmail() : std::string(),
                                  {.perform = Perform, .update = Update});
    }

private:
    // Copies of this object share the one ApplicationMenus, which must outlive every copy,
    // including the one in the menu's callback.
    ApplicationMenus& application_;
};

class AccountMenuStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        ApplicationMenus* application = ApplicationMenus::Current();
        // Without application menus there is nowhere to add items, so neither the fixed items nor
        // the callback is set up.
        if (!application)
            return;
        const ComponentMenuPlace help{.area = "VIVEZ Other", .menu = kHelpMenu};
        const auto translated = [](const char* key) { return ZqString(key).Translated().GetWideString(); };
        // These are added once. Their IDs, 137304 and 137306, lie beyond the highest that a
        // rebuild can use, 137302, so a rebuild never removes them.
        AddComponentMenuItems(kComponent, {help.Item(kOnlineHelpAction, translated("$$$/Account/OnlineHelp"), 100.0),
                                           help.Item(kReportBugAction, translated("$$$/Account/ReportBug"), 200.0)});
        AccountDynamicMenu menu(*application);
        // Fills the menu and the table at once, so that the actions exist before the menu is first
        // opened.
        menu.RebuildMenu();
        // The callback holds its own copy, since the local object ends with this method. It is
        // mutable because RebuildMenu is not a const method.
        application->menus.SetDynamicMenu(kHelpMenu, [menu](const std::string&) mutable { menu.RebuildMenu(); });
    }

    void Shutdown() override { }
};

constexpr ImplementationOf<IActionComponent> kAccountMenuComponentImpl{137325};
REGISTER_IMPLEMENTATION(AccountMenuComponent, kAccountMenuComponentImpl);
const BossClass kComponentBoss{kAccountMenuComponentBoss, {kAccountMenuComponentImpl}};
// Joins the startup service to the class that implements it, so that Startup is reached through
// that service and nothing here calls it directly.
const BossClass kStartupBoss{kAccountMenuStartupBoss,
                             {Provides<kStartupShutdownService>(), Implementation<AccountMenuStartup>()}};

} // namespace
