// The application object's event loop, its activation and its keyboard filter.

#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/commands/IHostWorkQueue.h"
#include "hostlib/diagnostics/MainThreadTimer.h"
#include "hostlib/diagnostics/PerformanceLogger.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ILaunchReportedFlag.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/progress/IActiveStoryEditorWindow.h"
#include "platform/display/clock/Clock.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/core/Hooks.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/IdleWork.h"
#include "platform/windows/window/Windows.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/shell/application/GlobalErrorReport.h"
#include "plugin/shell/application/MessageWait.h"
#include "plugin/shell/application/TyOstrelApp.h"
#include "plugin/shell/application/UsageEvents.h"
#include "plugin/shell/frame/api/FrameClipboard.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

/// A private message whose lParam is a host object to be run, if the dialog manager knows it.
constexpr UINT kRunHostObjectMessage = 2997;
constexpr auto kIdleAfter = 300s;

constexpr ClassID kApplicationActivated{257};
constexpr ClassID kApplicationDeactivated{258};

void DispatchHostEvent(EventType type)
{
    LmEvent event(type);
    if (const auto dispatcher = FromApplication<IEventDispatcher>())
        dispatcher->DispatchEvent(&event);
}

/// The story editor that has the user's attention, if any; its presence is expected.
HWND ActiveStoryEditor()
{
    const auto storyEditor = FromSession<IActiveStoryEditorWindow>();
    ASSERT_MSG(storyEditor, "activeStoryWindow");
    if (!storyEditor || !storyEditor->HasActiveStoryEditor())
        return nullptr;
    return static_cast<HWND>(storyEditor->GetActiveStoryEditor().control);
}

bool HasActiveStoryEditor()
{
    const auto storyEditor = FromSession<IActiveStoryEditorWindow>();
    ASSERT_MSG(storyEditor, "activeStoryWindow");
    return storyEditor && storyEditor->HasActiveStoryEditor();
}

/// While a story editor is active, only paint messages and the messages of windows inside it or around it go through;
/// the editor's own window is neither, so its messages wait too, as do the thread's, which no window has.
bool IsHeldBackByStoryEditor(const MSG& message)
{
    const HWND editor = ActiveStoryEditor();
    if (!editor || message.message == WM_PAINT)
        return false;
    return !message.hwnd || (!IsChild(editor, message.hwnd) && !IsChild(message.hwnd, editor));
}

/// Reports the usage events "IdleState" after five inactive minutes, and "ActiveState" at the first pass after them
/// in which the user is active again.
class ActivityTracker {
public:
    explicit ActivityTracker(display::Clock::time_point now)
        : lastActive_(now)
    {
    }

    void Note(bool inactive, display::Clock::time_point now)
    {
        if (!inactive) {
            lastActive_ = now;
            if (std::exchange(idle_, false))
                LogUsageEvent("ActiveStatus", "ActiveStatusIdleTime", "ActiveState");
            return;
        }
        if (!idle_ && now - lastActive_ >= kIdleAfter) {
            idle_ = true;
            LogUsageEvent("ActiveStatus", "ActiveStatusIdleTime", "IdleState");
        }
    }

    /// How long the loop may sleep before "IdleState" falls due, should the user stay inactive meanwhile.
    [[nodiscard]] DWORD MillisecondsUntilIdle(display::Clock::time_point now) const
    {
        if (idle_)
            return INFINITE;
        const auto left = std::max(lastActive_ + kIdleAfter - now, display::Clock::duration::zero());
        return static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }

private:
    display::Clock::time_point lastActive_;
    bool idle_ = false;
};

/// The host's services that the loop uses on every pass.
struct LoopServices {
    InterfacePtr<IGlobalErrorState> errors = FromSession<IGlobalErrorState>();
    InterfacePtr<IHostWorkQueue> work = FromSession<IHostWorkQueue>();
    InterfacePtr<IIdleTaskManager> idle = FromSession<IIdleTaskManager>();
    WarningAlert alert = ProgramWarningAlert();

    void ReportError() const { ReportGlobalError(errors.get(), alert); }
};

void Drain(const LoopServices& services, bool secondaryBlocked)
{
    // Without a work queue there is nothing left to do, and each drain still reports the error once.
    do
        services.ReportError();
    while (services.work && !services.work->ProcessPrimary());
    if (secondaryBlocked)
        return;
    do
        services.ReportError();
    while (services.work && !services.work->ProcessSecondary());
}

void SetIdleMode(IIdleTaskManager::Mode mode)
{
    if (const auto idle = FromSession<IIdleTaskManager>())
        idle->SetMode(mode);
}

