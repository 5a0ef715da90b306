// The background-task service object: the task observer, the monitor, the unseen-alerts flag, the alert store and
// the alerts dialog's manager, on one boss that the session's service registry finds.
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/window/ICloseWinCmdData.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/feedback/tasks/BGTaskMonitorThread.h"
#include "plugin/feedback/tasks/BackgroundTaskAlertData.h"
#include "plugin/feedback/tasks/BackgroundTaskService.h"
#include "plugin/feedback/tasks/SpinIconFrames.h"
#include "plugin/feedback/tasks/api/BackgroundTaskIds.h"
#include "plugin/feedback/tasks/api/IBGTaskAlertsDlgMgr.h"

namespace {

// The result is the third argument of SpinIconFrameName in RunTask, so the spinner's frame follows
// the theme.
bool IsUIInterfaceBright()
{
    return lumoui::theme::CurrentTheme().Kind() == lumoui::theme::ThemeKind::kLight;
}

// The flag is the boolean under kUnseenAlertsIID on the service's own boss. RunTask reads it from
// there at each turn, so a change shows in the spinner's next frame.
void SetUnseenAlerts(const IZqUnknown* service, bool unseen)
{
    SetData<IBooleanValue>(service, unseen, kUnseenAlertsIID);
}

// The message is the same for each caller, and only the protocol tells the tasks panel's refresh
// from the alerts dialog's. A null subject is skipped, so callers can pass on whatever their
// lookup returned.
void Broadcast(ISubject* subject, ZqIID protocol)
{
    if (subject)
        subject->Change(kBackgroundTaskRefreshMessage, protocol);
}

class BGUIStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    // The observer is another interface of this same boss, so the query on `this` yields
    // BGUITaskObserver. Task events reach the store only after this registration.
    void Startup() override
    {
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, std::string(kBackgroundTaskResources));
        const InterfacePtr<ITaskEventsObserver> observer(this);
        if (!observer) {
            ASSERT_FAIL("iTaskEventObserver");
            return;
        }
        (void)TaskMonitor::Instance().RegisterTaskEventObserver(observer.get());
    }

    // The observer is taken off first, so that no task event can start the spinner again after it
    // has been stopped here.
    void Shutdown() override
    {
        const InterfacePtr<ITaskEventsObserver> observer(this);
        if (!observer) {
            ASSERT_FAIL("iTaskEventObserver");
            return;
        }
        (void)TaskMonitor::Instance().UnregisterTaskEventObserver(observer.get());
        if (const InterfacePtr<IBGTaskAlertsDlgMgr> dialogs{this})
            dialogs->StopActivityAnimation();
    }
};

// Turns the monitor's events into changes of the store, then lets the dialog manager on the same
// boss bring the interface in step. Each handler that acts goes through StoreFor first, which
// drops the tasks that the user did not start.
class BGUITaskObserver final : public CZqUnknown<ITaskEventsObserver> {
public:
    using CZqUnknown::CZqUnknown;

    void OnTaskStarted(TaskInfo task) override
    {
        const auto store = StoreFor(task);
        if (!store)
            return;
        store->AddTask(task);
        // A count of 1 after the addition means that the list was empty before, so only then are
        // the flag cleared and the spinner started. A second task makes the count 2 and leaves
        // both as they are.
        if (store->GetTaskCount() != 1)
            return;
        SetUnseenAlerts(this, false);
        if (const InterfacePtr<IBGTaskAlertsDlgMgr> dialogs{this}) {
            dialogs->StartActivityAnimation();
            dialogs->UpdateAlerts();
        }
    }

    void OnTaskFinished(TaskInfo task) override
    {
        const auto store = StoreFor(task);
        if (!store)
            return;
        // The count is read after the store has dealt with the end, so it tells whether any task
        // is still listed. Only at 0 does the spinner stop.
        store->TaskFinished(task);
        if (store->GetTaskCount() != 0) {
            // What waits for this task, such as a warning about the work of its document, hears of its end now: the
            // monitor's own refresh does not come while a modal dialog holds the application's loop.
            Broadcast(FromWorkspace<ISubject>().get(), kBackgroundTaskRefreshProtocol);
            return;
        }
        if (const InterfacePtr<IBGTaskAlertsDlgMgr> dialogs{this}) {
            dialogs->StopActivityAnimation();
            dialogs->UpdateAlerts();
        }
    }

    void OnTaskStatusChanged(TaskInfo) override { }

