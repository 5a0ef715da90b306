/*
 * Runs the application's main loop on a clock that can be moved by hand and checks what it does as
 * time passes, messages arrive and the application gains or loses activation. Timeline is an idle
 * task, so its steps happen from within RunMainLoop, and a step or a hook posts the quit that lets
 * the loop return. Other tests skip the loop and call the application's handlers directly. The
 * doubles for the front window, the start screen and the workspace read statics and globals, which
 * a test sets and must put back.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/diagnostics/PerformanceLogger.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ILaunchReportedFlag.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/core/Hooks.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/window/Windows.h"
#include "plugin/shell/application/MessageWait.h"
#include "plugin/shell/application/TyOstrelApp.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"
#include "tests/plugin/shell/application/HostDoubles.h"
#include "tests/support/StubDocumentUIUtils.h"
#include "tests/support/StubHomeScreenUtils.h"

#include <gmock/gmock.h>

#include <optional>

using namespace std::chrono_literals;
using display::Clock;
using testing::ElementsAre;

namespace {

/// Does each step of a timeline when its time has come, as an idle task of the loop.
class Timeline final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;
    using Step = std::pair<Clock::duration, std::function<void()>>;

    // The steps must be sorted by time, since RunTask only looks at the next one. The position is
    // not set back here, so one object serves one timeline.
    void Start(std::vector<Step> steps)
    {
        steps_ = std::move(steps);
        start_ = Clock::now();
        // Due at once, so that a step at 0 s runs in the loop's first idle pass.
        InstallTask(0);
    }

    uint32_t RunTask(uint32_t, const IdleInterruption&) override
    {
        // A loop and not a single test, so that steps that fell due during one long wait run
        // together and in order. The index moves on before the step is called, so a step runs only
        // once.
        while (next_ < steps_.size() && Clock::now() - start_ >= steps_[next_].first)
            steps_[next_++].second();
        // Nothing is left to do, so the task asks never to be called again and no longer limits
        // how long the loop may sleep.
        if (next_ == steps_.size())
            return kEndOfTime;
        // The answer is the wait in milliseconds, rounded up. With 0.4 ms left, rounding down
        // would give 0 and the loop would spin until the step was due; 1 lets it sleep past the
        // moment.
        const auto due = steps_[next_].first - (Clock::now() - start_);
        return static_cast<uint32_t>(std::chrono::ceil<std::chrono::milliseconds>(due).count());
    }
    const char* TaskName() const override { return "Timeline"; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    Clock::time_point start_;
};

constexpr auto kTimelineBoss = IdFromName<ClassID>("EventLoopTestTimelineBoss");
const BossClass kTimelineClass{kTimelineBoss, {Implementation<Timeline>()}};

/// Counts the references that anyone takes on it.
class Untouchable final : public IZqUnknown {
public:
    // Asking for an interface counts like taking or giving back a reference, so a count of 0 means
    // that nobody called the object in any way.
    IZqUnknown* QueryInterface(ZqIID) const override { return ++touches, nullptr; }
    void AddRef() const override { ++touches; }
    void Release() const override { ++touches; }

    mutable int touches = 0;
};

/// A document window that notes how the application's activation reached it.
class NotingPresentation final : public IDocumentPresentation {
public:
    // The window lives on a test's stack, so it hands out no interfaces and counts no references.
    IZqUnknown* QueryInterface(ZqIID) const override { return nullptr; }
    void AddRef() const override { }
    void Release() const override { }
    IDocument* GetDocument() const override { return nullptr; }
    void* GetPaletteDocument() const override { return nullptr; }
    ZqString GetTitle() const override { return {}; }
    void RefreshTitle() override { }
    void Activate() override { }
    void Close() override { }
    bool IsMarkedModified() const override { return false; }
    void SetModifiedMarker(bool) override { }
    void WindowActivated() override { heard.emplace_back("activated"); }
    void WindowDeactivated() override { heard.emplace_back("deactivated"); }

    std::vector<std::string> heard;
};

// The utils objects are created by the object model and not by a test, so the tests steer them
// through globals like this one. Each has to be set back, above all this pointer, which refers to
// a local object.
NotingPresentation* gFrontWindow = nullptr;
bool gHomeScreenShown = false;

/// Gives the front document window; nothing else is asked of it here.
class FrontWindowUtils final : public StubDocumentUIUtils {
public:
    using StubDocumentUIUtils::StubDocumentUIUtils;

    IDocumentPresentation* GetActiveDocumentPresentation() override { return gFrontWindow; }
    IDocumentPresentation* GetOSActivatedDocumentPresentation() override { return gFrontWindow; }
};

class SettableHomeScreen final : public StubHomeScreenUtils {
public:
    using StubHomeScreenUtils::StubHomeScreenUtils;
    bool IsHomeScreenShown() const override { return gHomeScreenShown; }
    bool IsSpecialWorkspaceName(const ZqString& name) const override;
};

bool gFullScreen = false;

class SettableFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    const IZqUnknown* GetFrontView() const override { return nullptr; }
    bool IsFrontDocumentFullScreen() const override { return gFullScreen; }
};

bool SettableHomeScreen::IsSpecialWorkspaceName(const ZqString& name) const
{
    // Matches ActiveWorkspace::special, so giving the palettes that name makes them count as being
    // in the start screen's workspace.
    return name.GetWideString() == u"Start";
}

const AddIn kFrontWindowUtils{kUtilsBoss,
                              {Implementation<FrontWindowUtils>(), Implementation<SettableHomeScreen>(),
                               Implementation<SettableFrontDocument>()}};

/// The workspace that the palettes are in; the start screen's is a special one.
class ActiveWorkspace final : public CZqUnknown<IPaletteWorkspace> {
public:
    using CZqUnknown::CZqUnknown;

    // Static for the same reason as the globals above: the test never holds the object that
    // answers with it.
    static inline ZqString name = ZqString::Literal("Essentials");
    static inline ZqString special = ZqString::Literal("Start");

    std::int32_t GetWorkspaceCount(std::int32_t) override { return 0; }
    ZqString GetNthWorkspaceName(std::int32_t, std::int32_t) override { return {}; }
    NameCheck CheckWorkspaceName(const ZqString&, ZqString*) override { return kNameUsable; }
    bool SaveWorkspace(const TyFile&, bool, bool) override { return false; }
    bool SaveWorkspace(const ZqString&, bool, bool, std::int32_t) override { return false; }
    bool LoadWorkspace(const TyFile&) override { return false; }
    bool LoadWorkspace(const ZqString&, std::int32_t, bool) override { return false; }
    bool DeleteWorkspace(const ZqString&, std::int32_t) override { return false; }
    void SaveActiveWorkspaceState() override { }
    bool LoadActiveWorkspace() override { return false; }
    ZqString GetActiveWorkspaceName() override { return name; }
    void SetActiveWorkspaceName(const ZqString&) override { }
    bool LoadStartupWorkspace(bool) override { return false; }
    bool IsLoadingWorkspace() const override { return false; }
    ZqString AddRunningStateSuffix(const ZqString& workspace) override { return workspace; }
    ZqString RemoveRunningStateSuffix(const ZqString& workspace) override { return workspace; }
    void LoadInitialWorkspace() override { }
    bool MigrateEssentialsRunningState() override { return false; }
    bool IsNewEssentialsWorkspaceShown() override { return false; }
};

/// Declared only where the loop runs here: the program's own panel manager is declared by the plug-in's module, which
/// some tests of this program load.
ModuleRecords gPanelsModule;
const BossClass kWorkspacesOfThePanels{kPanelMgrBoss, {Implementation<ActiveWorkspace>()}, gPanelsModule};

class EventLoopTest : public testing::Test {
protected:
    // Runs after the members are built, so the setting up of the session and the application
    // leaves nothing in the recorded lists.
    EventLoopTest() { ClearHostDoubles(); }

    // Sets the idle manager's flag directly, so that a test can make the loop inactive without the
    // events and log entries that a real change of activation brings.
    void SetInBackground(bool inBackground) { idle_->SetFlag(IIdleTaskManager::kInBackground, inBackground); }
    [[nodiscard]] std::size_t NullEvents() const
    {
        return static_cast<std::size_t>(std::ranges::count(RecordingDispatcher::types, EventType::kNull));
    }

    ExecutionContext context_;
    // A member only for its effect and its place: the module has to be registered after the
    // session exists and before a test looks for the panel manager. The comma makes the expression
    // true whatever the registration returns.
    bool registered_ = (context_.Model().RegisterModule(PluginID{91137}, gPanelsModule), true);
    display::OffscreenDisplay display_;
    InterfacePtr<IIdleTaskManager> idle_ = FromSession<IIdleTaskManager>();
    InterfacePtr<Timeline> timeline_ = CreateObject<Timeline>(kTimelineBoss);
    TyOstrelApp app_{FromApplication<IHostApplication>().get()};
};

// The idle state is logged after 300 seconds in the background, and only once however long it
// lasts; the active state follows with the first pass after the flag is cleared.
TEST_F(EventLoopTest, FiveInactiveMinutesLogTheIdleStateOnceAndTheNextActivePassTheActiveState)
{
    std::vector<std::string> before, after;
    // Copies of the log at 299.9 s and 300.5 s stand on either side of the limit, and the later
    // steps add the return to the foreground and the quit.
    timeline_->Start({
        {0s, [&] { SetInBackground(true); }},
        {299s + 900ms, [&] { before = RecordingUsageLog::values; }},
        {300s + 500ms, [&] { after = RecordingUsageLog::values; }},
        {400s, [&] { SetInBackground(false); }},
        {401s, [] { PostQuitMessage(0); }},
    });
    EXPECT_EQ(app_.RunMainLoop(), 0);

    EXPECT_TRUE(before.empty()) << "299 seconds are not yet idle";
    EXPECT_THAT(after, ElementsAre("IdleState"));
    EXPECT_THAT(RecordingUsageLog::values, ElementsAre("IdleState", "ActiveState"));
}

// After its only step the timeline never asks to be called again, so no task is left to wake the
// loop. It has to limit its own wait to the moment when the idle state is due.
TEST_F(EventLoopTest, WithNothingDueAnInactiveLoopWakesToLogTheIdleStateOnTime)
{
    timeline_->Start({{0s, [&] { SetInBackground(true); }}});
    const auto start = Clock::now();
    std::optional<Clock::duration> endlessWaitAfter;
    int waits = 0;
    const windows::IdleHook hook([&](std::optional<Clock::duration> timeout) {
        ++waits;
        // No timeout means that the loop would now sleep until a message comes. The moment is
        // noted, and the quit stands for that message.
        if (!timeout) {
            endlessWaitAfter = Clock::now() - start;
            PostQuitMessage(0);
        } else if (Clock::now() - start > 600s) {
            // Keeps the test from running for ever if the loop went on asking for limited waits;
            // the check for an endless wait then fails.
            PostQuitMessage(0);
        } else {
            Clock::Advance(*timeout);
        }
        return windows::IdleHook::Answer::LookAgain;
    });
    EXPECT_EQ(app_.RunMainLoop(), 0);

    EXPECT_THAT(RecordingUsageLog::values, ElementsAre("IdleState"));
    ASSERT_TRUE(endlessWaitAfter);
    EXPECT_GE(*endlessWaitAfter, 300s) << "the loop sleeps for good only once the idle state is logged";
    EXPECT_LT(*endlessWaitAfter, 301s);
    // A loop that woke every second to look at the time would log the state just as punctually,
    // but with some 300 waits.
    EXPECT_LE(waits, 4);
}

TEST_F(EventLoopTest, AnIdleLoopBlocksInItsWait)
{
    // The code 3 is not the usual 0, so that the answer of RunMainLoop can be told from a default.
    timeline_->Start({{60s, [] { PostQuitMessage(3); }}});
    EXPECT_EQ(app_.RunMainLoop(), 3) << "the loop answers the quit's code";
    // With nothing to do, a pass waits until the next task is due, however far off.
    EXPECT_LE(NullEvents(), 4u);
    EXPECT_EQ(lumocore::appstatemanager::GetState(), lumocore::appstatemanager::State::kEventLoopFinished);
}

TEST_F(EventLoopTest, ATaskHeldBackByAPressedButtonWaitsForTheNextInputRatherThanSpinning)
{
    // The left button is down, as during a drag: a task that is due does not run until it is let go.
    PostThreadMessageW(GetCurrentThreadId(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    MSG press;
    ASSERT_TRUE(PeekMessageW(&press, nullptr, 0, 0, PM_REMOVE));
    ASSERT_LT(GetKeyState(VK_LBUTTON), 0);
    timeline_->Start({{0s, [] { PostQuitMessage(0); }}});
    int releases = 0;
    // Tells waiting from spinning. Short waits only move the clock; the first longer one posts the
    // button's release, after which the held-back task can run and quit.
    const windows::IdleHook hook([&](std::optional<Clock::duration> timeout) {
        // The first pass waits its one millisecond; a loop that waits for input then lets the user let go.
        if (timeout && *timeout <= 1ms) {
            Clock::Advance(*timeout);
        } else if (releases++ == 0) {
            PostThreadMessageW(GetCurrentThreadId(), WM_LBUTTONUP, 0, 0);
        }
        return windows::IdleHook::Answer::LookAgain;
    });
    EXPECT_EQ(app_.RunMainLoop(), 0) << "the loop spun while the button was down";
    // One longer wait was enough: the release woke the loop, the task ran, and no second wait was
    // needed.
    EXPECT_EQ(releases, 1);
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
    EXPECT_LE(NullEvents(), 4u);
}

TEST_F(EventLoopTest, AHostObjectInAPrivateMessageIsDroppedUntouched)
{
    // The message carries this object's address in its lParam, so a loop that treated the message
    // as its own would have to call the object and raise the count.
    Untouchable object;
    timeline_->Start({
        {0s, [&] { PostThreadMessageW(GetCurrentThreadId(), 2997, 0, reinterpret_cast<LPARAM>(&object)); }},
        {1s, [] { PostQuitMessage(0); }},
    });
    app_.RunMainLoop();
    EXPECT_EQ(object.touches, 0);
}

// While an editor is active, ProcessMessage still answers true for a message it holds back, so
// only the window procedure's list tells whether the message was delivered.
TEST_F(EventLoopTest, AnActiveStoryEditorHoldsBackOtherWindowsMessagesAndTheQuit)
{
    // Static because a window procedure can't capture anything, and cleared because a static keeps
    // its content when the test is repeated.
    static std::vector<HWND> reached;
    reached.clear();
    WNDCLASSW windowClass;
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER || message == WM_PAINT)
            reached.push_back(window);
        return DefWindowProcW(window, message, wParam, lParam);
    };
    windowClass.lpszClassName = u"EventLoopTestWindow";
    RegisterClassW(&windowClass);
    const auto make = [](HWND parent, DWORD style) {
        return CreateWindowExW(0, u"EventLoopTestWindow", u"", style, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr);
    };
    // Builds a chain of around, editor and inside, each the parent of the next, with a fourth
    // window apart from it. Together they cover the cases of outside, above, below and the editor
    // itself.
    const HWND around = make(HWND_MESSAGE, 0);
    const HWND editor = make(around, WS_CHILD);
    const HWND inside = make(editor, WS_CHILD);
    const HWND other = make(HWND_MESSAGE, 0);

    SettableStoryEditor::active = {PaletteRefType::kTabGroup, editor};
    EXPECT_FALSE(app_.DoQuitRequest());
    // The editor's own window is neither inside nor around itself: its messages wait with the others'.
    for (const HWND window : {other, editor, inside, around}) {
        const MSG message{window, WM_USER, 0, 0};
        EXPECT_TRUE(app_.ProcessMessage(message));
    }
    // Painting goes on everywhere; a message of the thread, which no window has, waits too.
    static int timerCalls = 0;
    timerCalls = 0;
    const TIMERPROC timer = [](HWND, UINT, UINT_PTR, DWORD) { ++timerCalls; };
    // A WM_TIMER message with a function in its lParam makes DispatchMessage call that function,
    // so the counter shows whether the message was dispatched although no window belongs to it.
    const MSG threadTimer{nullptr, WM_TIMER, 1, reinterpret_cast<LPARAM>(timer)};
    EXPECT_TRUE(app_.ProcessMessage(MSG{other, WM_PAINT, 0, 0}));
    EXPECT_TRUE(app_.ProcessMessage(threadTimer));
    EXPECT_EQ(timerCalls, 0);
    SettableStoryEditor::active = {};
    EXPECT_TRUE(app_.ProcessMessage(MSG{other, WM_USER, 0, 0}));
    EXPECT_TRUE(app_.ProcessMessage(threadTimer));
    EXPECT_EQ(timerCalls, 1);
    EXPECT_TRUE(app_.DoQuitRequest());
    // The loop over four windows delivers two messages, to inside and around. The third entry is
    // the painting of the other window, and the last is its WM_USER after the editor was cleared.
    EXPECT_THAT(reached, ElementsAre(inside, around, other, other));

    // Children go before their parents, because destroying a parent takes its children along and
    // would leave their handles invalid for the calls that follow.
    DestroyWindow(inside);
    DestroyWindow(editor);
    DestroyWindow(around);
    DestroyWindow(other);
    UnregisterClassW(u"EventLoopTestWindow", nullptr);
}

// An alert raised by a press can swallow the release that the window waits for. The application
// therefore sends a release of its own after such a press, and none after an ordinary one.
TEST_F(EventLoopTest, AButtonDownThatRaisesAnAlertIsFollowedByAButtonUpToTheSameWindow)
{
    static std::vector<std::pair<UINT, WPARAM>> heard;
    static bool alertOnPress = false;
    heard.clear();
    WNDCLASSW windowClass;
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
            heard.emplace_back(message, wParam);
            if (message == WM_LBUTTONDOWN && alertOnPress)
                CAlert::WarningAlert(ZqString::Literal("Pressed"));
        }
        return DefWindowProcW(window, message, wParam, lParam);
    };
    windowClass.lpszClassName = u"EventLoopTestButtonWindow";
    RegisterClassW(&windowClass);
    const HWND window =
        CreateWindowExW(0, u"EventLoopTestButtonWindow", u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // Answers 1 at once in place of a dialog, which would block the test. The earlier presenter is
    // kept to be put back at the end.
    const auto presenter = CAlert::SetPresenter([](const ZqString&) { return 1; });
    const auto press = [&] {
        // The position is packed into the lParam: the low word 0x0010 is 16 across, the high word
        // 0x0014 is 20 down.
        EXPECT_TRUE(app_.ProcessMessage(MSG{window, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 0x00140010}));
        MSG queued{};
        // The release comes through the queue and not during the call above, so the window's
        // messages have to be taken out and processed before the list is complete.
        while (PeekMessageW(&queued, window, 0, 0, PM_REMOVE))
            EXPECT_TRUE(app_.ProcessMessage(queued));
    };

    press();
    alertOnPress = true;
    press();
    alertOnPress = false;
    // The first press leaves one entry and the second leaves two. The release carries only
    // MK_SHIFT, because the left button no longer counts as down by then.
    EXPECT_THAT(heard, ElementsAre(std::pair{UINT(WM_LBUTTONDOWN), MK_LBUTTON | MK_SHIFT},
                                   std::pair{UINT(WM_LBUTTONDOWN), MK_LBUTTON | MK_SHIFT},
                                   std::pair{UINT(WM_LBUTTONUP), WPARAM(MK_SHIFT)}));

    CAlert::SetPresenter(presenter);
    DestroyWindow(window);
    UnregisterClassW(u"EventLoopTestButtonWindow", nullptr);
}

TEST_F(EventLoopTest, KeysGoToThePaletteLibrarysFilterAndToTheMenuBarWhileItHasTheKeyboard)
{
    nalu::app::AppInitArgs args;
    ASSERT_TRUE(app_.Initialize(args, u"", false));
    ASSERT_TRUE(app_.CreateMainFrame());
    const HWND frame = app_.GetContainer();
    // True means that the event goes on to the framework, false that it has been taken before
    // that.
    const auto goesOn = [&](UINT message, WPARAM key) {
        nalu::app::OSEvent event{frame, message, key, 0};
        return app_.PreEventProcessing(event);
    };

    EXPECT_TRUE(goesOn(WM_KEYDOWN, 'A'));
    // Windows sends this message when a menu bar takes the keyboard; sending it by hand puts the
    // frame in that state without a real menu. From then until WM_EXITMENULOOP a key going down is
    // held back, but its release is not.
    SendMessageW(frame, WM_ENTERMENULOOP, FALSE, 0);
    EXPECT_FALSE(goesOn(WM_KEYDOWN, 'A')) << "the menu bar takes it";
    EXPECT_TRUE(goesOn(WM_KEYUP, 'A'));
    SendMessageW(frame, WM_EXITMENULOOP, FALSE, 0);

    // A filter of the library's code takes every key but a typed space.
    static int filtered = 0;
    filtered = 0;
    // The hook answers 1, meaning taken, only for the palette library's own filter code, so other
    // users of the message filter pass through it untouched.
    const HHOOK hook = SetWindowsHookExW(
        WH_MSGFILTER,
        [](int code, WPARAM, LPARAM) -> LRESULT { return code == TARNGetMessageFilterCode() ? (++filtered, 1) : 0; },
        nullptr, GetCurrentThreadId());
    EXPECT_FALSE(goesOn(WM_KEYDOWN, 'A'));
    EXPECT_TRUE(goesOn(WM_SYSKEYDOWN, 'A')) << "the system's keys still reach the framework";
    EXPECT_FALSE(goesOn(WM_SYSKEYUP, 'A')) << "but only as they go down";
    EXPECT_FALSE(goesOn(WM_CHAR, 'a'));
    EXPECT_FALSE(goesOn(WM_KEYUP, 'A'));
    EXPECT_TRUE(goesOn(WM_CHAR, ' '));
    // Six events were sent and the filter saw five, since the typed space is not offered to it.
    // The system key that went on to the framework was offered too, but its answer didn't stop it.
    EXPECT_EQ(filtered, 5);
    UnhookWindowsHookEx(hook);

    app_.CloseMainFrame();
    EXPECT_FALSE(IsWindow(frame));
}

// Deactivation reaches the window whether or not the start screen shows; only the activation is
// kept from it while it does.
TEST_F(EventLoopTest, ActivationReachesTheFrontDocumentWindowUnlessTheStartScreenShows)
{
    NotingPresentation window;
    gFrontWindow = &window;
    // The first round gives "deactivated" and "activated", the second only "deactivated", which
    // makes the three entries expected below.
    for (const bool homeScreen : {false, true}) {
        gHomeScreenShown = homeScreen;
        app_.DoAppActiveStateChanged(false);
        app_.DoAppActiveStateChanged(true);
    }
    // The window is a local object, so the global must not outlast it; the calls that follow also
    // need it to be null.
    gFrontWindow = nullptr;
    gHomeScreenShown = false;
    EXPECT_THAT(window.heard, ElementsAre("deactivated", "activated", "deactivated"));
    // With no document window, activation goes on all the same.
    app_.DoAppActiveStateChanged(false);
    app_.DoAppActiveStateChanged(true);
    EXPECT_TRUE(app_.IsActive());
}

TEST_F(EventLoopTest, ActivationMovesTheApplicationToTheForegroundAndBack)
{
    // One change of activation has three effects checked here: the idle manager's background flag,
    // an entry in the usage log and an event to the dispatcher.
    app_.DoAppActiveStateChanged(false);
    EXPECT_TRUE(idle_->GetFlags() & IIdleTaskManager::kInBackground);
    EXPECT_FALSE(app_.IsActive());
    app_.DoAppActiveStateChanged(true);
    EXPECT_FALSE(idle_->GetFlags() & IIdleTaskManager::kInBackground);
    EXPECT_TRUE(app_.IsActive());

    EXPECT_THAT(RecordingUsageLog::values, ElementsAre("FocusLost", "FocusGained"));
    EXPECT_THAT(RecordingDispatcher::types,
                ElementsAre(EventType::kApplicationDeactivated, EventType::kApplicationActivated));

    // A document shown full screen keeps the application in the foreground for its idle tasks.
    gFullScreen = true;
    // With a full-screen document the application does become inactive and logs the lost focus;
    // only the background flag stays clear.
    app_.DoAppActiveStateChanged(false);
    gFullScreen = false;
    EXPECT_FALSE(idle_->GetFlags() & IIdleTaskManager::kInBackground);
    EXPECT_FALSE(app_.IsActive());
    EXPECT_THAT(RecordingUsageLog::values, ElementsAre("FocusLost", "FocusGained", "FocusLost"));
}

TEST_F(EventLoopTest, TheLaunchTimeIsLoggedOnceAProcess)
{
    PerformanceLogger::SetStartTimeForKey("kLaunchStart");
    for (int run = 0; run < 2; ++run) {
        // With the quit already in the queue, RunMainLoop has an end in sight as soon as it
        // starts. Two short runs are enough to show that the second logs nothing more.
        PostQuitMessage(0);
        EXPECT_EQ(app_.RunMainLoop(), 0);
    }
    const auto logged = PerformanceLogger::LoggedEntries();
    EXPECT_EQ(std::ranges::count_if(logged,
                                    [](const PerformanceLogger::Entry& entry) {
                                        return entry.group == "kGroup_Startup" && entry.key == "TotalLaunchTime";
                                    }),
              1);
    EXPECT_EQ(std::ranges::count(RealTimeMark::MarkedPoints(), "Farlight Startup Finished"), 1);
}

/// Runs the loop until the idle tasks have had `passes` passes, and notes at each whether the start-up was over.
std::vector<bool> StartupOverAtEachPass(TyOstrelApp& app, Timeline& timeline)
{
    std::vector<bool> over;
    // Looks for the mark that the loop sets when the start-up is over, so each pass adds false
    // before the mark and true after it.
    const auto note = [&over] {
        over.push_back(std::ranges::count(RealTimeMark::MarkedPoints(), "Startup Finished") > 0);
    };
    // The first pass leaves the loop a wait of 1 ms; the next ones wait for the steps to come due.
    timeline.Start({{0ms, note}, {40ms, note}, {80ms, [] { PostQuitMessage(0); }}});
    EXPECT_EQ(app.RunMainLoop(), 0);
    return over;
}

// The launch counts as over once the loop first has to wait in earnest. The pass at 0 ms comes
// before that and the one at 40 ms after it, hence false and then true.
TEST_F(EventLoopTest, TheLaunchIsOverAsTheUserSeesItAtTheFirstRealWaitAndIsReportedOnce)
{
    // The loading time is measured from this key, so it has to be set before the loop runs.
    PerformanceLogger::SetStartTimeForKey("kPerceivedLaunchStart");
    EXPECT_THAT(StartupOverAtEachPass(app_, *timeline_), ElementsAre(false, true));
    EXPECT_EQ(std::ranges::count(RealTimeMark::MarkedPoints(), "PerceivedLoadingTime"), 1);
    EXPECT_TRUE(FromSession<ILaunchReportedFlag>()->IsReported());
    const auto reports = PerformanceLogger::EndedGroups();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].group, "kGroup_PeceivedLaunch");
    EXPECT_EQ(reports[0].event, "PerceivedLaunchPerformance");
    EXPECT_EQ(reports[0].subCategory, "PerceivedLaunchPerformance");
    EXPECT_EQ(reports[0].dataName, "PerceivedLaunchPerformanceData");
    ASSERT_EQ(reports[0].entries.size(), 1u);
    EXPECT_EQ(reports[0].entries[0].key, "PerceivedLoadingTime");
    EXPECT_GE(reports[0].entries[0].milliseconds, 1) << "measured from the launch to the first real wait";

    // A second run in the same process must not mark or report the launch again, so the counts
    // below stay at 1.
    PostQuitMessage(0);
    EXPECT_EQ(app_.RunMainLoop(), 0);
    EXPECT_EQ(std::ranges::count(RealTimeMark::MarkedPoints(), "Startup Finished"), 1) << "once a process";
    EXPECT_EQ(PerformanceLogger::EndedGroups().size(), 1u);
}

// The start-up ends at the same pass as with an ordinary workspace, but nothing about the launch
// as the user sees it is marked, flagged or reported.
TEST_F(EventLoopTest, TheStartScreensWorkspaceEndsTheStartupWithoutReportingTheLaunchAsSeen)
{
    ActiveWorkspace::name = ActiveWorkspace::special;
    EXPECT_THAT(StartupOverAtEachPass(app_, *timeline_), ElementsAre(false, true));
    EXPECT_EQ(std::ranges::count(RealTimeMark::MarkedPoints(), "PerceivedLoadingTime"), 0);
    EXPECT_FALSE(FromSession<ILaunchReportedFlag>()->IsReported());
    EXPECT_TRUE(PerformanceLogger::EndedGroups().empty());
    // The name is static and would otherwise leave the start screen's workspace active for the
    // tests that follow.
    ActiveWorkspace::name = ZqString::Literal("Essentials");
}

/// Leaves an error in the host's global error state, numbered by its data, as a scheduled command that failed does.
class FailingCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override
    {
        // The command itself returns nothing, so the global error state is the only trace of the
        // failure. The number in the text tells which command left it.
        ErrorUtils::ZqSetGlobalErrorCode(kFailure,
                                         ZqString::Literal("Failure " + std::to_string(GetData<IIntegerValue>(this))));
    }
};

constexpr auto kFailingCmdBoss = IdFromName<ClassID>("EventLoopTestFailingCmdBoss");
const BossClass kFailingCmd{kFailingCmdBoss, {Implementation<FailingCmd>(), kIntegerValueImpl}};

/// What the application was told on its own protocol.
class ApplicationListener final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        // The observer could be attached for other protocols as well; only what the application
        // announces on its own goes into the list.
        if (protocol == IHostApplication::kIID)
            heard.push_back(ToNumber(change));
    }
    // Static because the tests create the observer through the object model and hold it only as an
    // IObserver.
    static inline std::vector<std::uint32_t> heard;
};

const BossClass kApplicationListener{IdFromName<ClassID>("EventLoopTestApplicationListenerBoss"),
                                     {Implementation<ApplicationListener>(IObserver::kIID)}};

// Two failing commands have to give two alerts, in order. A single look at the error state after
// the whole queue had run could show one at most.
TEST_F(EventLoopTest, EachErrorThatTheQueuedWorkLeavesIsShownBeforeTheNextWorkRuns)
{
    std::vector<std::string> told;
    const auto presenter = CAlert::SetPresenter([&told](const ZqString& message) {
        told.push_back(message.Translated().GetUTF8String());
        return 1;
    });
    for (const std::int32_t number : {1, 2}) {
        const auto command = CreateObject<ICommand>(kFailingCmdBoss);
        // Gives each command its own number, so the texts below prove both which error was shown
        // and when.
        InterfacePtr<IIntegerValue>(command.get())->Set(number);
        ASSERT_EQ(CmdUtils::ScheduleCommand(command.get()), kSuccess);
    }
    app_.DrainHostQueues();
    // The presenter refers to the local list, so it has to be replaced before the test returns.
    CAlert::SetPresenter(presenter);
    EXPECT_THAT(told, ElementsAre(testing::HasSubstr("Failure 1"), testing::HasSubstr("Failure 2")));
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
}

TEST_F(EventLoopTest, APassWithoutAMessageSendsTheNullEvent)
{
    // The quit is 30 ms away and nothing is posted before it, so the loop is bound to make a pass
    // that finds no message.
    timeline_->Start({{30ms, [] { PostQuitMessage(0); }}});
    EXPECT_EQ(app_.RunMainLoop(), 0);
    EXPECT_GE(NullEvents(), 1u);
}

TEST_F(EventLoopTest, TheApplicationAnnouncesItsActivationAndAQuitItIsAlreadyMakingGoesAhead)
{
    const auto application = FromApplication<IHostApplication>();
    const auto listener = CreateObject<IObserver>(kApplicationListener.bossClass);
    const InterfacePtr<ISubject> subject(application.get());
    ASSERT_TRUE(subject && listener);
    subject->AttachObserver(listener.get(), IHostApplication::kIID);
    ApplicationListener::heard.clear();
    app_.DoAppActiveStateChanged(true);
    app_.DoAppActiveStateChanged(false);
    // Detached before the checks, so the quits below can't add to the list.
    subject->DetachObserver(listener.get(), IHostApplication::kIID);
    // 257 announces the activation and 258 the deactivation, in the order of the two calls.
    EXPECT_THAT(ApplicationListener::heard, ElementsAre(257u, 258u));

    // While a story editor is active only a quit already under way goes ahead.
    SettableStoryEditor::active = {PaletteRefType::kTabGroup, reinterpret_cast<void*>(1)};
    EXPECT_FALSE(app_.DoQuitRequest());
    SettableStoryEditor::active = {};
    for (const auto state : {ApplicationState::kQuitting, ApplicationState::kShuttingDown}) {
        application->SetState(state);
        // Shows whether DoQuitRequest runs the queued work. If it did, the error state would
        // already hold the failure; as it doesn't, the failure appears only when the commands are
        // processed by hand.
        const auto command = CreateObject<ICommand>(kFailingCmdBoss);
        ASSERT_EQ(CmdUtils::ScheduleCommand(command.get()), kSuccess);
        EXPECT_TRUE(app_.DoQuitRequest());
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess) << "the queued work waits";
        EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kFailure) << "it was still queued, and runs now";
        // Clears the failure that was just caused, or the second state would start with an error
        // and fail its first check.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    }
    // The application object belongs to the session, so it is left in the state in which the test
    // found it.
    application->SetState(ApplicationState::kRunning);
}

TEST_F(EventLoopTest, AQuitFoundAfterTheWaitEndsThePassAtOnce)
{
    MSG message{};
    bool gotMessage = false;
    // In the queue before the wait begins, so the call must come back with it and not wait for the
    // 1000 ms. The quit's code arrives in the message's wParam.
    PostQuitMessage(5);
    EXPECT_EQ(WaitForMessageOrHandles({}, message, nullptr, 0, 0, PM_REMOVE, 1000, gotMessage), WaitOutcome::kQuit);
    EXPECT_TRUE(gotMessage);
    EXPECT_EQ(message.wParam, 5u);

    const auto start = Clock::now();
    // The quit was taken by the call above, so the queue is empty now and the same question ends
    // with kContinue.
    EXPECT_EQ(WaitForMessageOrHandles({}, message, nullptr, 0, 0, PM_REMOVE, 0, gotMessage), WaitOutcome::kContinue);
    EXPECT_FALSE(gotMessage);
    EXPECT_EQ(Clock::now(), start) << "a timeout of 0 only looks";

    EXPECT_EQ(WaitForMessageOrHandles({}, message, nullptr, 0, 0, PM_REMOVE, 250, gotMessage), WaitOutcome::kContinue);
    EXPECT_FALSE(gotMessage);
    // The wait lasts its full 250 ms on the test's clock, and exactly that, because nothing
    // arrives to cut it short.
    EXPECT_EQ(Clock::now() - start, 250ms);
}

TEST_F(EventLoopTest, ModifierKeysAloneAreNoInputThatTheUserWaitsFor)
{
    struct Case {
        UINT message;
        WPARAM key;
        bool pending;
    };
    // Only a press counts: of a key other than Shift or Alt, or of a mouse button, in the client
    // area or on the window's frame. Releasing a key or moving the mouse doesn't.
    for (const Case& c : {Case{WM_KEYDOWN, VK_SHIFT, false}, Case{WM_KEYDOWN, VK_MENU, false},
                          Case{WM_KEYUP, 'A', false}, Case{WM_KEYDOWN, 'A', true}, Case{WM_RBUTTONDOWN, 0, true},
                          Case{WM_NCLBUTTONDOWN, 0, true}, Case{WM_MOUSEMOVE, 0, false}}) {
        PostThreadMessageW(GetCurrentThreadId(), c.message, c.key, 0);
        EXPECT_EQ(IsUserInputPending(), c.pending) << std::hex << c.message << " " << c.key;
        EXPECT_EQ(IsUserInputPending(), c.pending) << "nothing is taken from the queue";
        MSG drained;
        // IsUserInputPending leaves the message where it is, so it has to be taken out here or it
        // would answer for the next case too.
        while (PeekMessageW(&drained, nullptr, 0, 0, PM_REMOVE)) { }
    }
}

} // namespace
