#include "hostlib/actions/IActionComponent.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/feedback/aboutbox/AboutBoxIds.h"

namespace {

constexpr auto kAboutMenuComponentBoss = IdFromName<ClassID>("AboutMenuComponentBoss");
constexpr auto kAboutBoxStartupBoss = IdFromName<ClassID>("AboutBoxStartupBoss");

/// The about item stays where the host put it; choosing it now goes to the plug-in's component.
ActionDefinition AboutAction(const ActionManager& actions)
{
    return {
        .id = kAboutAction,
        .name = actions.GetName(kAboutAction),
        .perform =
            [] {
                if (const auto component = CreateObject<IActionComponent>(kAboutMenuComponentBoss))
                    component->DoAction(nullptr, kAboutAction, POINT{}, nullptr);
            },
        .area = "Application",
    };
}

/// Puts the component information's view where dialogs are found and takes over Help > About.
class AboutBoxStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, kAboutBoxResources);
        ApplicationMenus* application = ApplicationMenus::Current();
        if (!application || !application->actions.IsRegistered(kAboutAction))
            return;
        ActionDefinition about = AboutAction(application->actions);
        application->actions.RemoveAction(kAboutAction);
        application->actions.AddAction(std::move(about));
    }

    void Shutdown() override { }
};

const BossClass kMenuComponentBoss{kAboutMenuComponentBoss, {kAboutMenuComponentImpl}};
const BossClass kStartupBoss{kAboutBoxStartupBoss,
                             {Provides<kStartupShutdownService>(), Implementation<AboutBoxStartup>()}};
const BossClass kAppInfoDialog{
    kAppInfoDialogBoss, kDialogBoss, {kAppInfoDialogControllerImpl, kAppInfoDialogObserverImpl}};

} // namespace
