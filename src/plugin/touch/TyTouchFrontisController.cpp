/*
 * Builds, shows and tears down the touch workspace's bars, document container and help page, all
 * of them held in one static record that the controller's functions share. Initialize makes the
 * views and starts the observers and the idle task; Terminate stops and frees them in turn, after
 * which Initialize may run again. Showing goes through the views first and the native window last.
 * The help page is given its URL early but loads only once it is wanted, and two one-shot flags
 * carry that wish over to the host's callbacks, which then show it.
 */
#include "plugin/touch/api/TyTouchFrontisController.h"

#include "hostlib/base/Resources.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/display/Display.h"
#include "platform/lumo/app/AppBase.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/core/CustomSettings.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/window/Windows.h"
#include "plugin/touch/TY_LUMOHTMLHostWin.h"
#include "plugin/touch/TouchWindowHost.h"
#include "plugin/touch/TyTouchAppBarView.h"
#include "plugin/touch/TyTouchControlBarView.h"
#include "plugin/touch/TyTouchStatusBarView.h"
#include "plugin/touch/TyTouchToolBarView.h"
#include "plugin/touch/api/ITouchControlMgr.h"
#include "plugin/touch/api/TouchIds.h"
#include "plugin/touch/api/TyTouchDocContainerView.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"
#include "plugin/workspaces/preferences/api/ScalingAndTouchPrefsCmds.h"

#include <cctype>
#include <cstring>
#include <memory>

namespace {

/// What the controller owns. The views live from the first `Initialize` to `Terminate`; the help from its first use.
struct TouchViews {
    // Guards Initialize against a second run and Terminate's teardown against a first one; the
    // view getters do not look at it.
    bool initialized = false;
    // One-shot wish, set by SetTouchHelpPending and used up by OnHelpPageReady.
    bool helpPending = false;
    // The same kind of wish for the other event: set by SetShowHelpWhenLoaded and used up by
    // OnHelpPageLoaded.
    bool showHelpWhenLoaded = false;
    std::unique_ptr<TyTouchAppBarView> appBar;
    std::unique_ptr<TyTouchToolBarView> toolBar;
    std::unique_ptr<TyTouchDocContainerView> docContainer;
    std::unique_ptr<TyTouchStatusBarView> statusBar;
    std::unique_ptr<TyTouchControlBarView> controlBar;
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> helpContainer;
    lumocore::IntrusivePtr<TouchHelpHTMLHostWin> helpHost;
    /// The native window that shows the touch window, from the first time the touch views show.
    std::unique_ptr<TouchWindowHost> windowHost;
};

// The record comes into being on the first call, so a view can be asked for before Initialize has
// run.
TouchViews& Views()
{
    static TouchViews views;
    return views;
}

// Runs Create as a second step after the constructor. The caller stores the view only when this
// returns, so while Create runs the record still holds what it held before.
template <class View>
std::unique_ptr<View> Made(std::unique_ptr<View> view)
{
    view->Create();
    return view;
}

// Asked for anew on each call and never kept, because the window may be missing early on or gone
// at shutdown; callers have to test for null.
lumoworkspace::workspace::TouchTopLevelWindow* TouchWindow()
{
    const Utils<ITouchWSUtils> touch;
    return touch ? touch->GetTouchTopLevelWindow() : nullptr;
}

/// Shows the touch window in its native window, made the first time; or hides it.
void ShowTouchWindow(TouchViews& views, bool show)
{
    // Hiding never makes the native window. If the touch window or the workspace is still missing,
    // nothing is stored and the next call that shows tries again.
    if (!views.windowHost && show) {
        auto* window = TouchWindow();
        auto* app = nalu::app::AppBase::Get();
        if (!window || !app || !app->GetWorkspace())
            return;
        views.windowHost = std::make_unique<TouchWindowHost>(window->GetNativeWindow(), *app->GetWorkspace());
    }
    if (views.windowHost)
        views.windowHost->ShowWindow(show);
    // What the bars show now decides how thick they are.
    if (auto* window = show ? TouchWindow() : nullptr)
        window->LayoutTouchContainers();
}

void ShowAllTouchContainers(bool show, bool animate)
{
    if (const Utils<ITouchWSUtils> touch; touch)
        touch->ShowAllTouchContainers(show, animate);
}

void LogTouchEvent(const char* name, const char* value)
{
    if (const Utils<ITouchWSUtils> touch; touch)
        touch->LogTouchEvent(name, value);
}

// Also false when the front document utility is not available.
bool IsDocumentOpen()
{
    const Utils<FrontDocumentUtils> front;
    return front && front->GetFrontDocument();
}

InterfacePtr<ITouchControlMgr> TouchControls()
{
    return FromSingleton<ITouchControlMgr>(kPanelMgrBoss, kTouchControlMgrIID);
}

// The test after the assertion skips a missing view wherever the assertion lets execution go on.
template <class View>
void SetView(View* view, bool show)
{
    ASSERT(view);
    if (view)
        view->Show(show);
}

void Refresh(TyTouchContainerView* view)
{
    if (view)
        view->RefreshContainer();
}

// The app bar takes this overload instead of the one for container views. It updates only a
// container that is visible in its tree, so refreshing a hidden app bar costs nothing.
void Refresh(TyTouchAppBarView* view)
{
    auto* container = view ? dynamic_cast<lumoworkspace::sharedui::UI_TouchContainer*>(view->GetContainer()) : nullptr;
    if (container && container->IsVisibleInTree())
        container->UpdateNow();
}

/// Notes once that the touch workspace has been used, keeping the automatic switch as it is.
void NoteTouchUsed()
{
    const auto prefs = FromWorkspace<ITouchWorkspacePrefs>();
    // Once the preference is set, later calls end here and process no command.
    if (!prefs || prefs->GetTouchUsed())
        return;
    // The new values travel on the command itself, so the automatic switch has to be copied from
    // the current preferences along with the changed flag.
    const auto command = CmdUtils::CreateCommand(kSetTouchWorkspacePrefsCmd);
    const InterfacePtr<ITouchWorkspacePrefs> data(command.get());
    if (!data)
        return;
    data->SetTouchUsed(true);
    data->SetAutoSwitch(prefs->GetAutoSwitch());
    (void)CmdUtils::ProcessCommand(command.get());
}

/// The file URL of a help page's path.
ZqString HelpPageURL(const std::string& path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : path) {
        // A plain char may be negative for bytes above 127, which isalnum does not accept and
        // which would give a negative index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        // Letters, digits and the listed marks pass unchanged, the slash among them so that the
        // path keeps its folders. Any other byte becomes a percent sign and two hex digits: a
        // space, 0x20, splits into 2 and 0 and gives %20.
        if (std::isalnum(byte) || std::strchr("/-._~", c))
            url += c;
        else
            url.append({'%', kHex[byte >> 4], kHex[byte & 0xF]});
    }
    return ZqString::Literal(url);
}

} // namespace

