// The host functions of the start screen, onboarding, the plug-ins panel and panel events. They are called on the
// panel script's thread; what touches the documents, actions, panels or the session's services runs on the main thread,
// which owns them (a question waits there for its answer), and the rest is answered in the call.

#include "hostlib/actions/ActionManager.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/clouddocs/ClientHostEvents.h"
#include "hostlib/clouddocs/ShareFlowServices.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/extensions/ILearnServices.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/extensions/IPanelCommandReceiver.h"
#include "hostlib/extensions/IPanelDialogServices.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/extensions/TutorialFeatureUtils.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISecondaryUsageRecorder.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/fenlab/serialize/JsonValue.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnApplicationContainer.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/extensions/client/PanelJson.h"
#include "plugin/extensions/client/ZekClientHelper.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "plugin/utilities/panel_utilities/api/IPalettePanelUtils.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Answers the panel scripts' questions about the host and carries out their requests. A request
// copies its arguments into a task for RunOnMainThread and gets no result back, while a question
// goes through AskOnMainThread and returns a value, with a missing service read as false or as
// empty text. The geometry helpers all reduce their element to Sides, which BoundsText turns into
// the one text form that GetUIElementBounds returns. Menu actions go through PerformAction. Beyond
// a single call, state lives only in the session data store, under the keys below.
constexpr char kPluginsPanelExtension[] = "com.corvane.pluginspanel";

/// Held while the start screen's open-document action runs.
constexpr TessarySessionDataStoreKeyType kOpenFromHomeScreenKey{105};
/// Set once a link's text has been handed to the link utility.
constexpr TessarySessionDataStoreKeyType kLinkHandedOverKey{49};
/// While non-zero, no event reaches the panels' scripts.
constexpr TessarySessionDataStoreKeyType kSuppressPanelEventsKey{47};

// The extension ids and event types are compared whole and case-sensitively with the members of
// the decoded event. The upload and progress types also serve as the panels' names when their end
// is reported.
constexpr char kPublishOnlineExtension[] = "com.corvane.tessary.publishonline";
constexpr char kHtml5ExportExtension[] = "com.corvane.tessary.html5export";
constexpr char kHtml5ExportDialogEvent[] = "com.corvane.tessary.events.HTML5ExportDialog";
constexpr char kPublishOnlineUpload[] = "com.corvane.tessary.events.PublishOnlineUpload";
constexpr char kPublishOnlineProgress[] = "com.corvane.tessary.events.PublishOnlineProgress";

/// The publishing dialog's own events, its upload and progress panels' events, and each one's end.
void HandPublishingEvent(IOnlinePublishingService& publishing, const ZekEvent& event)
{
    // Whole-string comparison keeps a type apart from its "Unloaded" form, so the order of the
    // tests does not matter. For an unloaded panel, the service is given the type that the panel's
    // own events carry, not the type received: "...PublishOnlineUploadUnloaded" becomes
    // PanelUnloaded("...PublishOnlineUpload"). A type not listed is ignored.
    const std::string& type = event.type;
    if (type == "com.corvane.tessary.events.PublishOnlineDialog")
        publishing.HandleDialogEvent(event);
    else if (type == "com.corvane.tessary.events.PublishOnlineDialogUnloaded")
        publishing.DialogUnloaded();
    else if (type == kPublishOnlineUpload || type == kPublishOnlineProgress)
        publishing.HandlePanelEvent(event);
    else if (type == "com.corvane.tessary.events.PublishOnlineUploadUnloaded")
        publishing.PanelUnloaded(kPublishOnlineUpload);
    else if (type == "com.corvane.tessary.events.PublishOnlineProgressUnloaded")
        publishing.PanelUnloaded(kPublishOnlineProgress);
}

constexpr ActionID kNewDocumentAction{257};
constexpr ActionID kOpenDocumentAction{259};
constexpr ActionID kInterfacePreferencesAction{91232};

/// Top, bottom, left and right, each as "%f"; a side not known is empty.
struct Sides {
    // The order of the members matters: SidesOf and the braced lists elsewhere fill them by
    // position, and BoundsText writes them in the same order.
    std::optional<double> top, bottom, left, right;
};

// An unknown side gives empty text rather than a zero, which would read as a real coordinate. A
// known one always has six decimals, so 250 becomes "250.000000". snprintf cuts off what does not
// fit the buffer instead of writing past it.
std::string Fixed(const std::optional<double>& value)
{
    if (!value)
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%f", *value);
    return text;
}

