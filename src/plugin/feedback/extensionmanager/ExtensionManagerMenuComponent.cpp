/*
 * Adds a Manage Extensions item to the Help menu and carries it out by sending a script through
 * the messaging utility. Startup adds the item with an action id, and the action component then
 * answers for that id, both to enable the item and to run it. The script comes from
 * `ExtensionManagerLaunchScript`, which decides between starting the extension manager and raising
 * it. A script that fails and a messaging status above 1 are told to the user under the same error
 * key.
 */
#include "hostlib/actions/CActionComponent.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/extensions/IScriptMessagingUtils.h"
#include "hostlib/menus/ComponentMenuItems.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "plugin/feedback/extensionmanager/ExtensionManagerScript.h"

namespace {

constexpr ActionID kManageExtensionsAction{91391};
constexpr auto kExtensionManagerMenuComponentBoss = IdFromName<ClassID>("ExtensionManagerMenuComponentBoss");
constexpr auto kExtensionManagerStartupBoss = IdFromName<ClassID>("ExtensionManagerStartupBoss");
constexpr char kHelpMenu[] = "Main:&Help";
// Just below Add-ons.
constexpr double kManageExtensionsPosition = 510;
constexpr char kErrorKey[] = "ExtensionManagerError";

/// Help > Manage Extensions: starts the extension manager, or brings it to the front.
class ExtensionManagerMenuComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void UpdateActionStates(IActiveContext*, IActionStateList* actions, POINT, IZqUnknown*) override
    {
        EnableSingleAction(actions, kManageExtensionsAction, "ExtensionManagerMenuComponent");
    }

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        if (action != kManageExtensionsAction)
            return;
        const Utils<IScriptMessagingUtils> messaging;
        // Without the utility the command ends quietly, with no alert.
        if (!messaging)
            return;
        // When messaging is not available, the status test at the end decides on the alert. Its
        // cast to unsigned makes a negative status count as a fault too: -1 becomes 4294967295,
        // which is above 1.
        if (messaging->IsAvailable()) {
            if (messaging->RunScript(ExtensionManagerLaunchScript()) == kFailure)
                CAlert::InformationAlert(ZqString(kErrorKey));
            return;
        }
        // 0 and 1 say that messaging is only not there yet, or no longer; anything else is a fault to tell of.
        if (static_cast<uint32_t>(messaging->GetStatus()) > 1)
            CAlert::InformationAlert(ZqString(kErrorKey));
    }
};

/// Puts Help > Manage Extensions in place.
class ExtensionManagerStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        // The action id ties the item to the component: `UpdateActionStates` and `DoAction` test
        // the same constant.
        AddComponentMenuItems(ComponentOfClass(kExtensionManagerMenuComponentBoss),
                              {{.action = kManageExtensionsAction,
                                .name = ZqString("$$$/ExtensionManager/MenuItem").Translated().GetWideString(),
                                .area = "Help",
                                .menu = kHelpMenu,
                                .position = kManageExtensionsPosition}});
    }

    void Shutdown() override { }
};

constexpr ImplementationOf<IActionComponent> kExtensionManagerMenuComponentImpl{298};
REGISTER_IMPLEMENTATION(ExtensionManagerMenuComponent, kExtensionManagerMenuComponentImpl);
const BossClass kComponentBoss{kExtensionManagerMenuComponentBoss, {kExtensionManagerMenuComponentImpl}};
// Offering the startup service is what gets `Startup` called; the class above is named there by
// its id.
const BossClass kStartupBoss{kExtensionManagerStartupBoss,
                             {Provides<kStartupShutdownService>(), Implementation<ExtensionManagerStartup>()}};

} // namespace
