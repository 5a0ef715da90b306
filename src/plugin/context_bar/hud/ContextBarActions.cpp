// The bar's own actions: hide or show it, from its options menu and from the Window menu, and pin it where it stands.
#include "hostlib/actions/ActionManager.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/CServiceProvider.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IStartupShutdownService.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/windows/Shell.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/ContextBarUsage.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"

namespace {

namespace Actions = ContextBarActions;

constexpr char kArea[] = "Window";
constexpr char kWindowMenu[] = "Main:&Window";
constexpr double kWindowMenuPosition = 3740;

void RunFlagCommand(ClassID command, bool value)
{
    const auto created = CmdUtils::CreateCommand(command);
    if (!created)
        return;
    SetData<IBooleanValue>(created.get(), value);
    CmdUtils::ProcessCommand(created.get());
}

/// Answers whether the bar was shown before.
bool ToggleVisible()
{
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    if (!prefs)
        return false;
    const bool wasVisible = prefs->GetIsVisible();
    RunFlagCommand(ContextBarCommands::kSetIsVisible, !wasVisible);
    return wasVisible;
}

/// The options menu's items are reported with the generative features' events, when their service is there.
void ReportOptionsClick(const char* name)
{
    const Utils<IGeneratedAssetUtils> service;
    if (!service)
        return;
    TySDMEvent event("Creation", "Text To Image", "click", name);
    event.AddSDMData("ui.view_type", "Context Bar HUD");
    service->LogAnalyticsEvent(std::move(event));
}

/// From the options menu, hiding is reported whether the bar was shown or not.
void ToggleVisibleFromOptions()
{
    ToggleVisible();
    ReportOptionsClick("hide");
    if (const Utils<IGenerativeFeatureUtils> feedback; feedback)
        feedback->NoteContextBarHidden();
}

/// Hiding is reported as a click on the bar, with what it worked on: hidden, it has emptied its context. Showing it
/// again is not reported.
void ToggleVisibleAndReport()
{
    const std::string viewType = ContextBarUsage::GetContextBarViewType();
    if (ToggleVisible())
        ContextBarUsage::LogContextBarClick("hide-cb", viewType);
}

void TogglePinned()
{
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    if (!prefs)
        return;
    const bool pin = !prefs->GetIsPinned();
    // A bar pinned before it was ever dragged stays where it stands, not at a place stored long ago or at none.
    const Utils<IContextBarHUDPanelMgr> manager;
    if (const auto frame = pin && manager ? manager->GetBarFrame() : std::nullopt) {
        if (const auto command = CmdUtils::CreateCommand(ContextBarCommands::kSetPosition)) {
            SetData<IPointValue>(command.get(), frame->LeftTop());
            CmdUtils::ProcessCommand(command.get());
        }
    }
    RunFlagCommand(ContextBarCommands::kSetIsPinned, pin);
    ReportOptionsClick("pin");
}

/// The pin item says what choosing it does; it is never checked.
std::u16string PinItemName(bool pinned)
{
    return ZqString::Key(pinned ? "kUnpinContextBarAction" : "kPinContextBarAction").Translated().GetWideString();
}

/// The generative features' user guidelines, on the help site that the strings name.
constexpr char kGuidelinesPage[] = "/go/ty-gen-ai-user-guidelines";

void OpenGuidelines()
{
    const std::string address =
        ZqString("$$$/ContextBar/GuidelinesSite").Translated().GetUTF8String() + kGuidelinesPage;
    ShellExecuteW(nullptr, u"open", lumocore::ToUTF16(address).c_str(), nullptr, nullptr, 1);
}

class ContextBarActionsStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        auto& actions = application->actions;
        actions.AddAction(
            {.id = Actions::kHide, .name = u"Hide Context Bar", .perform = ToggleVisibleFromOptions, .area = kArea});
        actions.AddAction({.id = Actions::kShowHide,
                           .name = u"Conte&xtual Task Bar",
                           .perform = ToggleVisibleAndReport,
                           .update =
                               [](ActionState& state) {
                                   const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
                                   state.checked = prefs && prefs->GetIsVisible();
                               },
                           .area = kArea});
        actions.AddAction({.id = Actions::kPin,
                           .name = PinItemName(false),
                           .perform = TogglePinned,
                           .update =
                               [&actions](ActionState& state) {
                                   const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
                                   state.enabled = true;
                                   state.checked = false;
                                   actions.SetName(Actions::kPin, PinItemName(prefs && prefs->GetIsPinned()));
                               },
                           .area = kArea});
        actions.AddAction({.id = Actions::kGuidelines,
                           .name = u"Generative AI User Guidelines",
                           .perform = OpenGuidelines,
                           .area = kArea});
        // Taken out first: the selection's start-up may have put it there already.
        application->menus.RemoveMenuItem(kWindowMenu, Actions::kShowHide);
        application->menus.AddMenuItem(Actions::kShowHide, kWindowMenu, kWindowMenuPosition);
    }

    void Shutdown() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        for (const ActionID action : {Actions::kHide, Actions::kShowHide, Actions::kPin, Actions::kGuidelines}) {
            application->menus.RemoveMenuItems(action);
            application->actions.RemoveAction(action);
        }
    }
};

constexpr ImplementationOf<IStartupShutdownService> kContextBarActionsStartupImpl{"ContextBarActionsStartup"};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarActionsStartup, kContextBarActionsStartupImpl);
const BossClass kContextBarActionsStartupBoss{IdFromName<ClassID>("ContextBarActionsStartupBoss"),
                                              {kContextBarActionsStartupImpl, Provides<kLazyStartupShutdownService>()}};