// The three commas are written whatever is known, so a reader can split the text by position: top
// 10, bottom 20, left 30 and right 40 give "10.000000,20.000000,30.000000,40.000000", and four
// unknown sides give ",,,".
std::string BoundsText(const Sides& sides)
{
    return Fixed(sides.top) + "," + Fixed(sides.bottom) + "," + Fixed(sides.left) + "," + Fixed(sides.right);
}

// Goes from a rectangle's members to the order of Sides, top and bottom before left and right.
Sides SidesOf(const ZqRect& rect)
{
    return {rect.top, rect.bottom, rect.left, rect.right};
}

/// The application frame on the screen, in whole pixels.
std::optional<ZqRect> FrameBounds()
{
    // Without an application container there is no frame to measure; the caller turns the empty
    // result into four unknown sides.
    const auto container = static_cast<HWND>(PaletteRefUtils::GetApplicationContainer().control);
    if (!container)
        return std::nullopt;
    TarnRect bounds{};
    TarnCheckResult(::TarnApplicationContainerGetBounds(container, &bounds),
                    "::TARNApplicationContainerGetBounds(appFrame.GetTARNControl(), &bounds)", __FILE__, __LINE__);
    // The cast cuts the fraction off towards zero, so 10.9 becomes 10 and -10.9 becomes -10.
    // Position and size are cut separately, so the right and bottom edges come from the whole
    // numbers: left 10.6 with width 100.6 gives 10 and 100, hence a right edge of 110.
    const auto whole = [](float value) { return static_cast<ZqReal>(static_cast<std::int32_t>(value)); };
    return ZqRect::FromSize({whole(bounds.left), whole(bounds.top)}, whole(bounds.width), whole(bounds.height));
}

/// Where the plug-ins panel's widget lies on the screen, wherever its palette is, docked or floating; empty sides, with
/// the reason reported, when the panel or its widget is not there.
Sides PluginsPanelSides()
{
    // Each step is taken only if the one before it gave something, so a missing panel manager ends
    // in the same report as a missing panel.
    const auto panels = FromSession<IZekPanelManager>();
    const auto panel = panels ? panels->QueryPanelByExtensionID(kPluginsPanelExtension) : InterfacePtr<IZekPanel>{};
    if (!panel) {
        ASSERT_FAIL("Plugins Panel Not Found");
        return {};
    }
    // The panel knows only its widget's id. The container that currently holds that id is looked
    // up first and then searched at all levels, because the widget may be nested inside it.
    const WidgetID widget = panel->GetWidgetID();
    const Utils<IPalettePanelUtils> palettes;
    const auto container = palettes ? palettes->QueryPanelContainer(widget) : InterfacePtr<IPanelControlData>{};
    const auto displayed = container ? container->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
    if (!displayed) {
        ASSERT_FAIL("displayedWidgetView for Plugins Panel not found");
        return {};
    }
    // The frame is converted through the view it belongs to. If the conversion gives nothing, the
    // sides stay empty and, unlike the two cases above, nothing is reported.
    const Utils<IWidgetUtils> widgets;
    const auto onScreen = widgets ? widgets->ConvertWindowToScreen(*displayed, displayed->GetFrame()) : std::nullopt;
    return onScreen ? SidesOf(*onScreen) : Sides{};
}

/// Where the menu bar shows the "Plugins" menu's title on the screen; empty sides while no bar shows one.
Sides PluginsMenuSides()
{
    // The title is looked up by its text, so the answer depends on a menu titled exactly
    // "Plugins". No menus at all and no such title give the same empty sides.
    ApplicationMenus* menus = ApplicationMenus::Current();
    const auto title = menus ? menus->menus.GetMenuBarTitleRect(u"Plugins") : std::nullopt;
    if (!title)
        return {};
    return {double(title->top), double(title->bottom), double(title->left), double(title->right)};
}

/// Performs the action as the user would, from the active context; "iActionMgr" when there is none to perform it.
bool PerformAction(ActionID action)
{
    // True means only that the action was handed over; what PerformAction itself returns is
    // dropped. Call this on the main thread, as the callers here do from within their tasks.
    ApplicationMenus* menus = ApplicationMenus::Current();
    if (!menus) {
        ASSERT_FAIL("iActionMgr");
        return false;
    }
    (void)menus->actions.PerformAction(action);
    return true;
}

} // namespace