void TyTouchFrontisController::Initialize()
{
    TouchViews& views = Views();
    if (views.initialized)
        return;
    // Set before the work starts, so that a call coming back in while the views are being made
    // returns at once.
    views.initialized = true;

    if (const auto controls = TouchControls())
        controls->InstantiateControls();
    // The touch views' layouts take the double-size pictures of their raster icons.
    if (auto* settings = lumocore::config::CustomSettings::Get())
        settings->FindOrAddCustomSetting(lumocore::utility::ImmutableString(lumocore::config::kLoad2xImagesSetting)) =
            true;

    // The document container is left out because GetDocContainerView may have made one already;
    // the four bars must not exist yet.
    ASSERT(!views.appBar && !views.toolBar && !views.controlBar && !views.statusBar);
    views.appBar = Made(std::make_unique<TyTouchAppBarView>());
    views.toolBar = Made(std::make_unique<TyTouchToolBarView>());
    views.controlBar = Made(std::make_unique<TyTouchControlBarView>());
    views.statusBar = Made(std::make_unique<TyTouchStatusBarView>());
    // A container made before, by a document window that asked for it, gives way to this one.
    views.docContainer = Made(std::make_unique<TyTouchDocContainerView>());

    CreateTouchHelpWindow();

    // Each attachment here, and the idle task below, has its counterpart in Terminate; add or
    // remove them in pairs.
    if (const auto panels = FromSingleton<IObserver>(kPanelMgrBoss))
        panels->AutoAttach();
    if (const auto documents = FromSession<IObserver>(kTouchDocumentRecoveryObserverIID))
        documents->AutoAttach();
    if (const auto deleteButton = FromSession<IObserver>(kTouchWSDeleteButtonObserverIID))
        deleteButton->AutoAttach();
    if (const auto idle = FromSession<IIdleTask>(kTyTouchIdleTaskIID))
        idle->InstallTask(IIdleTask::kNextEventCycle);

    // Building the views does not show them: the containers are hidden at once, without animation,
    // and showing is left to later calls.
    ShowAllTouchContainers(false, false);
}