void BroadcastActivation(IHostApplication* hostApp, ClassID change)
{
    if (const InterfacePtr<ISubject> subject{hostApp})
        subject->Change(change, IHostApplication::kIID);
}

/// The document window in front; its view follows the application's activation.
IDocumentPresentation* ActiveDocumentPresentation()
{
    const Utils<IDocumentUIUtils> documents;
    return documents ? documents->GetActiveDocumentPresentation() : nullptr;
}

void BecomeActive(IHostApplication* hostApp)
{
    SetIdleMode(IIdleTaskManager::Mode::kActive);
    // The host's clipboard reads the desktop's clipboard whenever it is asked; it keeps nothing that the activation
    // would have to refresh.
    FrameClipboard::Instance().RejoinViewerChain();
    BroadcastActivation(hostApp, kApplicationActivated);
    DispatchHostEvent(EventType::kApplicationActivated);
    // The keyboard interface has no link yet to the framework's focus service, which is what it would tell of the
    // activation; the focus stays where the framework keeps it.
    LogUsageEvent("ActiveStatus", "ActiveStatusFocusGainLoss", "FocusGained");
    // While the start screen shows, it has the user's attention rather than the document behind it.
    const Utils<IHomeScreenUtils> home;
    if (IDocumentPresentation* presentation = ActiveDocumentPresentation();
        presentation && !(home && home->IsHomeScreenShown()))
        presentation->WindowActivated();
}

void BecomeInactive(IHostApplication* hostApp)
{
    if (const Utils<FrontDocumentUtils> front; !front || !front->IsFrontDocumentFullScreen())
        SetIdleMode(IIdleTaskManager::Mode::kInactive);
    BroadcastActivation(hostApp, kApplicationDeactivated);
    DispatchHostEvent(EventType::kApplicationDeactivated);
    LogUsageEvent("ActiveStatus", "ActiveStatusFocusGainLoss", "FocusLost");
    if (IDocumentPresentation* presentation = ActiveDocumentPresentation())
        presentation->WindowDeactivated();
}

/// Once per process, at the first pass of the loop: how long the launch took.
void LogLaunchTime()
{
    static bool logged = false;
    if (std::exchange(logged, true))
        return;
    PerformanceLogger::LogToGroup("kGroup_Startup", "TotalLaunchTime",
                                  PerformanceLogger::GetElapsedTimeForKey("kLaunchStart", true));
    RealTimeMark::DisplayTime("Farlight Startup Finished");
}

/// Once per process, the first time the idle tasks leave the loop a real wait: the launch is over as the user sees
/// it, unless the start screen's own workspace is what the user sees.
void ReportStartupFinished()
{
    static bool reported = false;
    if (std::exchange(reported, true))
        return;
    const auto workspaces = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
    const ZqString workspace = workspaces ? workspaces->GetActiveWorkspaceName() : ZqString{};
    const Utils<IHomeScreenUtils> home;
    if (const auto launch = FromSession<ILaunchReportedFlag>();
        launch && !launch->IsReported() && !(home && home->IsSpecialWorkspaceName(workspace))) {
        launch->SetReported();
        RealTimeMark::DisplayTime("PerceivedLoadingTime");
        PerformanceLogger::LogToGroup("kGroup_PeceivedLaunch", "PerceivedLoadingTime",
                                      PerformanceLogger::GetElapsedTimeForKey("kPerceivedLaunchStart", true));
        PerformanceLogger::EndLogGroup("kGroup_PeceivedLaunch", "PerceivedLaunchPerformance",
                                       "PerceivedLaunchPerformance", "PerceivedLaunchPerformanceData");
    }
    // The session keeps no reference clock of earlier launches to measure this one's processor time against, so
    // the point is marked and nothing is recorded beside it.
    RealTimeMark::DisplayTime("Startup Finished");
}

bool IsKeyboardMessage(UINT message)
{
    return message >= WM_KEYDOWN && message <= WM_SYSCHAR;
}

} // namespace