// Blocks the caller until the main thread has answered. One document open with no active
// presentation gives false, and so does a missing document list or window utility.
bool ZekClientHelper::HasOpenDocumentAndFeature()
{
    return AskOnMainThread<bool>([=]() -> bool {
        const auto documents = FromApplication<IOpenDocumentList>();
        if (!documents || documents->GetDocCount() == 0)
            return false;
        // An open document counts once the user can work in it: a window of it is active.
        const Utils<IDocumentUIUtils> windows;
        return windows && windows->GetActiveDocumentPresentation() != nullptr;
    });
}

bool ZekClientHelper::IsHomeScreenShown()
{
    return AskOnMainThread<bool>([=]() -> bool {
        const Utils<IHomeScreenUtils> home;
        return home && home->IsHomeScreenShown();
    });
}

bool ZekClientHelper::IsPanelFeatureEnabled(const std::string& text)
{
    // A fixed list, matched exactly; any other name is reported as disabled. It reads no host
    // state, so it needs no trip to the main thread.
    return text == "ZekNewDocExtension" || text == "ZekSearchAutocompleteEnabled";
}

bool ZekClientHelper::HandLinkTextToLinkUtility(const std::string& text)
{
    // The key goes in before the task is handed over, so it is already set when the link utility
    // receives the text. The returned true does not depend on whether that utility exists.
    TessarySessionDataManager::GetInstance().Insert(kLinkHandedOverKey, true);
    RunOnMainThread([=] {
        if (const Utils<ICloudLinkUtils> links; links)
            links->ReceivePanelLinkText(text);
    });
    return true;
}

bool ZekClientHelper::IsSessionFlagClear()
{
    return AskOnMainThread<bool>([] {
        const auto idle = FromSession<IIdleTaskManager>();
        // Only the lowest bit counts: flags of 6 give true, flags of 7 give false. Without an idle
        // task manager the answer is false, the same as when the bit is set.
        return idle && (idle->GetFlags() & 1u) == 0;
    });
}

// Whether the extensions run may be asked from any thread: asked in the call.
InterfacePtr<IZqUnknown> ZekClientHelper::QuerySessionState()
{
    // The result is null when the session has no such service, so a caller must test it before
    // passing it on as the reference that QuerySessionStateAnswer takes.
    const auto services = FromSession<ILegacyExtensionServices>();
    return InterfacePtr<IZqUnknown>(services.get(), ILegacyExtensionServices::kIID);
}

bool ZekClientHelper::QuerySessionStateAnswer(IZqUnknown& state)
{
    // Asks the object for the interface again, since the caller holds it only as IZqUnknown. An
    // object that does not offer the interface counts as not suspended.
    const InterfacePtr<ILegacyExtensionServices> services(&state);
    return services && services->IsSuspended();
}

std::string ZekClientHelper::GetUIElementBounds(const std::string& text)
{
    // An unknown name returns empty text, while a known element that cannot be located returns
    // ",,,". The panel can thus tell the two apart.
    return AskOnMainThread<std::string>([=]() -> std::string {
        if (text == "hostApp") {
            const auto frame = FrameBounds();
            return BoundsText(frame ? SidesOf(*frame) : Sides{});
        }
        if (text == "pluginIcon")
            return BoundsText({250.0, 250.0, 250.0, 250.0});
        if (text == "pluginsPanel")
            return BoundsText(PluginsPanelSides());
        if (text == "appmenu")
            return BoundsText(PluginsMenuSides());
        return {};
    });
}

void ZekClientHelper::ShowNewDocumentDialog()
{
    RunOnMainThread([=] {
        // Tested before the usage event is logged, so that no "Open" is recorded when there is
        // nothing to perform the action. PerformAction makes the same test again for its other
        // callers.
        if (!ApplicationMenus::Current()) {
            ASSERT_FAIL("iActionMgr");
            return;
        }
        if (const auto usage = FromSession<ISecondaryUsageRecorder>(); usage)
            usage->LogEvent("NewDocument", "NewDocumentDialog", "Open");
        (void)PerformAction(kNewDocumentAction);
    });
}

void ZekClientHelper::ShowOpenDocumentFromHomeScreen()
{
    RunOnMainThread([=] {
        auto& data = TessarySessionDataManager::GetInstance();
        data.Insert(kOpenFromHomeScreenKey, std::string("HomeScreen"));
        // Removes the key when the task ends, whether the action was performed, could not be, or
        // threw. A local struct cannot use the task's local variables, so it carries its own
        // reference to the store. It is declared after the insertion and before the action, so the
        // key is present for the whole of PerformAction.
        struct Remove {
            TessarySessionDataManager& data;
            ~Remove() { data.Remove(kOpenFromHomeScreenKey); }
        } const remove{data};
        (void)PerformAction(kOpenDocumentAction);
    });
}

