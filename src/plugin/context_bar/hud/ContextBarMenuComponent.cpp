// The actions behind the context bar's menu items and buttons, and behind the generative features' entry points in
// other menus: they hide, show and pin the bar, open the generative panel, rate a generated variation, open the
// Properties panel and the text frame options, ask the desktop application for its templates, open the AI assistant
// and show the generative features' guidelines. Most are reported as usage events.
#include "hostlib/actions/ActionManager.h"
#include "hostlib/base/ShellUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/generative/ITextGenerationUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IApplicationMessenger.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/ContextBarUsage.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <algorithm>
#include <span>

namespace {

namespace Actions = ContextBarActions;

constexpr char kArea[] = "Window";
constexpr char kWindowMenu[] = "Main:&Window";
constexpr double kWindowMenuPosition = 3740;
constexpr char kBarViewType[] = "Context Bar HUD";
const std::string kCategoryKey = "content.category";

/// The panel that shows the selection's properties, and the host's action that opens the text frame options.
constexpr ActionID kPropertiesPanel{70944};
constexpr ActionID kTextFrameOptionsAction{44289};

/// What the desktop application is asked to open its templates page with.
constexpr char kTemplatesMessageType[] = "qbrn.app.deepLink.request";
constexpr char kTemplatesMessage[] =
    "<data><workflow>routeToPath</workflow><requestId>Id</requestId><path>/vaulta/templates</path></data>";
constexpr char kTemplatesTarget[] = "QBRN";

/// The generative features' user guidelines, on the help site that the strings name.
constexpr char kGuidelinesPage[] = "/go/ty-gen-ai-user-guidelines";

/// The generative features' events go to the generative service, when it is there.
void LogGenerativeEvent(TySDMEvent event)
{
    if (const Utils<IGeneratedAssetUtils> service; service)
        service->LogAnalyticsEvent(std::move(event));
}

TySDMEvent Event(const char* feature, const char* type, const char* workflow, const char* viewType)
{
    TySDMEvent event("Creation", feature, type, workflow);
    event.AddSDMData("ui.view_type", viewType);
    return event;
}

/// A fill chosen from the Properties panel's quick actions, with what the selection is to take it.
TySDMEvent QuickActionEvent(std::string category)
{
    TySDMEvent event("Creation", "Gen Fill", "click", "quick-action");
    event.AddSDMData(kCategoryKey, std::move(category));
    return event;
}

/// An entry point of the generative panel: where it stands, and what opening the panel from there is reported as.
struct PanelEntry {
    ActionID action;
    const char16_t* name;
    const char* feature;
    const char* type;
    const char* viewType;
};
constexpr PanelEntry kPanelEntries[] = {
    {Actions::kOpenGenAIPanel, u"Open Generative AI Panel", "Text To Image", "render", kBarViewType},
    {Actions::kGenAIPanelFromFileMenu, u"Generate Image...", "Text To Image", "render", "File Menu"},
    {Actions::kGenAIPanelFromContextMenu, u"Generate Image", "Text To Image", "render", "Context Menu"},
    {Actions::kGenAIPanelFromProperties, u"Generate Image", "Text To Image", "render", "Properties Panel"},
    {Actions::kGenFillFromProperties, u"Generative Fill", "Gen Fill", "render", "Properties Panel"},
    {Actions::kGenerateTextFromProperties, u"Generate Text", "Generate Text", "click", "Properties Panel"},
    {Actions::kGenerateTextFromContextMenu, u"Generate Text", "Generate Text", "click", "Context Menu"},
    {Actions::kGenerateTextFromTypeMenu, u"Generate Text", "Generate Text", "click", "Type Menu"},
};

constexpr ActionID kAssistantActions[] = {Actions::kAssistantFromFileMenu, Actions::kAssistantFromHelpMenu,
                                          Actions::kAssistantQuickAction, Actions::kAssistantQuickActionAlternate};

bool IsGenAIUnavailable()
{
    const Utils<IZekGenAIUtils> generative;
    return !generative || generative->IsGenAIRegionRestricted();
}

void RunFlagCommand(ClassID command, bool value)
{
    const auto created = CmdUtils::CreateCommand(command);
    if (!created)
        return;
    SetData<IBooleanValue>(created.get(), value);
    CmdUtils::ProcessCommand(created.get());
}

/// The pin item says what choosing it does; it is never checked.
std::u16string PinItemName(bool pinned)
{
    return ZqString::Key(pinned ? "kUnpinContextBarAction" : "kPinContextBarAction").Translated().GetWideString();
}

} // namespace