    void OnTaskAlert(TaskInfo task, const AlertMessage& alert) override
    {
        const auto store = StoreFor(task);
        if (!store)
            return;
        // The alert must be in the store before UpdateAlerts runs, because a total of 0 there
        // clears this flag again and closes the dialog.
        SetUnseenAlerts(this, true);
        store->AddAlert(task, alert);
        const InterfacePtr<IBGTaskAlertsDlgMgr> dialogs(this);
        if (!dialogs)
            return;
        dialogs->UpdateAlerts();
        if (ShowsAlertsAutomatically())
            dialogs->ShowAlerts(task);
    }

private:
    /// The store of the tasks that the user started; null for any other task, and, with a report, when the boss
    /// carries no store.
    InterfacePtr<IBackgroundTaskAlertData> StoreFor(const TaskInfo& task)
    {
        if (!IsUserInitiatedTask(task.GetJobSpec()))
            return {};
        InterfacePtr<IBackgroundTaskAlertData> store(this);
        if (!store)
            ASSERT_FAIL("IBackgroundTaskAlertData, impl not found on boss");
        return store;
    }
};

/// Through the close-dialog command where there is one, as the application's code closes its dialogs.
void CloseAlertsDialog(IDialog& dialog)
{
    // Without the command, or without its window data, the dialog is closed directly, so it closes
    // either way.
    const auto command = CmdUtils::CreateCommand(kCloseDialogCmdBoss);
    const InterfacePtr<ICloseWinCmdData> data{command.get()};
    if (!data) {
        dialog.CloseDialog();
        return;
    }
    data->SetDialog(&dialog);
    (void)CmdUtils::ProcessCommand(command.get());
}

// Holds at most one alerts dialog. A set `dialog_` means that a dialog was opened whose closing
// has not been handled yet, and DialogClosed relies on that to acknowledge the alerts once per
// dialog.
class BGTaskAlertsDlgMgr final : public CZqUnknown<IBGTaskAlertsDlgMgr> {
public:
    using CZqUnknown::CZqUnknown;
    // The member is emptied before the dialog closes, so a DialogClosed that this brings about
    // finds nothing and leaves the store alone while the object is being destroyed.
    ~BGTaskAlertsDlgMgr() override
    {
        if (const auto dialog = std::exchange(dialog_, {}); dialog && dialog->IsOpen())
            dialog->CloseDialog();
    }
    BGTaskAlertsDlgMgr(const BGTaskAlertsDlgMgr&) = delete;
    BGTaskAlertsDlgMgr& operator=(const BGTaskAlertsDlgMgr&) = delete;

    // The member is cleared before the alerts are acknowledged, so a repeated call returns at the
    // first test.
    void DialogClosed() override
    {
        if (!dialog_)
            return;
        dialog_ = {};
        if (const InterfacePtr<IBackgroundTaskAlertData> store{this})
            store->AcknowledgeAllAlerts();
    }

    // The task is not used, since the dialog lists the alerts of all tasks. If the dialog is
    // already open it is only told to refresh, and no second one is made.
    void ShowAlerts(const TaskInfo&) override
    {
        if (dialog_ && dialog_->IsOpen()) {
            Broadcast(FromSession<ISubject>().get(), kBackgroundTaskAlertsDialogProtocol);
            return;
        }
        const auto manager = FromApplication<IDialogManager>();
        auto dialog = manager ? manager->CreateNewDialog(kFrontisPluginID, kAlertsDialogView, IDialog::Kind::kModeless)
                              : InterfacePtr<IDialog>{};
        if (!dialog)
            return;
        // The dialog's parts find the store through this.
        const auto panel = dialog->GetDialogPanel();
        if (!SetData<IPointerValue>(panel.get(), const_cast<BGTaskAlertsDlgMgr*>(this))) {
            ASSERT_FAIL("The alerts dialog has no pointer data");
            return;
        }
        // Set before Open, because DialogClosed ignores a close while the member is empty and the
        // alerts would then stay unseen.
        dialog_ = dialog;
        dialog->Open();
    }