void ZekClientHelper::OpenTryTutorial(const std::string& text)
{
    RunOnMainThread([=] {
        // The known names are tried first, and each branch returns even when its utility is
        // missing. Otherwise a name such as "TryCopyCollaboration" would reach the end of the task
        // and be opened as a file path.
        if (text == "TryCopyCollaboration") {
            if (const Utils<ICollaborationShareUtils> collaboration; collaboration)
                collaboration->RunTryCommand();
            return;
        }
        // Flexible layouts and the conversion of PDF files are features that this host does not have: it registers
        // neither utility, so these two tutorials do nothing here.
        if (text == "TryFlexLayout") {
            if (const Utils<ILayoutFeatureUtils> layout; layout)
                layout->RunTryCommand();
            return;
        }
        if (text == "ConvertPDFSampleFile") {
            if (const Utils<IPdfSampleUtils> pdf; pdf)
                pdf->RunSampleConversion();
            return;
        }
        if (text == "TryGenEffect") {
            if (const Utils<IZekGenAIUtils> generative; generative)
                generative->OpenGenAIOnboardingSample(text);
            return;
        }
        if (text == "TryAiAssistant") {
            // With the assistant switched off the request ends here, without trying the name as a
            // path.
            if (!FeatureFlagStatus::IsCreativeAssistantEnabled())
                return;
            if (const Utils<ICreativeAssistantUtils> assistant; assistant)
                assistant->OpenSampleDocument();
            return;
        }
        // Whatever is not one of the names above is taken as the path of a file to open.
        if (const Utils<IZekHomeScreenUtils> opener; opener)
            opener->Open(IZekHomeScreenUtils::kFilePath, text);
    });
}

void ZekClientHelper::OpenLearnTutorial(const std::string& id)
{
    RunOnMainThread([=] {
        // No id, or the empty JSON object "{}", asks for the learn panel as a whole rather than
        // for one tutorial. Any other id goes to the tutorial service, together with the tutorial
        // that is current at that moment.
        if (const auto learn = FromSession<ILearnPanelService>(); learn && (id.empty() || id == "{}")) {
            learn->ShowLearnPanel("OnBoardingLearnPanel", {});
            return;
        }
        if (const auto tutorials = FromSession<ITutorialService>())
            tutorials->OpenTutorial(tutorials->GetCurrentTutorial(), id, {});
    });
}

void ZekClientHelper::OpenPresetDocument(const std::string& text)
{
    // Uses the same opener as OpenTryTutorial, but kDescription tells it that the text describes
    // the document instead of naming a file.
    RunOnMainThread([=] {
        if (const Utils<IZekHomeScreenUtils> opener; opener)
            opener->Open(IZekHomeScreenUtils::kDescription, text);
    });
}

void ZekClientHelper::ShowInterfacePreferences()
{
    // PerformAction already reports missing menus, and no caller is waiting for a result, so its
    // answer is dropped.
    RunOnMainThread([=] { (void)PerformAction(kInterfacePreferencesAction); });
}

void ZekClientHelper::RunHomeScreenCommand()
{
    RunOnMainThread([=] {
        if (const Utils<IHomeScreenUtils> home; home)
            home->RunHomeScreenCommand();
    });
}

void ZekClientHelper::ForwardToHostUtils143439(const std::string& text)
{
    // Capturing by value copies the string behind the reference, so the task does not depend on
    // the caller's text still existing when it runs. The other text requests rely on the same
    // copy.
    RunOnMainThread([=] {
        if (const Utils<IPanelCommandReceiver> receiver; receiver)
            receiver->ReceiveText(text);
    });
}

void ZekClientHelper::InvokeGenAITextActionA(const std::string& text)
{
    RunOnMainThread([=] {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->ShowGenAIMessageDialog(text);
    });
}

void ZekClientHelper::ForwardToHostUtils143449(const std::string& text)
{
    RunOnMainThread([=] {
        if (const Utils<IGenerativeFeatureUtils> features; features)
            features->NoteRequestText(text);
    });
}

void ZekClientHelper::InvokeGenAITextActionB(const std::string& text)
{
    RunOnMainThread([=] {
        // The panel sends the variation's address as plain text; it is parsed within the task, and
        // only if the utility is there to use it.
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->DeleteGenAIVariation(URI::FromString(text));
    });
}

void ZekClientHelper::LogGenAIUsageEvent(const std::string& text)
{
    RunOnMainThread([=] {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->LogPanelUsageEvent(text);
    });
}

void ZekClientHelper::InvokeGenFillOutlineAction()
{
    RunOnMainThread([=] {
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->ShowGenFillOutlineError();
    });
}