/// The component behind the bar's actions. It keeps nothing: the bar's visible and pinned flags are its preferences',
/// changed only through their commands.
class ContextBarMenuComponent {
public:
    static void DoAction(ActionID action);
    static void UpdateActionState(ActionID action, ActionState& state);

private:
    static void OpenGenAIPanel(const PanelEntry& entry);
    /// Answers whether the bar was shown before.
    static bool ToggleVisible();
    static void ToggleVisibleFromOptions();
    static void ToggleVisibleFromBar();
    static void TogglePinned();
    static void RateVariation(ActionID action);
    static void OpenProperties();
    static void OpenTemplates();
    static void OpenTextFrameOptions();
    static void OpenAssistant(ActionID action);
    static void OpenGuidelines();
};

void ContextBarMenuComponent::DoAction(ActionID action)
{
    if (const auto* entry = std::ranges::find(kPanelEntries, action, &PanelEntry::action);
        entry != std::end(kPanelEntries))
        return OpenGenAIPanel(*entry);
    if (std::ranges::find(kAssistantActions, action) != std::end(kAssistantActions))
        return OpenAssistant(action);
    switch (action) {
    case Actions::kGuidelines:
        return OpenGuidelines();
    case Actions::kHide:
        return ToggleVisibleFromOptions();
    case Actions::kPin:
        return TogglePinned();
    case Actions::kShowHide:
        return ToggleVisibleFromBar();
    case Actions::kLikeVariation:
    case Actions::kDislikeVariation:
    case Actions::kReportVariation:
        return RateVariation(action);
    case Actions::kProperties:
        return OpenProperties();
    case Actions::kTemplates:
        return OpenTemplates();
    case Actions::kTextFrameOptions:
        return OpenTextFrameOptions();
    default:
        return;
    }
}

void ContextBarMenuComponent::UpdateActionState(ActionID action, ActionState& state)
{
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    switch (action) {
    case Actions::kPin:
        if (auto* application = ApplicationMenus::Current())
            application->actions.SetName(action, PinItemName(prefs && prefs->GetIsPinned()));
        state.enabled = true;
        state.checked = false;
        return;
    case Actions::kShowHide:
        state.enabled = true;
        state.checked = prefs && prefs->GetIsVisible();
        return;
    case Actions::kGenAIPanelFromContextMenu:
    case Actions::kGenAIPanelFromProperties:
    case Actions::kGenFillFromProperties:
    case Actions::kGenerateTextFromProperties:
    case Actions::kGenerateTextFromContextMenu:
        // Where the generative features are withheld, the caller's state stands.
        if (!IsGenAIUnavailable())
            state = ActionState{};
        return;
    case Actions::kGenerateTextFromTypeMenu: {
        if (IsGenAIUnavailable())
            return;
        const Utils<ITextGenerationUtils> text;
        state = ActionState{};
        state.enabled = text && (text->CanGenerateIntoSelection() || text->CanGenerateIntoNewFrame());
        return;
    }
    default:
        return;
    }
}

void ContextBarMenuComponent::OpenGenAIPanel(const PanelEntry& entry)
{
    const Utils<IZekGenAIUtils> generative;
    if (generative)
        generative->ShowGenAIPanel();
    if (entry.action == Actions::kGenFillFromProperties) {
        std::string category;
        if (generative)
            generative->GetGenerativeEffectTarget(&category);
        LogGenerativeEvent(QuickActionEvent(category));
    }
    LogGenerativeEvent(Event(entry.feature, entry.type, "text-to-image-panel", entry.viewType));
}

bool ContextBarMenuComponent::ToggleVisible()
{
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    if (!prefs)
        return false;
    const bool wasVisible = prefs->GetIsVisible();
    RunFlagCommand(ContextBarCommands::kSetIsVisible, !wasVisible);
    return wasVisible;
}

/// From the options menu, hiding is reported whether the bar was shown or not.
void ContextBarMenuComponent::ToggleVisibleFromOptions()
{
    ToggleVisible();
    LogGenerativeEvent(Event("Text To Image", "click", "hide", kBarViewType));
    if (const Utils<IGenerativeFeatureUtils> feedback; feedback)
        feedback->NoteContextBarHidden();
}

/// Hiding is reported as a click on the bar, with what it worked on: hidden, it has emptied its context. Showing it
/// again is not reported.
void ContextBarMenuComponent::ToggleVisibleFromBar()
{
    const std::string viewType = ContextBarUsage::GetContextBarViewType();
    if (ToggleVisible())
        ContextBarUsage::LogContextBarClick("hide-cb", viewType);
}

void ContextBarMenuComponent::TogglePinned()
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
    LogGenerativeEvent(Event("Text To Image", "click", "pin", kBarViewType));
}

/// A generated variation is rated by its image's URI; without one nothing is sent.
void ContextBarMenuComponent::RateVariation(ActionID action)
{
    const Utils<IZekGenAIUtils> generative;
    const std::string asset = generative ? generative->GetSelectedGenAIAssetURI() : std::string();
    if (asset.empty())
        return;
    if (action == Actions::kLikeVariation)
        generative->LikeVariation(asset);
    else if (action == Actions::kDislikeVariation)
        generative->DislikeVariation(asset);
    else
        generative->ReportVariation(asset);
}