// The teardown runs only after an Initialize, but the classic view settings and the note of use
// below are dealt with on every call.
void TyTouchFrontisController::Terminate()
{
    TouchViews& views = Views();
    if (views.initialized) {
        // Observers and the idle task stop before the views go, so that they do not work on bars
        // that are being taken down.
        if (const auto panels = FromSingleton<IObserver>(kPanelMgrBoss))
            panels->AutoDetach();
        if (const auto documents = FromSession<IObserver>(kTouchDocumentRecoveryObserverIID))
            documents->AutoDetach();
        if (const auto deleteButton = FromSession<IObserver>(kTouchWSDeleteButtonObserverIID))
            deleteButton->AutoDetach();
        if (const auto idle = FromSession<IIdleTask>(kTyTouchIdleTaskIID))
            idle->UninstallTask();

        if (const auto controls = TouchControls())
            controls->ReleaseControls();

        // The document container goes first: at shutdown the windows of the documents may be gone already, and each
        // bar that leaves lays the window out again, which would fit the container's document anew.
        views.docContainer.reset();
        views.appBar.reset();
        views.toolBar.reset();
        views.statusBar.reset();
        views.controlBar.reset();

        // Freed after the views that it shows; the next ShowTouchViews that shows makes a new one.
        views.windowHost.reset();

        // The help is taken out of the touch window only while that window still exists; otherwise
        // both references stay as they are.
        if (TouchWindow()) {
            if (views.helpContainer)
                views.helpContainer->RemoveFromParent();
            views.helpContainer = nullptr;
            views.helpHost = nullptr;
        }
    }

    const Utils<ITouchWSUtils> touch;
    // The classic settings are put back only when the application is leaving while in touch mode.
    if (touch && touch->IsAppInTouchWSMode())
        if (const auto switcher = FromSession<ITouchWSSwitcher>())
            switcher->RestoreClassicViewSettings();
    NoteTouchUsed();
    views.initialized = false;
}

bool TyTouchFrontisController::IsInitialized()
{
    return Views().initialized;
}

// The native window comes last because showing it lays out the containers, and that layout depends
// on what the bars show by then.
void TyTouchFrontisController::ShowTouchViews(bool show)
{
    TouchViews& views = Views();
    SetView(views.appBar.get(), show);
    SetView(views.toolBar.get(), show);
    SetView(views.statusBar.get(), show);
    SetView(views.docContainer.get(), show);
    SetView(views.controlBar.get(), show);
    ShowTouchWindow(views, show);
}

// Makes the container on demand, even before Initialize. Initialize then puts a new one in its
// place, so a pointer taken earlier must not be kept across it.
TyTouchDocContainerView* TyTouchFrontisController::GetDocContainerView()
{
    TouchViews& views = Views();
    if (!views.docContainer)
        views.docContainer = Made(std::make_unique<TyTouchDocContainerView>());
    return views.docContainer.get();
}

// Made on demand like the document container, so it does not return null, not even after
// Terminate.
TyTouchControlBarView* TyTouchFrontisController::GetControlBarView()
{
    TouchViews& views = Views();
    if (!views.controlBar)
        views.controlBar = Made(std::make_unique<TyTouchControlBarView>());
    return views.controlBar.get();
}

// Unlike the two getters above, this one and the next two make nothing: they return null before
// Initialize and after Terminate.
TyTouchAppBarView* TyTouchFrontisController::GetAppBarView()
{
    return Views().appBar.get();
}

TyTouchToolBarView* TyTouchFrontisController::GetToolBarView()
{
    return Views().toolBar.get();
}

TyTouchStatusBarView* TyTouchFrontisController::GetStatusBarView()
{
    return Views().statusBar.get();
}