int TyOstrelApp::RunMainLoop()
{
    using lumocore::appstatemanager::State;
    const LoopServices services;
    MSG message{};
    {
        lumocore::appstatemanager::SetState(State::kRunning);
        // The loop has finished by the time the default workspace is saved.
        const lumocore::appstatemanager::ScSetStateWhenDestroyed finished(State::kEventLoopFinished);

        DWORD timeout = 1;
        ActivityTracker activity(display::Clock::now());
        for (;;) {
            MainThreadTimer::UpdateMainThreadTimestamp();
            Drain(services, IsSecondaryQueueBlocked());
            LogLaunchTime();
            ASSERT_MSG(lumocore::threads::CurrentThreadIsMainThread(), "TyThreading::IsMainThreadDomain()");
            if (timeout >= 2)
                ReportStartupFinished();

            message = MSG{};
            bool gotMessage = false;
            // A failed wait is tried again at the next pass; WM_QUIT is seen by ProcessMessage.
            WaitForMessageOrHandles({}, message, nullptr, 0, 0, PM_REMOVE, timeout, gotMessage);
            // The floating-point control word that the loop restores after each wait is the x87 word of the Windows
            // runtime; here the compiler's default environment is never changed, and there is nothing to restore.
            services.ReportError();

            const bool inactive = services.idle && (services.idle->GetFlags() & IIdleTaskManager::kInBackground);
            activity.Note(inactive, display::Clock::now());

            if (!gotMessage)
                DispatchHostEvent(EventType::kNull);
            if (!ProcessMessage(message))
                break;

            services.ReportError();
            DWORD idleTasks = windows::IdleWork::Run(IsUserInputPending);
            // A task that is due but held back while the user presses a button or types waits for the next input,
            // which wakes the loop; it does not spin it.
            if (idleTasks == 0 && IsUserInputPending())
                idleTasks = INFINITE;
            // Nothing else wakes an idle loop in time to log "IdleState".
            timeout = std::min(idleTasks, activity.MillisecondsUntilIdle(display::Clock::now()));
        }
    }
    SaveDefaultWorkSpace();
    return static_cast<int>(message.wParam);
}

bool TyOstrelApp::IsSecondaryQueueBlocked() const
{
    // The host application has no such query yet: its secondary queue is never held back.
    return false;
}

void TyOstrelApp::DrainHostQueues()
{
    const LoopServices services;
    Drain(services, IsSecondaryQueueBlocked());
}

bool TyOstrelApp::ProcessMessage(const MSG& message)
{
    if (message.message == WM_QUIT)
        return false;
    // Until the host has a dialog manager to vouch for it, a host object in a message is not trusted, nor touched.
    if (message.message == kRunHostObjectMessage)
        return true;

    nalu::app::OSEvent event{message.hwnd, message.message, message.wParam, message.lParam};
    if (!PreEventProcessing(event))
        return true;
    if (IsHeldBackByStoryEditor(message))
        return true;
    TranslateMessage(&message);
    const bool buttonDown = message.message == WM_LBUTTONDOWN;
    if (buttonDown)
        CAlert::SetLastEventCausedAlert(false);
    DispatchMessageW(&message);
    // The alert's own loop took the button-up; the window that saw the button go down hears it come up.
    if (buttonDown && CAlert::LastEventCausedAlert())
        PostMessageW(message.hwnd, WM_LBUTTONUP, message.wParam & ~WPARAM(MK_LBUTTON), message.lParam);
    event = {message.hwnd, message.message, message.wParam, message.lParam};
    PostEventProcessing(event);
    return true;
}

bool TyOstrelApp::PreEventProcessing(nalu::app::OSEvent& event)
{
    if (IsKeyboardMessage(event.message) && !PreTranslateKeyboard(event))
        return false;
    return App::PreEventProcessing(event);
}

bool TyOstrelApp::DoQuitRequest()
{
    if (HasActiveStoryEditor())
        return false;
    if (hostApp_) {
        const ApplicationState state = hostApp_->GetState();
        if (state == ApplicationState::kQuitting || state == ApplicationState::kShuttingDown)
            return true;
    }
    // Utility 351 is the host's document handler here; its only operation of that form closes every document and
    // answers whether they all closed, which is no veto of the quit, so it is not asked.
    DrainHostQueues();
    return true;
}

void TyOstrelApp::DoAppActiveStateChanged(bool active)
{
    if (active)
        BecomeActive(hostApp_);
    else
        BecomeInactive(hostApp_);
    App::DoAppActiveStateChanged(active);
}

bool TyOstrelApp::PreTranslateKeyboard(const nalu::app::OSEvent& event)
{
    MSG message{event.window, event.message, event.wParam, event.lParam};
    const bool isSpace = (event.message == WM_CHAR || event.message == WM_SYSCHAR) && event.wParam == ' ';
    const bool notFiltered = isSpace || !CallMsgFilterW(&message, TARNGetMessageFilterCode());

    switch (event.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
        break;
    default:
        return notFiltered;
    }
    if (!notFiltered)
        return event.message == WM_SYSKEYDOWN;
    // While the frame's menu bar has the keyboard, keys move in the menus and go no further.
    if (event.message == WM_KEYDOWN && TARNApplicationContainerIsApplicationMenuActive(container_)) {
        TranslateMessage(&message);
        return false;
    }
    return notFiltered;
}
