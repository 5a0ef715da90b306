/*
 * Runs real tasks through a task monitor and checks what the background task service makes of
 * them: its list, alerts, spinner, panel rows and alerts dialog. A worker thread does the work,
 * while the calls meant for the main thread wait in a queue of the fixture. The service hears of a
 * start, an alert or an end when Drain runs that queue, so each test decides when the list
 * changes. Two listeners on the workspace's subject record the changes that the service announces.
 * Where a test holds a task on latches, the order is to release it, wait for it and then drain.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IExportHelpFlag.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "hostlib/widgets/trees/ITreeViewWidgetMgr.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/feedback/tasks/BGAlertsDialog.h"
#include "plugin/feedback/tasks/BGTaskMonitorThread.h"
#include "plugin/feedback/tasks/BGTasksPanel.h"
#include "plugin/feedback/tasks/BackgroundTaskService.h"
#include "plugin/feedback/tasks/SpinIconFrames.h"
#include "plugin/feedback/tasks/api/BackgroundTaskIds.h"
#include "plugin/feedback/tasks/api/IBGTaskAlertsDlgMgr.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/PumpMessages.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// The row test sets this entry to false before it fills a row and finds it true afterwards.
constexpr TessarySessionDataStoreKeyType kTaskEndedShownKey{128};

/// Counts the changes of one protocol on a subject.
class Listener final : public CObserver {
public:
    using CObserver::CObserver;
    // Keeps the message's number and the order of arrival. The protocol is dropped because the
    // fixture attaches each listener for a single one.
    void Update(ClassID change, ISubject*, ZqIID, void*) override { changes.push_back(ToNumber(change)); }
    std::vector<uint32_t> changes;
};
constexpr auto kListenerClass = IdFromName<ClassID>("BackgroundTasksTestListener");
// Makes the listener creatable by class ID, which the fixture's CreateObject calls rely on.
const BossClass kListenerBoss{kListenerClass, {Implementation<Listener>()}};

/// The program's loop, as far as a modeless dialog needs it: a window that closes inside its own message goes later.
class PostedCalls final : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    // The second argument is ignored: calls wait for RunAll and then run in the order they were
    // posted.
    void Post(std::function<void()> call, unsigned) override { calls.push_back(std::move(call)); }
    void RunAll()
    {
        // The list moves into a local first, so a call that posts another appends to the emptied
        // member and not to the vector being walked. Such a new call waits for the next RunAll.
        for (auto waiting = std::move(calls); auto& call : waiting)
            call();
    }
    std::vector<std::function<void()>> calls;
};

/// The service object, fed by a task monitor of its own whose main thread is the test's.
class BackgroundTasksTest : public testing::Test {
protected:
    // One worker, so a second task stays queued for as long as the first runs. The callback can be
    // called from that worker as well as from the test, hence the lock around the queue.
    BackgroundTasksTest()
        : monitor(1, [this](std::function<void()> call) {
            const std::lock_guard lock(mutex);
            posted.push_back(std::move(call));
        })
    {
        // With this on, a raised alert would open the dialog by itself. The tests that want the
        // dialog call ShowAlerts or turn the setting on again.
        SetShowAlertsAutomatically(false);
        monitor.RegisterTaskEventObserver(observer.get());
        if (const auto subject = FromWorkspace<ISubject>()) {
            // List changes and refreshes go to separate listeners, so that a test can check the
            // exact sequence of one without the other mixed in.
            subject->AttachObserver(listChanges.get(), kBackgroundTaskListProtocol);
            subject->AttachObserver(refreshes.get(), kBackgroundTaskRefreshProtocol);
        }
    }
    ~BackgroundTasksTest() override
    {
        // The order matters: calls posted up to the shutdown are still drained while the observer
        // is registered, and the observer and listeners are withdrawn before the members that hold
        // them are released.
        monitor.Shutdown();
        Drain();
        monitor.UnregisterTaskEventObserver(observer.get());
        if (const auto subject = FromWorkspace<ISubject>()) {
            subject->DetachObserver(listChanges.get(), kBackgroundTaskListProtocol);
            subject->DetachObserver(refreshes.get(), kBackgroundTaskRefreshProtocol);
        }
    }

    // Delivers what the monitor has posted, on the test's thread. It goes round until the queue is
    // found empty, so calls posted by the calls it runs are delivered in the same drain.
    void Drain()
    {
        for (;;) {
            std::vector<std::function<void()>> calls;
            {
                // The lock covers the swap alone. A call that posted another while the lock was
                // held would block on the same mutex, which is not recursive.
                const std::lock_guard lock(mutex);
                calls.swap(posted);
            }
            if (calls.empty())
                return;
            for (auto& call : calls)
                call();
        }
    }

    /// A task that raises the alerts of these kinds and then answers `result`, run to its end.
    /// An alert's text is "alert N" unless `texts` gives it.
    TaskInfo Run(std::vector<int32_t> alerts, ErrorCode result = kSuccess, bool userInitiated = true,
                 std::vector<std::string> texts = {})
    {
        AsyncWorkPacketJobSpec spec{.name = ZqString::Literal("Export"), .userInitiated = userInitiated};
        // The work copies its inputs because it runs on the worker, and it could outlast this call
        // if the wait below gave up after ten seconds.
        spec.work = [alerts, result, texts](TaskProgress& progress) {
            // Numbering starts at 0 and counts across kinds: a warning and then a failure without
            // texts become "alert 0" and "alert 1". If `texts` is shorter than `alerts`, the
            // remaining alerts get numbered texts.
            for (std::size_t i = 0; i < alerts.size(); ++i)
                progress.RaiseAlert(
                    {alerts[i], ZqString::Literal(i < texts.size() ? texts[i] : "alert " + std::to_string(i))});
            return result;
        };
        const TaskInfo task = monitor.StartTask(std::move(spec));
        // The wait comes before the drain, so that the start, the alerts and the end are all
        // delivered by the time Run returns. It is an EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(monitor.WaitForTask(task, 10s));
        Drain();
        return task;
    }

    /// A task that runs until the test lets it end.
    TaskInfo Hold(std::latch& release)
    {
        AsyncWorkPacketJobSpec spec{.name = ZqString::Literal("Held")};
        // The latch is held by reference. The caller has to count it down and wait for the task
        // before the latch goes out of scope.
        spec.work = [&release](TaskProgress&) {
            release.wait();
            return kSuccess;
        };
        const TaskInfo task = monitor.StartTask(std::move(spec));
        // Delivers the notice of the new task, so the store lists it when Hold returns although
        // its work is still blocked.
        Drain();
        return task;
    }

    [[nodiscard]] bool SpinnerInstalled() const
    {
        // Looks for the very object that the service offers as its idle task, so other idle tasks
        // of the session do not count.
        const auto idle = FromSession<IIdleTaskManager>();
        return idle && idle->HasTask(thread);
    }
    // The flag lives on the service object under an interface ID of its own. The monitor thread
    // also goes by it when it picks its frames.
    [[nodiscard]] bool Unseen() const { return GetData<IBooleanValue>(service.get(), kUnseenAlertsIID); }

    // Declared first, so it exists before the objects below are created and is destroyed after
    // they are released.
    ExecutionContext context;
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    // The observer, the store and the idle task are interfaces of this one object, which is why a
    // task reported to the observer turns up in the store.
    InterfacePtr<IZqUnknown> service = CreateObject<IZqUnknown>(kBackgroundTaskServiceBoss);
    InterfacePtr<ITaskEventsObserver> observer{service};
    InterfacePtr<IBackgroundTaskAlertData> store{service};
    InterfacePtr<IIdleTask> monitorTask{service};
    // The concrete class behind monitorTask, needed to read the spin icon. The pointer owns
    // nothing and is good for as long as the service is held.
    BGTaskMonitorThread* thread = dynamic_cast<BGTaskMonitorThread*>(monitorTask.get());
    InterfacePtr<Listener> listChanges = CreateObject<Listener>(kListenerClass);
    InterfacePtr<Listener> refreshes = CreateObject<Listener>(kListenerClass);
    // Declared last and so destroyed first: its callback uses the mutex and the queue above, which
    // have to outlive it.
    TaskMonitor monitor;
};

TEST_F(BackgroundTasksTest, ATaskWithoutAlertsComesAndGoesWithTheSpinner)
{
    std::latch release(1);
    const TaskInfo task = Hold(release);
    EXPECT_EQ(store->GetTaskCount(), 1);
    EXPECT_TRUE(SpinnerInstalled());

    release.count_down();
    // The end of the work alone does not change the list; the task leaves it when Drain delivers
    // the notice.
    ASSERT_TRUE(monitor.WaitForTask(task, 10s));
    Drain();

    EXPECT_EQ(store->GetTaskCount(), 0);
    EXPECT_FALSE(SpinnerInstalled());
    EXPECT_TRUE(thread->GetSpinIcon().empty());
    // One change as the task is listed and one as it leaves, in that order.
    EXPECT_EQ(listChanges->changes, (std::vector<uint32_t>{91272, 91273}));
}

TEST_F(BackgroundTasksTest, EachTaskThatEndsRefreshesAtOnceWhileOthersStayListed)
{
    // Listed until its alert is seen.
    (void)Run({AlertMessage::kWarning});
    // The first task has sent refreshes of its own. They are cleared so that the expectation below
    // sees those of the second task alone.
    refreshes->changes.clear();
    (void)Run({});
    // The second task raised no alert and left at its end, so the one still listed is the first.
    EXPECT_EQ(store->GetTaskCount(), 1);
    EXPECT_EQ(refreshes->changes, (std::vector<uint32_t>{91270})) << "without waiting for the monitor's next refresh";
}

TEST_F(BackgroundTasksTest, TasksThatTheUserDidNotStartAreNotListed)
{
    // A failure alert and a failed result would keep a task of the user's listed, so the last
    // argument alone makes the difference here.
    Run({AlertMessage::kFailure}, kFailure, false);
    EXPECT_EQ(store->GetTaskCount(), 0);
    EXPECT_FALSE(Unseen());
    EXPECT_TRUE(listChanges->changes.empty());
}

TEST_F(BackgroundTasksTest, AFinishedTaskWithAlertsStaysUntilTheyAreSeen)
{
    // Two warnings and a failure, then the task completes.
    const TaskInfo task = Run({AlertMessage::kWarning, AlertMessage::kFailure, AlertMessage::kWarning});

    ASSERT_EQ(store->GetTaskCount(), 1);
    EXPECT_TRUE(Unseen());
    EXPECT_TRUE(SpinnerInstalled()) << "the spinner turns on with the alert frames";
    // The node has to be read before the alerts are acknowledged, because that takes the finished
    // task off the list.
    const BGUITaskNode* node = store->LookUpTaskNode(task.GetTaskID());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->failureAlerts, 1);
    int32_t total = 0;
    // The work answered success, yet the task counts as failed because one of its alerts is a
    // failure. The total takes in alerts of every kind: two warnings and one failure make 3.
    EXPECT_EQ(store->CountFailedTasks(total), 1);
    EXPECT_EQ(total, 3);
    EXPECT_TRUE(store->HasFailedTasks());
    ZqString text;
    // Positions start at 0, so 1 asks for the second unseen alert. The answer is that alert's
    // index among all the task's alerts, which is the same number while none has been seen.
    EXPECT_EQ(store->GetUnseenAlert(task.GetTaskID(), 1, text), 1);
    EXPECT_EQ(text.GetUTF8String(), "alert 1");

    // Once its alerts are seen, nothing keeps the finished task listed. With the list empty, the
    // flag goes down and the spinner is uninstalled.
    store->AcknowledgeAllAlerts();

    EXPECT_EQ(store->GetTaskCount(), 0);
    EXPECT_FALSE(Unseen());
    EXPECT_FALSE(SpinnerInstalled());
    EXPECT_TRUE(store->HasFailedTasks()) << "the count of failed tasks never goes down";
}

TEST_F(BackgroundTasksTest, AcknowledgingARunningTaskKeepsItAndOnlyLaterAlertsAreUnseen)
{
    std::latch alerted(1);
    std::latch release(1);
    AsyncWorkPacketJobSpec spec{.name = ZqString::Literal("Two phases")};
    spec.work = [&](TaskProgress& progress) {
        progress.RaiseAlert({AlertMessage::kWarning, ZqString::Literal("first")});
        // Counted down after the first alert is raised and before the work blocks, so the drain
        // that follows the test's wait delivers the first alert and cannot meet the second.
        alerted.count_down();
        release.wait();
        progress.RaiseAlert({AlertMessage::kWarning, ZqString::Literal("second")});
        return kSuccess;
    };
    const TaskInfo task = monitor.StartTask(std::move(spec));
    alerted.wait();
    Drain();
    // Marks as seen what the store has heard so far. The task stays listed because it is still
    // running.
    store->AcknowledgeTaskAlerts(task.GetTaskID());
    EXPECT_EQ(store->GetTaskCount(), 1);
    EXPECT_EQ(store->GetUnseenAlertCount(task.GetTaskID()), 0);

    release.count_down();
    ASSERT_TRUE(monitor.WaitForTask(task, 10s));
    Drain();

    EXPECT_EQ(store->GetUnseenAlertCount(task.GetTaskID()), 1);
    ZqString text;
    // Shows the two numberings apart. "first" is alert 0 and seen, so the unseen alert at position
    // 0 is alert 1, and 1 is the answer.
    EXPECT_EQ(store->GetUnseenAlert(task.GetTaskID(), 0, text), 1);
    EXPECT_EQ(text.GetUTF8String(), "second");
    // The way back: alert 1 stands at position 0 among the unseen ones. There is no alert 2, which
    // gives -1.
    EXPECT_EQ(store->GetUnseenAlertPosition(task.GetTaskID(), 1), 0);
    EXPECT_EQ(store->GetUnseenAlertPosition(task.GetTaskID(), 2), -1);
}

TEST_F(BackgroundTasksTest, LooksUpOnlyWhatIsThere)
{
    const TaskInfo task = Run({AlertMessage::kWarning});
    ZqString text = ZqString::Literal("unchanged");
    // The task has one alert, so index 5 is past the end. The text passed in keeps its value,
    // which is how a caller can tell that nothing was found.
    store->GetAlertText(task.GetTaskID(), 5, text);
    EXPECT_EQ(text.GetUTF8String(), "unchanged");
    EXPECT_EQ(store->GetUnseenAlertPosition(999, 0), -1);
    EXPECT_EQ(store->GetUnseenAlertCount(999), 0);
    EXPECT_FALSE(store->AllAlertingTasksFailed()) << "its task completed";

    // Set up only here because the lookups above miss quietly, while the unknown task and the
    // negative index below are reported as assertions. Both still return with the text untouched.
    ExpectedAssertions expected{"Task list size is less than the child number to be made",
                                "Alert does not exist for the task"};
    EXPECT_EQ(store->GetUnseenAlert(999, 0, text), -1);
    store->GetAlertText(task.GetTaskID(), -1, text);
    EXPECT_EQ(text.GetUTF8String(), "unchanged");
}

TEST_F(BackgroundTasksTest, ListsAtMostAHundredTasks)
{
    // Tasks go straight into the store, one more than it takes. Nothing is drained meanwhile, so
    // the monitor's own notices cannot add to the counts.
    for (int i = 0; i < IBackgroundTaskAlertData::kMostTasks + 1; ++i)
        store->AddTask(monitor.StartTask({.name = ZqString::Literal("Queued")}));
    EXPECT_EQ(store->GetTaskCount(), IBackgroundTaskAlertData::kMostTasks);
    // One change for each task that was listed; the one refused at the end announces nothing.
    EXPECT_EQ(listChanges->changes.size(), std::size_t(IBackgroundTaskAlertData::kMostTasks));
}

TEST_F(BackgroundTasksTest, TheMonitorRunsTheFramesDownAndRefreshesEveryFourthRun)
{
    // Set first because the frame's name follows the theme: the dark one gives the names ending in
    // "_D".
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
    std::vector<std::string> frames;
    // The frame number counts down and wraps: run 1 shows 11, run 10 shows 2, run 11 shows 1 and
    // run 12 starts again at 12.
    for (int run = 1; run <= 12; ++run) {
        EXPECT_EQ(thread->RunTask(0, {}), 250u);
        frames.push_back(thread->GetSpinIcon());
    }
    EXPECT_EQ(frames[0], "S_ABBgActivityAnimSansAlert11_Lg_N_D.png");
    EXPECT_EQ(frames[9], "S_ABBgActivityAnimSansAlert2_Lg_N_D.png");
    EXPECT_EQ(frames[10], "S_ABBgActivityAnimSansAlert1_Lg_N_D.png");
    EXPECT_EQ(frames[11], "S_ABBgActivityAnimSansAlert12_Lg_N_D.png");
    // Twelve runs with a refresh on every fourth make three.
    EXPECT_EQ(refreshes->changes, (std::vector<uint32_t>{91270, 91270, 91270}));

    // The name follows the flag and the brightness at the next run; the count goes on after a new install.
    SetData<IBooleanValue>(service.get(), true, kUnseenAlertsIID);
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kLight);
    monitorTask->UninstallTask();
    monitorTask->InstallTask(0);
    thread->RunTask(0, {});
    // Frame 12 was shown last, so 11 comes next. The unseen flag changes "AnimSansAlert" to
    // "Animation", and the light theme drops the "_D".
    EXPECT_EQ(thread->GetSpinIcon(), "S_ABBgActivityAnimation11_Lg_N.png");
    // The theme manager is shared by the whole process, so the light theme would otherwise carry
    // over into later tests.
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
}

} // namespace

namespace {

/// What a task's row shows as it runs and as it ends.
TEST_F(BackgroundTasksTest, ARowShowsProgressWhileItRunsAndHowTheTaskEnded)
{
    std::latch halfway(1);
    std::latch release(1);
    AsyncWorkPacketJobSpec spec{.name = ZqString::Literal("Export PDF: Brochure.pdf")};
    // The row's document text comes from this property and not from the task's name, although the
    // name mentions the file too.
    spec.properties.insert(kDocumentNameProp, corvane::any_regular_t(corvane::string_t("Brochure")));
    spec.work = [&](TaskProgress& progress) {
        progress.SetCompletion(0.425);
        halfway.count_down();
        release.wait();
        return kSuccess;
    };
    const TaskInfo running = monitor.StartTask(std::move(spec));
    halfway.wait();
    Drain();
    ASSERT_EQ(store->GetTaskCount(), 1);
    // These nodes are copies, yet the checks below use them again after the task has moved on,
    // without another GetTasks. LookOf therefore has to report the task's state at the time of the
    // call.
    std::vector<BGUITaskNode> nodes;
    store->GetTasks(nodes);

    const auto look = BGTasksPanel::LookOf(nodes[0]);
    EXPECT_EQ(look.name.GetUTF8String(), "Export PDF: Brochure.pdf");
    EXPECT_EQ(look.document.GetUTF8String(), "Brochure");
    EXPECT_TRUE(look.showProgress);
    // The bar counts in ten-thousandths: 0.425 becomes 4250.
    EXPECT_EQ(look.progress, 4250);
    EXPECT_TRUE(look.showCancel && look.enableCancel);
    EXPECT_TRUE(look.state.IsEmpty());
    EXPECT_TRUE(BGTasksPanel::AlertTextOf(nodes[0]).IsEmpty()) << "a running task's alerts wait";

    // The work is still blocked on the latch, so the task can be seen between the request and its
    // end: cancelling first, and cancelled once the work returns, even though it answers success.
    monitor.CancelTask(running);
    EXPECT_EQ(BGTasksPanel::LookOf(nodes[0]).state.GetUTF8String(), "kTaskCancelling");
    release.count_down();
    ASSERT_TRUE(monitor.WaitForTask(running, 10s));
    EXPECT_EQ(BGTasksPanel::LookOf(nodes[0]).state.GetUTF8String(), "kTaskCancelled");
    EXPECT_FALSE(BGTasksPanel::LookOf(nodes[0]).showCancel);
}

TEST_F(BackgroundTasksTest, AFailedTaskShowsItsAlertsRunTogether)
{
    const TaskInfo failed = Run({AlertMessage::kWarning, AlertMessage::kFailure}, kFailure);
    const BGUITaskNode* node = store->LookUpTaskNode(failed.GetTaskID());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(BGTasksPanel::LookOf(*node).state.GetUTF8String(), "kFailedWithAlert");
    // The texts are joined in the order they were raised, with nothing put between them.
    EXPECT_EQ(BGTasksPanel::AlertTextOf(*node).GetUTF8String(), "alert 0alert 1");
}

TEST_F(BackgroundTasksTest, TheAlertsHeadingCountsProblemsAndFailedTasks)
{
    const auto heading = [this] { return BGAlertsDialog::Heading(*store).GetUTF8String(); };
    Run({AlertMessage::kWarning});
    EXPECT_EQ(heading(), "1 problem was found.  ") << "no failure: a space stands for its sentence";
    Run({AlertMessage::kWarning, AlertMessage::kWarning, AlertMessage::kFailure, AlertMessage::kWarning});
    // One alert from the first task and four from the second make 5. The second task answered
    // success and counts as failed for its failure alert.
    EXPECT_EQ(heading(), "5 problems were found. 1 task failed.");
}

TEST_F(BackgroundTasksTest, ActivatingFontsShowsOnlyThatItGoesOn)
{
    std::latch first(1);
    const TaskInfo before = Hold(first);
    std::latch started(1);
    std::latch release(1);
    // The name is what sets this task apart from the held one: neither has properties, and the row
    // shows a busy bar for this one alone.
    AsyncWorkPacketJobSpec spec{.name = ZqString("Activating Font").Translated()};
    spec.work = [&](TaskProgress& progress) {
        progress.SetCompletion(0.3);
        started.count_down();
        release.wait();
        return kSuccess;
    };
    const TaskInfo activating = monitor.StartTask(std::move(spec));
    Drain();
    std::vector<BGUITaskNode> nodes;
    store->GetTasks(nodes);
    ASSERT_EQ(nodes.size(), 2u);

    // Nodes stand in the order the tasks were started: 0 is the held task, 1 the font task.
    const auto queued = BGTasksPanel::LookOf(nodes[1]);
    EXPECT_EQ(queued.state.GetUTF8String(), "kQueuedStr") << "one worker, still busy with the first task";
    EXPECT_FALSE(queued.showCancel);
    EXPECT_FALSE(queued.enableProgress);

    // Ending the first task frees the worker for the second. Waiting for `started` makes sure that
    // the second is running, and past its SetCompletion, before its row is looked at.
    first.count_down();
    started.wait();
    const auto running = BGTasksPanel::LookOf(nodes[1]);
    EXPECT_TRUE(running.showBusyBar);
    EXPECT_FALSE(running.showProgress) << "neither the bar nor the percentage";
    EXPECT_FALSE(running.showCancel);
    EXPECT_FALSE(BGTasksPanel::LookOf(nodes[0]).showBusyBar) << "another task shows how far it is";
    release.count_down();
    // The worker must be done with the latches before they go.
    EXPECT_TRUE(monitor.WaitForTask(activating, 10s));
    EXPECT_TRUE(monitor.WaitForTask(before, 10s));
}

TEST_F(BackgroundTasksTest, ARowMarksAlertsAndFailureAndTellsWhetherItsTaskEnded)
{
    using BGTasksPanel::RowIcon;
    std::latch alerted(1);
    std::latch release(1);
    AsyncWorkPacketJobSpec spec{.name = ZqString::Literal("Export")};
    spec.work = [&](TaskProgress& progress) {
        progress.RaiseAlert({AlertMessage::kWarning, ZqString::Literal("a warning")});
        alerted.count_down();
        release.wait();
        return kSuccess;
    };
    const TaskInfo warned = monitor.StartTask(std::move(spec));
    alerted.wait();
    Drain();
    const auto underWay = BGTasksPanel::LookOf(*store->LookUpTaskNode(warned.GetTaskID()));
    EXPECT_EQ(underWay.icon, RowIcon::kAlertUnderWay);
    EXPECT_TRUE(underWay.showProgress);
    // Empty while the task runs; the rows of ended tasks below carry true.
    EXPECT_FALSE(underWay.ended.has_value());
    release.count_down();
    ASSERT_TRUE(monitor.WaitForTask(warned, 10s));
    Drain();

    const TaskInfo failed = Run({AlertMessage::kFailure}, kFailure);
    const TaskInfo quiet = Run({}, kFailure);
    // Both tasks have ended with alerts. The task's result decides between the two icons and
    // between the two states.
    const struct {
        const TaskInfo& task;
        RowIcon icon;
        const char* state;
    } rows[] = {
        {warned, RowIcon::kAlertEnded, "kCompleteWithAlert"},
        {failed, RowIcon::kFailure, "kFailedWithAlert"},
    };
    for (const auto& row : rows) {
        const BGUITaskNode* node = store->LookUpTaskNode(row.task.GetTaskID());
        ASSERT_NE(node, nullptr) << row.state;
        const auto look = BGTasksPanel::LookOf(*node);
        EXPECT_EQ(look.icon, row.icon) << row.state;
        EXPECT_EQ(look.state.GetUTF8String(), row.state);
        EXPECT_EQ(look.ended, std::optional(true)) << row.state;
    }
    EXPECT_EQ(store->LookUpTaskNode(quiet.GetTaskID()), nullptr) << "a task without alerts leaves at its end";
}

TEST_F(BackgroundTasksTest, ThePanelKeepsWithinItsLimits)
{
    // Each side is held on its own, the width to 400 up to 600 and the height to 230 up to 494. So
    // 300 x 600 becomes 400 x 494, and 700 x 100 becomes 600 x 230. The last size is outside by a
    // billionth and comes back as it was, so a rounding error does not count as crossing a limit.
    const struct {
        ZqPoint asked;
        ZqPoint held;
    } sizes[] = {
        {{300, 600}, {400, 494}},
        {{700, 100}, {600, 230}},
        {{500, 300}, {500, 300}},
        {{399.999999999, 494.000000001}, {399.999999999, 494.000000001}},
    };
    for (const auto& [asked, held] : sizes) {
        const ZqPoint got = BGTasksPanel::WithinPanelLimits(asked);
        EXPECT_EQ(got.x, held.x) << asked.x;
        EXPECT_EQ(got.y, held.y) << asked.y;
    }
}

/// A row of the panel as the tree fills it, for a task of the session's own store.
TEST_F(BackgroundTasksTest, AFilledRowShowsItsIconAndTellsTheSessionOfAnEndedTask)
{
    const auto sessionStore = BGTasksPanel::GetBackgroundTaskStore();
    ASSERT_TRUE(sessionStore);
    const TaskInfo failed = Run({AlertMessage::kWarning}, kFailure);
    // The session's store is not the one that the fixture's monitor feeds, so the ended task is
    // added by hand.
    sessionStore->AddTask(failed);
    const InterfacePtr<ITreeViewWidgetMgr> rows{
        CreateObject<ITreeViewWidgetMgr>(IdFromName<ClassID>("BGUIPanelTreeBoss"))};
    ASSERT_TRUE(rows);
    const auto row = rows->CreateWidgetForNode(IntNodeID(0));
    ASSERT_TRUE(row);
    // Starts from false, so that the value read below must come from filling the row.
    TessarySessionDataManager::GetInstance().Insert(kTaskEndedShownKey, false);

    EXPECT_TRUE(rows->ApplyNodeIDToWidget(IntNodeID(0), *row));

    const InterfacePtr<IPanelControlData> widgets{row};
    // A widget that is not found counts as not shown.
    const auto shown = [&widgets](uint32_t widget) {
        const auto view = widgets ? widgets->FindWidget(WidgetID{widget}, kSearchAllLevels) : nullptr;
        return view && view->IsVisible();
    };
    EXPECT_TRUE(shown(91336)) << "the failure icon";
    EXPECT_FALSE(shown(91335));
    EXPECT_FALSE(shown(91334));
    EXPECT_FALSE(shown(91324)) << "no bar";
    EXPECT_FALSE(shown(137229)) << "no second bar";
    EXPECT_TRUE(shown(91331)) << "the state";
    EXPECT_EQ(GetSessionShortValue(kTaskEndedShownKey), 1);
    sessionStore->AcknowledgeAllAlerts();
    EXPECT_EQ(sessionStore->GetTaskCount(), 0);
}

TEST_F(BackgroundTasksTest, AnInterchangeExportsAlertLeadsTheDialogsHelpLinkToItsOwnPage)
{
    display::OffscreenDisplay display;
    constexpr char16_t kClass[] = u"BackgroundTasksTestOwner";
    const HWND owner = OpenOwnerWindow(kClass, u"Document");
    const auto dialogs = FromApplication<IDialogManager>();
    const auto flag = FromWorkspace<IExportHelpFlag>();
    const auto session = FromSession<ISubject>();
    const InterfacePtr<IBGTaskAlertsDlgMgr> manager{service};
    ASSERT_TRUE(dialogs && flag && session && manager);
    // The owner and the resource folder have to be in place before ShowAlerts opens the dialog.
    dialogs->SetOwnerWindow(owner);
    dialogs->AddResourceFolder(kFrontisPluginID, "feedback_tasks");

    manager->ShowAlerts(Run({AlertMessage::kWarning}, kFailure));
    const auto dialog = dialogs->GetFrontDialog();
    ASSERT_TRUE(dialog);
    const auto link = dialog->GetDialogPanel()->FindWidget(WidgetID{100355}, kSearchAllLevels);
    const InterfacePtr<IStringValue> address{link.get()};
    ASSERT_TRUE(address);
    // Cuts off everything before the path, so the host in the address does not matter. If "/go/"
    // were absent, substr would throw and the test would fail.
    const auto page = [&address] {
        const std::string text = address->Get().GetUTF8String();
        return text.substr(text.find("/go/"));
    };
    EXPECT_EQ(page(), "/go/ty_pexport");

    struct Case {
        const char* name;
        ClassID change;
        bool interchange;
        const char* page;
    };
    // The cases share one open dialog, so their order matters: the first two must leave the link
    // alone, and the last changes it. It takes both the export help message and the flag.
    for (const auto& [name, change, interchange, expected] :
         {Case{"another refresh", kBackgroundTaskRefreshMessage, true, "/go/ty_pexport"},
          Case{"without the flag", IExportHelpFlag::kExportHelpChange, false, "/go/ty_pexport"},
          Case{"an interchange export's alert", IExportHelpFlag::kExportHelpChange, true, "/go/tyml_export"}}) {
        SCOPED_TRACE(name);
        flag->SetExportHelp(interchange);
        session->Change(change, kBackgroundTaskAlertsDialogProtocol);
        EXPECT_EQ(page(), expected);
        // The first case sets the flag and sends another message, and the flag is still down
        // afterwards. A flag set for one change therefore cannot affect a later one.
        EXPECT_FALSE(flag->IsExportHelp()) << "heard once";
    }
    dialog->CloseDialog();
    CloseOwnerWindow(owner, kClass);
}

TEST_F(BackgroundTasksTest, TheAlertsDialogMarksFailedTasksTipsLongAlertsAndBeepsAsItIsConfirmed)
{
    display::OffscreenDisplay display;
    display::InputInjector hands(display);
    const auto loop = std::make_shared<PostedCalls>();
    // The dialog's closing is posted to the main thread's loop. With this loop registered, the
    // test decides when that happens.
    lumocore::threads::RegisterMainThread(loop);
    constexpr char16_t kClass[] = u"BackgroundTasksTestOwner";
    const HWND owner = OpenOwnerWindow(kClass, u"Document");
    const auto dialogs = FromApplication<IDialogManager>();
    const InterfacePtr<IBGTaskAlertsDlgMgr> manager{service};
    ASSERT_TRUE(dialogs && manager);
    dialogs->SetOwnerWindow(owner);
    dialogs->AddResourceFolder(kFrontisPluginID, "feedback_tasks");

    std::string longText;
    for (int sentence = 0; sentence < 12; ++sentence)
        longText += "The image on page " + std::to_string(sentence + 1) + " could not be embedded at its resolution. ";
    (void)Run({AlertMessage::kWarning}, kSuccess, true, {longText});
    manager->ShowAlerts(Run({AlertMessage::kFailure}, kFailure, true, {"The file could not be written."}));
    const auto dialog = dialogs->GetFrontDialog();
    ASSERT_TRUE(dialog);
    const InterfacePtr<ITreeViewWidgetMgr> tree{
        dialog->GetDialogPanel()->FindWidget(WidgetID{91249}, kSearchAllLevels).get()};
    ASSERT_TRUE(tree);
    // Rows are numbered from the top through tasks and alerts alike, so a task's row is followed
    // by those of its alerts.
    const auto part = [&tree](int32_t row, WidgetID widget) {
        const auto rowWidget = tree->GetRowWidget(tree->GetNodeOfRow(row));
        const InterfacePtr<IPanelControlData> panel(rowWidget.get());
        return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
    };
    const auto failed = [&part](int32_t row) { return GetData<IBooleanValue>(part(row, WidgetID{91253}).get()); };
    const auto tip = [&part](int32_t row) {
        const InterfacePtr<ITip> tip(part(row, WidgetID{91280}).get());
        // Tells a widget without a tip apart from one whose tip is empty, which is what the short
        // alert below must have.
        return tip ? tip->GetTipText({}).GetUTF8String() : std::string("(no tip)");
    };
    // The warned task and its alert, then the failed task and its alert.
    EXPECT_FALSE(failed(0));
    EXPECT_EQ(tip(1), longText) << "an alert longer than its lines is read whole in its tip";
    EXPECT_TRUE(failed(2));
    EXPECT_EQ(tip(3), "") << "a short alert shows whole";

    const int beeps = display.BeepCount();
    // Enter confirms the dialog. Pumping delivers the key, and RunAll then carries out what the
    // dialog posted, so whether it is open can be checked only after both.
    hands.PressChord({display::Key::Enter});
    PumpMessages(display);
    loop->RunAll();
    EXPECT_EQ(display.BeepCount(), beeps + 1);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(store->CountTasksWithUnseenAlerts(), 0U) << "closing counts every alert as seen";
    CloseOwnerWindow(owner, kClass);
    // Takes the test's queue away again, so that later tests do not post into a loop nobody runs.
    lumocore::threads::RegisterMainThread(nullptr);
}

TEST_F(BackgroundTasksTest, TheAlertsDialogsCheckBoxKeepsItClosedFromOneRunToTheNext)
{
    display::OffscreenDisplay display;
    constexpr char16_t kClass[] = u"BackgroundTasksTestOwner";
    const HWND owner = OpenOwnerWindow(kClass, u"Document");
    const auto dialogs = FromApplication<IDialogManager>();
    const InterfacePtr<IBGTaskAlertsDlgMgr> manager{service};
    const InterfacePtr<IStartupShutdownService> run{service};
    ASSERT_TRUE(dialogs && manager && run);
    dialogs->SetOwnerWindow(owner);
    dialogs->AddResourceFolder(kFrontisPluginID, "feedback_tasks");
    // The fixture turned this off; here the alert itself has to open the dialog.
    SetShowAlertsAutomatically(true);

    (void)Run({AlertMessage::kFailure}, kFailure);
    auto dialog = dialogs->GetFrontDialog();
    ASSERT_TRUE(dialog) << "an alert opens the dialog by itself";
    const InterfacePtr<ITriStateControlData> box{
        dialog->GetDialogPanel()->FindWidget(WidgetID{91254}, kSearchAllLevels).get()};
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetState(), ITriStateControlData::kUnselected);
    // The box says the opposite of the setting: ticked means that alerts do not open the dialog.
    // It takes effect at once, before the dialog is closed.
    box->SetState(ITriStateControlData::kSelected);
    EXPECT_FALSE(ShowsAlertsAutomatically());
    dialog->CloseDialog();

    // The next run starts with what the user chose.
    run->Startup();
    (void)Run({AlertMessage::kFailure}, kFailure);
    EXPECT_FALSE(dialogs->GetFrontDialog()) << "the alert waits in the tasks panel";
    // An explicit request opens the dialog whatever the setting, and its box must show the choice
    // made in the earlier one.
    manager->ShowAlerts(Run({AlertMessage::kWarning}));
    dialog = dialogs->GetFrontDialog();
    ASSERT_TRUE(dialog);
    const InterfacePtr<ITriStateControlData> ticked{
        dialog->GetDialogPanel()->FindWidget(WidgetID{91254}, kSearchAllLevels).get()};
    ASSERT_TRUE(ticked);
    EXPECT_EQ(ticked->GetState(), ITriStateControlData::kSelected);
    ticked->SetState(ITriStateControlData::kUnselected);
    EXPECT_TRUE(ShowsAlertsAutomatically());
    dialog->CloseDialog();
    run->Shutdown();
    CloseOwnerWindow(owner, kClass);
}

} // namespace