void ContextBarMenuComponent::OpenProperties()
{
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        panels->ShowPanel(kPropertiesPanel, true);
    ContextBarUsage::LogContextBarClick("properties-panel", ContextBarUsage::GetContextBarViewType());
}

void ContextBarMenuComponent::OpenTemplates()
{
    if (const auto messenger = FromSession<IApplicationMessenger>())
        messenger->SendApplicationMessage(kTemplatesMessageType, kTemplatesMessage, kTemplatesTarget);
    else
        ASSERT_FAIL("pyrel");
    ContextBarUsage::LogContextBarClick("template", ContextBarUsage::GetContextBarViewType());
}

void ContextBarMenuComponent::OpenTextFrameOptions()
{
    // The host's own action; a host without it opens nothing, and the click is still reported.
    if (auto* application = ApplicationMenus::Current();
        application && application->actions.IsRegistered(kTextFrameOptionsAction))
        (void)application->actions.PerformAction(kTextFrameOptionsAction);
    ContextBarUsage::LogContextBarClick("text-frame-options", ContextBarUsage::GetContextBarViewType());
}

/// Only with the assistant feature. The assistant is readied; where its extension is loaded, its panel comes forward,
/// reported with the item that it was opened from.
void ContextBarMenuComponent::OpenAssistant(ActionID action)
{
    if (!FeatureFlagStatus::IsCreativeAssistantEnabled())
        return;
    if (const Utils<IAssistantHostUtils> assistant; assistant)
        assistant->PrepareAssistant();
    const auto extensions = FromSession<ILegacyExtensionServices>();
    const auto panel = extensions ? extensions->QueryExtensionPanel(ZqString::Literal(kCreativeAssistantExtension))
                                  : InterfacePtr<IExtensionPanel>{};
    if (!panel)
        return;
    if (const Utils<ICreativeAssistantUtils> usage; usage)
        usage->LogAssistantEntryPoint(action);
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        panels->ShowPanel(panel->GetPanelIds().action, true);
}

void ContextBarMenuComponent::OpenGuidelines()
{
    const std::string address =
        ZqString("$$$/ContextBar/GuidelinesSite").Translated().GetUTF8String() + kGuidelinesPage;
    ShellUtils::OpenInBrowser(address);
}

namespace {

/// Every action of the component, with its menu title.
struct MenuAction {
    ActionID id;
    const char16_t* name;
    /// Asked for its state before it shows or runs.
    bool updated = false;
};

std::vector<MenuAction> ComponentActions()
{
    std::vector<MenuAction> actions{
        {Actions::kHide, u"Hide Context Bar"},
        {Actions::kShowHide, u"Conte&xtual Task Bar", true},
        {Actions::kPin, u"Pin Context Bar", true},
        {Actions::kGuidelines, u"Generative AI User Guidelines"},
        {Actions::kLikeVariation, u"Like Variation"},
        {Actions::kDislikeVariation, u"Dislike Variation"},
        {Actions::kReportVariation, u"Report Variation"},
        {Actions::kProperties, u"Properties"},
        {Actions::kTemplates, u"Browse Templates"},
        {Actions::kTextFrameOptions, u"Text Frame Options..."},
    };
    for (const PanelEntry& entry : kPanelEntries)
        actions.push_back({entry.action, entry.name, true});
    for (const ActionID action : kAssistantActions)
        actions.push_back({action, u"AI Assistant"});
    return actions;
}

class ContextBarMenuComponentStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        auto& actions = application->actions;
        for (const MenuAction& action : ComponentActions()) {
            ActionDefinition definition{.id = action.id,
                                        .name = action.name,
                                        .perform = [id = action.id] { ContextBarMenuComponent::DoAction(id); },
                                        .area = kArea};
            if (action.updated)
                definition.update = [id = action.id](ActionState& state) {
                    ContextBarMenuComponent::UpdateActionState(id, state);
                };
            if (action.id == Actions::kPin)
                definition.name = PinItemName(false);
            actions.AddAction(std::move(definition));
        }
        // Taken out first: the selection's start-up may have put it there already.
        application->menus.RemoveMenuItem(kWindowMenu, Actions::kShowHide);
        application->menus.AddMenuItem(Actions::kShowHide, kWindowMenu, kWindowMenuPosition);
    }

    void Shutdown() override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return;
        for (const MenuAction& action : ComponentActions()) {
            application->menus.RemoveMenuItems(action.id);
            application->actions.RemoveAction(action.id);
        }
    }
};

constexpr ImplementationOf<IStartupShutdownService> kContextBarMenuComponentImpl{137402};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarMenuComponentStartup, kContextBarMenuComponentImpl);
const BossClass kContextBarMenuComponentBoss{IdFromName<ClassID>("ContextBarMenuComponentBoss"),
                                             {kContextBarMenuComponentImpl, Provides<kLazyStartupShutdownService>()}};