std::string TyTouchFrontisController::HelpPagePath(const char* page)
{
    return (Resources::GetFolder("touch").GetPath() / "TouchHelp" / page).string();
}

// The query must be added after HelpPageURL has encoded the path, since encoding would turn its
// question mark into %3F.
const char* TyTouchFrontisController::HelpPageQuery(bool documentOpen)
{
    return documentOpen ? "?doclaunch=1&startpage=2" : "?doclaunch=0&startpage=1";
}

// Does nothing while a help container exists. Without a touch window the container is still made,
// but has no parent and no bounds.
void TyTouchFrontisController::CreateTouchHelpWindow()
{
    TouchViews& views = Views();
    if (views.helpContainer)
        return;
    views.helpContainer = lumocore::MakeRef<lumoui::ui::UI_Node>();
    views.helpContainer->SetNodeId("Touch Help Container");
    if (auto* window = TouchWindow()) {
        views.helpContainer->SetBounds(window->GetLocalBounds());
        window->AddChild(views.helpContainer);
    }
    views.helpContainer->SetVisible(false);

    views.helpHost = lumocore::MakeRef<TouchHelpHTMLHostWin>(*views.helpContainer);
    // The container's window is the touch window, on the display's scale; before it shows, the display tells it.
    const auto* root = views.helpContainer->GetRootNode();
    const auto* display = display::Display::Current();
    const double scale = root ? root->GetScale() : display ? display->Scale() : 1.0;
    // The zoom is a whole percentage: a scale of 1.5 gives 150, and the cast drops any fraction.
    views.helpHost->GetHTMLHost()->SetZoom(static_cast<int>(scale * 100));
    (void)views.helpHost->LoadURL(HelpPageURL(HelpPagePath("index.html")));
    // A wish voiced before the host existed could only set its flag, so the load that it would
    // have started is started here.
    if (views.helpPending || views.showHelpWhenLoaded)
        views.helpHost->LoadDeferredPage();
}

// Whether a document is open is read at the time of the call, so the start page is fixed here and
// not when the help shows. Without a host nothing happens.
void TyTouchFrontisController::LoadTouchHelpPage()
{
    if (TouchHelpHTMLHostWin* host = Views().helpHost.get())
        (void)host->LoadURL(HelpPageURL(HelpPagePath("index.html"))
                            + ZqString::Literal(HelpPageQuery(IsDocumentOpen())));
}

// Hiding swaps in the placeholder page and brings the touch containers back with animation;
// showing hides them at once and loads the page if it is still waiting.
void TyTouchFrontisController::ShowTouchHelp(bool show)
{
    TouchViews& views = Views();
    if (!show) {
        const std::string placeholder = HelpPagePath("placeholder.html");
        // Without both parts there is no help to hide, and the touch containers are left alone
        // too.
        if (!views.helpHost || !views.helpContainer)
            return;
        (void)views.helpHost->LoadURL(HelpPageURL(placeholder));
        views.helpContainer->SetVisible(false);
        ShowAllTouchContainers(true, true);
        // The focus is cleared only if the help holds it, so that focus elsewhere in the window is
        // not lost.
        if (auto* root = views.helpHost->GetRootNode(); root && views.helpHost->HasKeyboardFocus())
            (void)root->SetFocusedNode(nullptr, lumoui::ui::FocusReason::kProgram);
        return;
    }

    auto* window = TouchWindow();
    // The touch window may have changed size while the help was hidden. Container and host are
    // resized together, the host to the rounded rectangle.
    if (window && views.helpContainer && window->GetLocalBounds() != views.helpContainer->GetBounds()) {
        views.helpContainer->SetBounds(window->GetLocalBounds());
        if (views.helpHost)
            views.helpHost->SetBounds(window->GetLocalBounds().Rounded());
    }
    ShowAllTouchContainers(false, false);
    if (views.helpContainer)
        views.helpContainer->SetVisible(true);
    if (views.helpHost)
        views.helpHost->LoadDeferredPage();
    // The help's window is the touch window's: it takes the keys, and the page in it the focus.
    if (views.windowHost && views.windowHost->IsHosting())
        SetFocus(views.windowHost->GetWindow());
    if (views.helpHost)
        views.helpHost->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kProgram);
    // Logged on each call that shows, even if the help was visible already.
    LogTouchEvent("TWSHelpLaunched", IsDocumentOpen() ? "DocumentPresent" : "NoDocument");
}