    // Listeners are told first, whatever the total is. With no alerts left, the flag is cleared
    // and the dialog closed, and the spinner stops too if no task is listed.
    void UpdateAlerts() override
    {
        Broadcast(FromWorkspace<ISubject>().get(), kBackgroundTaskRefreshProtocol);
        Broadcast(FromSession<ISubject>().get(), kBackgroundTaskAlertsDialogProtocol);
        const InterfacePtr<IBackgroundTaskAlertData> store(this);
        if (!store) {
            ASSERT_FAIL("IBackgroundTaskAlertData, impl not found on boss");
            return;
        }
        int32_t total = 0;
        (void)store->CountFailedTasks(total);
        if (total != 0)
            return;
        // The dialog is closed through a local copy of the pointer, since DialogClosed empties the
        // member while the close is still going on.
        SetUnseenAlerts(this, false);
        // Closing the dialog comes back here through `DialogClosed`.
        if (const auto dialog = dialog_; dialog && dialog->IsOpen())
            CloseAlertsDialog(*dialog);
        // Read after the close, because DialogClosed has acknowledged the alerts in the store by
        // then.
        if (store->GetTaskCount() == 0)
            StopActivityAnimation();
    }

    void StartActivityAnimation() override
    {
        if (const InterfacePtr<IIdleTask> monitor{this})
            monitor->InstallTask(0);
    }

    // The idle task is removed before the frame is emptied, since one more run would hand the bar
    // a new frame. The cast is needed because SetSpinIconActive belongs to the thread class and
    // not to IIdleTask.
    void StopActivityAnimation() override
    {
        const InterfacePtr<IIdleTask> monitor(this);
        if (!monitor)
            return;
        monitor->UninstallTask();
        if (auto* thread = dynamic_cast<BGTaskMonitorThread*>(monitor.get()))
            thread->SetSpinIconActive({});
    }

private:
    InterfacePtr<IDialog> dialog_;
};

} // namespace

// The workspace keeps the opposite, a flag that the alerts stay closed, so both this function and
// its setter negate the value.
bool ShowsAlertsAutomatically()
{
    return !GetData<IBooleanValue>(FromWorkspace<IBooleanValue>(kAlertsStayClosedIID).get(), kAlertsStayClosedIID);
}

void SetShowAlertsAutomatically(bool show)
{
    (void)SetData<IBooleanValue>(FromWorkspace<IBooleanValue>(kAlertsStayClosedIID).get(), !show, kAlertsStayClosedIID);
}

void BGTaskMonitorThread::SetSpinIconActive(std::string frame)
{
    spinIcon_ = std::move(frame);
    if (const Utils<IAppBarUtils> bar; bar)
        bar->SetAppBarSpinIconActive(spinIcon_);
}

uint32_t BGTaskMonitorThread::RunTask(uint32_t, const IdleInterruption&)
{
    // The counter runs from 0 to 11 and wraps, so a full turn takes 12 times 250 ms, or 3 seconds.
    // It is a multiple of 4 at 4, 8 and 0, which keeps the refreshes one second apart across the
    // wrap as well.
    counter_ = (counter_ + 1) % 12;
    if (counter_ % 4 == 0)
        Broadcast(FromWorkspace<ISubject>().get(), kBackgroundTaskRefreshProtocol);
    // The flag and the theme are read at each run, so a change of either shows within one
    // interval.
    SetSpinIconActive(
        SpinIconFrameName(counter_, GetData<IBooleanValue>(this, kUnseenAlertsIID), IsUIInterfaceBright()));
    return kInterval;
}

REGISTER_IMPLEMENTATION(BGUIStartupShutdown, kBGUIStartupShutdownImpl);
REGISTER_IMPLEMENTATION(BGUITaskObserver, kBGUITaskObserverImpl);
REGISTER_IMPLEMENTATION(BGTaskMonitorThread, kBGTaskMonitorThreadImpl);
REGISTER_IMPLEMENTATION(BackgroundTaskAlertData, kBackgroundTaskAlertDataImpl);
REGISTER_IMPLEMENTATION(BGTaskAlertsDlgMgr, kBGTaskAlertsDlgMgrImpl);

// The implementations find one another by querying `this`, so they have to stay together on this
// boss. The unseen flag has an interface ID of its own, which GetData and SetData must be given.
const BossClass kBackgroundTaskServiceObject{kBackgroundTaskServiceBoss,
                                             {Provides<kStartupShutdownService, kBackgroundTaskService>(),
                                              kBGUIStartupShutdownImpl, kBGUITaskObserverImpl, kBGTaskMonitorThreadImpl,
                                              kBooleanValueImpl.As(kUnseenAlertsIID), kBackgroundTaskAlertDataImpl,
                                              kBGTaskAlertsDlgMgrImpl}};
const AddIn kAlertsPreferenceOnWorkspace{kSessionWorkspaceBoss, {kBooleanValueImpl.As(kAlertsStayClosedIID)}};
