/*
 * Adds a User Settings sub-menu to the File menu at startup and fills it from one table of
 * actions; shutdown removes those actions again. The service keeps the IDs of the actions it
 * registered, so that it removes just those, and holds the components that carry them out until
 * then. Without application menus, startup adds nothing.
 */
#include "hostlib/actions/ComponentAction.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/workspaces/settings/ImportExportPrefsActionComponent.h"

#include <vector>

namespace {

/// The sub-menu's title is shown as the menu path names it, so the path carries the translation of its key.
std::string UserSettingsMenu()
{
    return "Main:&File:" + ZqString("User_Settings").Translated().GetUTF8String();
}

constexpr double kUserSettingsPosition = 9800;

// One menu item: its action, the key of its text, the name of the boss class that carries it out,
// and its place in the sub-menu.
struct SettingsAction {
    ActionID action;
    const char* name;
    const char* component;
    double position;
};

// Two rows may name the same component class; `Add` still creates one object for each row.
constexpr SettingsAction kActions[] = {
    {kImportUserSettingsAction, "kImportUserSettingsMenu", "ImportExportPrefsActionComponentBoss", 100.0},
    {kExportUserSettingsAction, "kExportUserSettingsMenu", "ImportExportPrefsActionComponentBoss", 200.0},
    {kMigrateSettingsAction, "kMigrateSettingsMenu", "SettingsMigrationManualActionComponentBoss", 300.0},
};

/// Puts the User Settings items into the File menu once the interface is up.
class SettingsMenusStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        // Above Quit, which closes the File menu.
        application->menus.AddSubmenu(UserSettingsMenu(), kUserSettingsPosition);
        for (const SettingsAction& each : kActions)
            Add(*application, each);
    }

    void Shutdown() override
    {
        auto* application = ApplicationMenus::Current();
        if (application) {
            for (const ActionID action : added_)
                application->actions.RemoveAction(action);
        }
        added_.clear();
        // The components are released last, after the actions built on them are gone.
        components_.clear();
    }

private:
    void Add(ApplicationMenus& application, const SettingsAction& each)
    {
        auto component = CreateObject<IActionComponent>(IdFromName<ClassID>(each.component));
        if (!component)
            return;
        const std::u16string name = ZqString(each.name).Translated().GetWideString();
        // A row that fails here or above is skipped and the rest go on. The menu item is added
        // only after its action was accepted, so no item stands for an unregistered action.
        if (application.actions.AddAction(ComponentAction(*component, each.action, name, "File")) != kSuccess)
            return;
        application.menus.AddMenuItem(each.action, UserSettingsMenu(), each.position);
        added_.push_back(each.action);
        // Without this, the reference taken here to the component would end with `Add`.
        components_.push_back(std::move(component));
    }

    std::vector<ActionID> added_;
    std::vector<InterfacePtr<IActionComponent>> components_;
};

constexpr ImplementationOf<IStartupShutdownService> kSettingsMenusStartupImpl{"SettingsMenusStartup"};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMenusStartup, kSettingsMenusStartupImpl);
const BossClass kSettingsMenusStartupBoss{IdFromName<ClassID>("SettingsMenusStartupBoss"),
                                          {kSettingsMenusStartupImpl, Provides<kLazyStartupShutdownService>()}};