TouchHelpHTMLHostWin* TyTouchFrontisController::GetHelpHost()
{
    return Views().helpHost.get();
}

bool TyTouchFrontisController::IsTouchHelpShown()
{
    const TouchViews& views = Views();
    return views.helpContainer && views.helpContainer->IsVisible();
}

// Passing false withdraws the wish but does not stop a load that has begun.
void TyTouchFrontisController::SetTouchHelpPending(bool pending)
{
    Views().helpPending = pending;
    // The page that the help waits for loads now, if it has waited for someone to want it.
    if (pending && Views().helpHost)
        Views().helpHost->LoadDeferredPage();
}

void TyTouchFrontisController::SetShowHelpWhenLoaded(bool show)
{
    Views().showHelpWhenLoaded = show;
    if (show && Views().helpHost)
        Views().helpHost->LoadDeferredPage();
}

// The flag is read and cleared in one step before the help shows, so a later ready event, such as
// one for the placeholder page, does not open the help again.
void TyTouchFrontisController::OnHelpPageReady()
{
    if (!std::exchange(Views().helpPending, false))
        return;
    ShowTouchHelp(true);
}

// Uses its own flag, so a wish that waits for the loaded page is not met by the earlier ready
// event.
void TyTouchFrontisController::OnHelpPageLoaded()
{
    if (!std::exchange(Views().showHelpWhenLoaded, false))
        return;
    ShowTouchHelp(true);
}

// The URL has to be set first, because SetShowHelpWhenLoaded starts the waiting load. Without a
// host only the flag remains, and CreateTouchHelpWindow picks it up.
void TyTouchFrontisController::OpenTouchHelp()
{
    LoadTouchHelpPage();
    SetShowHelpWhenLoaded(true);
}

void TyTouchFrontisController::RefreshAllViews()
{
    TouchViews& views = Views();
    Refresh(views.appBar.get());
    Refresh(views.toolBar.get());
    Refresh(views.docContainer.get());
    Refresh(views.statusBar.get());
    Refresh(views.controlBar.get());
}

// This and the other calls that pass on to the app bar do nothing while there is none, so they may
// come before Initialize or after Terminate.
void TyTouchFrontisController::RebuildDocumentList()
{
    if (TyTouchAppBarView* appBar = Views().appBar.get())
        appBar->RebuildDocumentList();
}

void TyTouchFrontisController::UpdateSaveState()
{
    if (TyTouchAppBarView* appBar = Views().appBar.get())
        appBar->UpdateFileMenuStates();
}

void TyTouchFrontisController::SyncFrontDocument()
{
    if (TyTouchAppBarView* appBar = Views().appBar.get())
        appBar->SyncFrontDocument();
}

void TyTouchFrontisController::RebuildWorkspaceSwitcher()
{
    if (TyTouchAppBarView* appBar = Views().appBar.get())
        appBar->RebuildWorkspaceSwitcher();
}

void TyTouchFrontisController::SelectActiveWorkspaceInSwitcher()
{
    if (TyTouchAppBarView* appBar = Views().appBar.get())
        appBar->SelectActiveWorkspaceInSwitcher();
}

// Item bit 1 is Undo and bit 2 is Redo: with canUndo true and canRedo false, the first is enabled
// and the second disabled. The app bar's save state is refreshed on the same beat.
void TyTouchFrontisController::UpdateUndoRedoStates(bool canUndo, bool canRedo)
{
    EnableToolBarItems(1, canUndo);
    EnableToolBarItems(2, canRedo);
    if (TyTouchAppBarView* appBar = Views().appBar.get())
        appBar->RefreshSaveState();
}

void TyTouchFrontisController::EnableToolBarItems(std::uint32_t mask, bool enabled)
{
    if (TyTouchToolBarView* toolBar = Views().toolBar.get())
        toolBar->EnableEditItems(mask, enabled);
}

// The tool is asked for its ITool interface. The temporary pointer holds it only until
// ShowActiveTool returns.
void TyTouchFrontisController::SelectToolInToolBar(IZqUnknown* tool)
{
    if (TyTouchToolBarView* toolBar = Views().toolBar.get())
        toolBar->ShowActiveTool(InterfacePtr<ITool>(tool).get());
}