void ZekClientHelper::RunHostUtils143449Command()
{
    RunOnMainThread([] {
        if (const Utils<IGenerativeFeatureUtils> features; features)
            features->NoteTextRequest();
    });
}

void ZekClientHelper::ForwardPairToHostUtils148737(const std::string& after, const std::string& before)
{
    // Both texts are passed on in the order in which they arrive, the later state first. They have
    // the same type, so the compiler would not notice a swap.
    RunOnMainThread([=] {
        if (const Utils<IGeneratedAssetUtils> service; service)
            service->ReceivePanelTexts(after, before);
    });
}

void ZekClientHelper::HandlePanelDialogEvent(const std::string& text)
{
    RunOnMainThread([=] {
        fenlab::serialize::JsonValue value;
        // Only an object holds an event's members; any other JSON is as undecodable.
        if (!zekclient::DecodePanelObject(text, value))
            return;
        using zekclient::TextMember;
        // The members are filled by position, so this order must match the declaration of
        // ZekEvent.
        const ZekEvent event{TextMember(value, "appId"), TextMember(value, "extensionId"), TextMember(value, "type"),
                             TextMember(value, "data")};
        // The extension id decides the service. Every event of the publishing extension ends here,
        // even one whose type HandPublishingEvent ignores or for which there is no service.
        if (event.extensionId == kPublishOnlineExtension) {
            if (const auto publishing = FromSession<IOnlinePublishingService>())
                HandPublishingEvent(*publishing, event);
            return;
        }
        // For the HTML5 export both the extension and the type must match; other events of that
        // extension are dropped.
        if (event.extensionId == kHtml5ExportExtension && event.type == kHtml5ExportDialogEvent) {
            if (const auto html5 = FromSession<IHtmlExportService>())
                html5->HandleDialogEvent(event);
        }
    });
}

// The letter selects the operation and the text is its argument. The call returns only once the
// main thread is done, so a status read straight afterwards already shows the effect; the answer
// itself is dropped. A letter other than A, B or C changes nothing.
void ZekClientHelper::HomeScreenTextOperation(char operation, const std::string& text)
{
    // The start screen belongs to the main thread; its status is read as soon as the operation is done.
    (void)AskOnMainThread<bool>([=]() -> bool {
        const Utils<IHomeScreenUtils> home;
        if (!home)
            return false;
        switch (operation) {
        case 'A':
            home->NoteHomeScreenView(text);
            break;
        case 'B':
            home->ChooseStartupWorkspace(text);
            break;
        case 'C':
            home->OpenDocumentFromHomeScreen(text);
            break;
        default:
            break;
        }
        return true;
    });
}

// The value is copied into the task, so quick calls with true and then false each carry their own.
void ZekClientHelper::ShowHomeScreen(bool show)
{
    RunOnMainThread([=] {
        if (const Utils<IHomeScreenUtils> home; home)
            home->ShowHomeScreen(show);
    });
}

void ZekClientHelper::SendEventToPanelScripts(const std::string& eventText)
{
    // Read afresh for each event, on the calling thread. An event that arrives while the value is
    // non-zero is dropped, not kept for later; a key that is not set reads as 0 and lets the event
    // through.
    if (GetSessionShortValue(kSuppressPanelEventsKey, 0) != 0)
        return;
    lumoclouddoc::TyClientHostSendEventToJS(eventText);
}

bool ZekClientHelper::IsPluginsPanelView(IZqUnknown* view)
{
    // The raw pointer may be captured because the caller waits for the answer, so the view it
    // passed need only stay alive for the length of this call.
    return AskOnMainThread<bool>([=]() -> bool {
        const InterfacePtr<IControlView> control(view);
        if (!control)
            return false;
        const auto panels = FromSession<IZekPanelManager>();
        const auto panel = panels ? panels->QueryPanelByExtensionID(kPluginsPanelExtension) : InterfacePtr<IZekPanel>{};
        // Compares widget ids, not objects, so any view that carries the panel's widget id
        // matches. A null view, an object that is not a control view or a missing panel gives
        // false.
        return panel && panel->GetWidgetID() == control->GetWidgetID();
    });
}

void ZekClientHelper::HideHomeScreen()
{
    // The extension host lets go of the home screen first; then the home screen goes.
    if (const InterfacePtr<IZekController> controller(this); controller)
        controller->HideHomeScreen();
    // Runs whether or not this object offers the controller interface, so the home screen is asked
    // to hide in either case.
    ShowHomeScreen(false);
}
