/*
 * Builds the background tasks panel and keeps its rows in step with the alert store of the task
 * service. At startup the view is loaded, adopted by the panel manager and hidden, and then an
 * observer is attached to the workspace, the tree and the buttons. Refreshes and list changes make
 * the tree fill its rows: each row takes a fresh copy of the tasks, LookOf turns one task into a
 * plain description, and Fill writes that to the widgets. Rows are known only by their position in
 * the store, so the tree must be rebuilt whenever a task leaves it.
 */
#include "plugin/feedback/tasks/BGTasksPanel.h"

#include "hostlib/base/Resources.h"
#include "hostlib/base/ShellUtils.h"
#include "hostlib/dialogs/ResourceView.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "hostlib/widgets/CControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"
#include "hostlib/widgets/trees/CTreeViewWidgetMgr.h"
#include "hostlib/widgets/trees/ITreeRowNode.h"
#include "hostlib/widgets/trees/ITreeSelectionController.h"
#include "hostlib/widgets/trees/ITreeViewHierarchyAdapter.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "plugin/feedback/tasks/BackgroundTaskService.h"
#include "plugin/feedback/tasks/api/BackgroundTaskIds.h"
#include "plugin/feedback/tasks/api/IBackgroundTaskAlertData.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The helpers below find widgets by these ids, and skip an id that the loaded view does not have.
constexpr WidgetID kTreeWidget{91330};
constexpr WidgetID kAlertTextWidget{91332};
constexpr WidgetID kClearButtonWidget{91333};
constexpr WidgetID kHelpLinkWidget{100355};
constexpr WidgetID kRowWidgetType{91329};
constexpr WidgetID kNameWidget{91325};
constexpr WidgetID kDocumentWidget{91326};
constexpr WidgetID kProgressWidget{91324};
constexpr WidgetID kPercentWidget{91327};
constexpr WidgetID kStateWidget{91331};
constexpr WidgetID kCancelWidget{91328};
constexpr WidgetID kBusyBarWidget{137229};
constexpr WidgetID kUnderWayIconWidget{91334};
constexpr WidgetID kEndedIconWidget{91335};
constexpr WidgetID kFailureIconWidget{91336};
/// Room before Cancel, where a row shows no bar.
constexpr WidgetID kGapWidget{IdFromName<WidgetID>("BGUIPanelRowGap")};
/// Set whenever an ended task's row is drawn, cleared whenever a cancelling one's is.
constexpr TessarySessionDataStoreKeyType kTaskEndedShownKey{128};

constexpr std::string_view kResourceOwner = "feedback_tasks";
// Progress is held in hundredths of a percent, so 2500 stands for 25%.
constexpr int32_t kProgressRange = 10000;
// A tenth of the range, set on the busy bar together with its mode flag. It is not a measure of
// the task.
constexpr int32_t kBusyBarValue = 1000;
/// Shown where a finished task's alerts go while none is selected; it keeps the line's place.
constexpr const char* kNoAlertText = "$$$/BackgroundTasks/NoAlertText";
/// The narrowest that the panel's rows read at.
constexpr double kPanelMinimumWidth = 400;

constexpr auto kTreeBoss = IdFromName<ClassID>("BGUIPanelTreeBoss");
constexpr auto kRowBoss = IdFromName<ClassID>("BGUIPanelRowBoss");

// Searches every level below the panel. The result is null when the panel is null, has no children
// data or lacks the widget, and the helpers below then do nothing.
InterfacePtr<IControlView> FindIn(const IZqUnknown* panel, WidgetID widget)
{
    const InterfacePtr<IPanelControlData> children(panel);
    return children ? children->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

void SetText(const IZqUnknown* panel, WidgetID widget, const ZqString& text)
{
    if (const InterfacePtr<ITextControlData> data{FindIn(panel, widget).get()})
        data->SetString(text, true, false);
}

/// Lays out again a view whose texts changed, so that each takes the room its new text asks for.
void LayOut(const IZqUnknown* view)
{
    const InterfacePtr<IHostedWidgetNode> hosted(view);
    if (auto* box = hosted ? hosted->GetControl<lumoui::controls::Box>() : nullptr)
        box->Layout();
}

void ShowWidget(const IZqUnknown* panel, WidgetID widget, bool show)
{
    if (const auto view = FindIn(panel, widget))
        view->Show(show);
}

void EnableWidget(const IZqUnknown* panel, WidgetID widget, bool enable)
{
    if (const auto view = FindIn(panel, widget))
        view->Enable(enable);
}

// A copy of the list. At and Selected return pointers into it, so the vector must outlive them,
// while changes to the store do not disturb it.
std::vector<BGUITaskNode> Tasks(const IBackgroundTaskAlertData& store)
{
    std::vector<BGUITaskNode> tasks;
    store.GetTasks(tasks);
    return tasks;
}

/// The listed task at a row's position; null outside the list.
const BGUITaskNode* At(const std::vector<BGUITaskNode>& tasks, const NodeID& node)
{
    // The root, at -1, and nodes of another type give null as well. The sign is tested before the
    // cast to an unsigned size.
    const auto* position = node.As<IntNodeID>();
    if (!position || position->Get() < 0 || std::size_t(position->Get()) >= tasks.size())
        return nullptr;
    return &tasks[std::size_t(position->Get())];
}

// The property is used only if it is present and holds a string. The type is compared before the
// cast, and anything else gives an empty name.
ZqString DocumentNameOf(const AsyncWorkPacketJobSpec& spec)
{
    const auto* value = spec.properties.get_if(kDocumentNameProp);
    if (!value || !value->type_info().operator==(corvane::type_of<corvane::string_t>))
        return {};
    return ZqString::Literal(std::string_view(value->cast<corvane::string_t>().c_str()));
}

// A task can end as completed and still count as failed here, through a failure alert or an exit
// code other than success.
bool Failed(const BGUITaskNode& node)
{
    return node.task.GetCurrentState() == TaskState::kFailed || node.failureAlerts > 0
           || node.task.GetTaskExitErrorStateInfo().code != kSuccess;
}

/// A flat list of the store's tasks by position.
class BGUIPanelTreeViewAdapter final : public CZqUnknown<ITreeViewHierarchyAdapter> {
public:
    using CZqUnknown::CZqUnknown;

    // The root is position -1 and the tasks are 0 to count - 1. A position is not tied to a task:
    // when task 1 of three is erased, the former task 2 answers to node 1.
    [[nodiscard]] NodeID GetRootNode() const override { return IntNodeID(-1); }
    [[nodiscard]] NodeID GetParentNode(const NodeID& node) const override
    {
        const auto* position = Checked(node);
        return position && position->Get() >= 0 ? GetRootNode() : kInvalidNodeID;
    }
    // Only the root has children, so a task's row gives 0, as does a missing store.
    [[nodiscard]] int32_t GetChildCount(const NodeID& node) const override
    {
        const auto* position = Checked(node);
        const auto store = BGTasksPanel::GetBackgroundTaskStore();
        return position && position->Get() < 0 && store ? store->GetTaskCount() : 0;
    }
    // An index past the end gives the invalid node, so a list that has shrunk since the count was
    // taken yields no row for a task that is gone.
    [[nodiscard]] NodeID GetNthChild(const NodeID& node, int32_t nth) const override
    {
        return nth >= 0 && nth < GetChildCount(node) ? NodeID(IntNodeID(nth)) : kInvalidNodeID;
    }
    // The position is itself the index, so the parent is not needed. The root and nodes of another
    // type give -1.
    [[nodiscard]] int32_t GetChildIndex(const NodeID&, const NodeID& child) const override
    {
        const auto* position = Checked(child);
        return position ? position->Get() : -1;
    }

private:
    static const IntNodeID* Checked(const NodeID& node)
    {
        const auto* position = node.As<IntNodeID>();
        if (!position)
            ASSERT_FAIL("About to use nil TreeNodePtr!");
        return position;
    }
};

// Makes the rows of the tree and fills them. Rows are alike when made, and what sets one apart
// comes from its task in ApplyNodeIDToWidget.
class BGUIPanelTreeWidgetMgr final : public CTreeViewWidgetMgr {
public:
    using CTreeViewWidgetMgr::CTreeViewWidgetMgr;

    [[nodiscard]] InterfacePtr<IControlView> CreateWidgetForNode(const NodeID&) override
    {
        // All three pictures are loaded once, when the row is made. Fill then only chooses which
        // of them is visible.
        auto row = BGTasksPanel::LoadView(kTasksPanelRowView);
        for (const auto& [widget, icon] : kRowIcons)
            BGTasksPanel::SetIcon(row.get(), widget, icon);
        return row;
    }
    [[nodiscard]] WidgetID GetWidgetTypeForNode(const NodeID&) const override { return kRowWidgetType; }

    // Returns false only when there is no store. A node without a task that the user started
    // returns true and leaves the row as it stands.
    bool ApplyNodeIDToWidget(const NodeID& node, IControlView& row) override
    {
        const auto store = BGTasksPanel::GetBackgroundTaskStore();
        if (!store)
            return false;
        // The copy has to stay in scope until Fill is done, since `task` points into it.
        const auto tasks = Tasks(*store);
        const BGUITaskNode* task = At(tasks, node);
        if (!task || !IsUserInitiatedTask(task->task.GetJobSpec()))
            return true;
        Fill(row, BGTasksPanel::LookOf(*task));
        return true;
    }

private:
    static constexpr std::pair<WidgetID, const char*> kRowIcons[] = {
        {kUnderWayIconWidget, "alert-under-way"}, {kEndedIconWidget, "alert"}, {kFailureIconWidget, "failure"}};

    // A row can be filled again with another state or another task, so each widget's visibility is
    // set both ways. Showing without ever hiding would leave parts of the former look behind.
    static void Fill(const IControlView& row, const BGTasksPanel::RowLook& look)
    {
        using BGTasksPanel::RowIcon;
        SetText(&row, kNameWidget, look.name);
        SetText(&row, kDocumentWidget, look.document);
        // Of the progress bar, the busy bar and the gap exactly one is visible, because LookOf
        // does not turn on both bars. The gap stands in when neither is shown, as for a queued
        // task.
        ShowWidget(&row, kProgressWidget, look.showProgress);
        ShowWidget(&row, kPercentWidget, look.showProgress);
        EnableWidget(&row, kProgressWidget, look.enableProgress);
        EnableWidget(&row, kPercentWidget, look.enableProgress);
        ShowWidget(&row, kBusyBarWidget, look.showBusyBar);
        ShowWidget(&row, kGapWidget, !look.showProgress && !look.showBusyBar);
        if (const InterfacePtr<IProgressBarControlData> bar{FindIn(&row, kProgressWidget).get()}) {
            bar->SetRange(0, kProgressRange);
            bar->SetModeFlag(false);
            bar->SetValue(look.progress);
        }
        // A hidden busy bar is left alone, while the progress bar above gets its value even when
        // hidden.
        if (const InterfacePtr<IProgressBarControlData> busy{FindIn(&row, kBusyBarWidget).get()};
            busy && look.showBusyBar) {
            busy->SetRange(0, kProgressRange);
            busy->SetModeFlag(true);
            busy->SetValue(kBusyBarValue);
        }
        ShowWidget(&row, kUnderWayIconWidget, look.icon == RowIcon::kAlertUnderWay);
        ShowWidget(&row, kEndedIconWidget, look.icon == RowIcon::kAlertEnded);
        ShowWidget(&row, kFailureIconWidget, look.icon == RowIcon::kFailure);
        // The session flag changes only for states that say something about it. For the others
        // `ended` has no value and the flag keeps what an earlier row wrote.
        if (look.ended)
            TessarySessionDataManager::GetInstance().Insert(kTaskEndedShownKey, *look.ended);
        // The division drops the fraction, so 9990 reads "99%" and only the full 10000 reads
        // "100%".
        SetText(&row, kPercentWidget, ZqString::Literal(std::to_string(look.progress / 100) + "%"));
        // An empty state hides its widget, so a running task without a failure shows only its bar.
        ShowWidget(&row, kStateWidget, !look.state.IsEmpty());
        SetText(&row, kStateWidget, look.state);
        ShowWidget(&row, kCancelWidget, look.showCancel);
        EnableWidget(&row, kCancelWidget, look.enableCancel);
        // A longer percentage or state asks for more room than the row gave it when it was laid out.
        LayOut(&row);
    }
};

/// On a row: its cancel button cancels the row's task.
class BGUIPanelTreeElementObserver final : public CObserver {
public:
    using CObserver::CObserver;

    // Attaches to the button inside this row alone, so each row hears its own button.
    void AutoAttach() override
    {
        if (const auto button = FindIn(this, kCancelWidget))
            AttachTo(button.get(), IBooleanControlData::kIID);
    }
    void AutoDetach() override
    {
        if (const auto button = FindIn(this, kCancelWidget))
            DetachFrom(button.get(), IBooleanControlData::kIID);
    }

    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        // Only the button's change to true counts as a click.
        if (protocol != IBooleanControlData::kIID || change != kTrueStateMessage)
            return;
        const InterfacePtr<IWidgetParent> parent(this);
        const auto row = parent ? parent->QueryParent<ITreeRowNode>() : InterfacePtr<ITreeRowNode>{};
        const auto store = BGTasksPanel::GetBackgroundTaskStore();
        if (row && store) {
            // The row's node is matched against the list as it is at the click. A position that is
            // out of range by then gives null, and nothing is cancelled.
            const auto tasks = Tasks(*store);
            if (const BGUITaskNode* task = At(tasks, row->GetNodeID())) {
                // The listed copy may lag behind the monitor, so the task is asked for again by
                // its ID and cancelled only if the monitor still knows it.
                const TaskInfo fresh = TaskMonitor::Instance().GetTaskInfo(task->task.GetTaskID());
                if (fresh.IsValid())
                    TaskMonitor::Instance().CancelTask(fresh);
            }
        }
        // Done whether or not a task was cancelled, so that a click on the button leaves no row
        // selected.
        if (const auto tree =
                parent ? parent->QueryParent<ITreeSelectionController>() : InterfacePtr<ITreeSelectionController>{})
            tree->DeselectAll();
    }
};

/// Brings the panel to the panel manager once the interface is up, so that it floats on its own, hidden until it is
/// asked for, instead of joining the tab group that the host docks at start; and keeps it in step with the store: rows
/// come and go with the tasks, are filled again at each refresh, and a selected finished task shows its alerts.
class BGUIPanelStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override { Adopt(); }
    // Undoes the attachments that Adopt made through the observer on this same boss.
    void Shutdown() override
    {
        if (const InterfacePtr<IObserver> observer{this})
            observer->AutoDetach();
    }

private:
    // The panel is adopted before the observer attaches, because the observer finds it through the
    // panel manager by its action ID. Attached earlier, it would miss the tree and both buttons.
    void Adopt()
    {
        const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        // A panel already known under this action is kept, so a repeated start does not add a
        // second one.
        if (!panels || panels->HasPanelWithActionID(kBackgroundTasksPanelAction))
            return;
        const auto view = BGTasksPanel::LoadView(kTasksPanelView, kPanelMinimumWidth);
        if (!view)
            return;
        // It starts within the limits that it keeps to when the user sizes it.
        view->Resize(BGTasksPanel::WithinPanelLimits(view->GetFrame().Dimensions()), false);
        panels->AdoptPanel(PaletteRefType::kTabPanelContainer, view.get(), true,
                           ZqString("$$$/BackgroundTasks/PanelName").Translated(), kBackgroundTasksPanelAction, {}, 0,
                           0, {}, {});
        panels->HidePanelByActionID(kBackgroundTasksPanelAction);
        // Sets the look for no selection and builds the rows for tasks that were listed before the
        // panel existed.
        Prepare(view.get());
        if (const InterfacePtr<IObserver> observer{this})
            observer->AutoAttach();
    }

    // With nothing selected there are no alerts to clear and no failed export to explain, so the
    // button starts disabled and the link hidden.
    static void Prepare(const IControlView* panel)
    {
        EnableWidget(panel, kClearButtonWidget, false);
        ShowWidget(panel, kHelpLinkWidget, false);
        if (const InterfacePtr<ITreeViewWidgetMgr> rows{FindIn(panel, kTreeWidget).get()})
            rows->ChangeRoot();
    }
};

// Hears the store's messages, the tree's selection and both buttons in one place, and tells them
// apart by protocol first and then by message. It sits on the startup boss and not on the panel,
// so it looks the panel up again at each update.
class BGUIPanelObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override { Attach(true); }
    void AutoDetach() override { Attach(false); }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void*) override
    {
        IControlView* panel = Panel();
        const InterfacePtr<ITreeViewWidgetMgr> rows(panel ? FindIn(panel, kTreeWidget).get() : nullptr);
        const auto store = BGTasksPanel::GetBackgroundTaskStore();
        // The rows come from the panel's tree, so a missing panel ends here too, before anything
        // below uses it.
        if (!rows || !store) {
            ASSERT_FAIL("TreeView not initialised in BGUIPanelObserver");
            return;
        }
        const InterfacePtr<ITreeSelectionController> selection(rows);
        // The loop keeps the rows as they are and only refreshes their contents. The selected task
        // may have finished meanwhile, so the alert text is worked out again after it.
        if (protocol == kBackgroundTaskRefreshProtocol) {
            // Each row is filled again from its task as it stands.
            for (int32_t position = 0; position < store->GetTaskCount(); ++position)
                rows->NodeChanged(IntNodeID(position));
            ShowSelected(panel, *store, selection.get());
        } else if (protocol == kBackgroundTaskListProtocol && change == kBackgroundTaskAddedMessage) {
            // A new task is expected at the end of the store's list, so with three tasks after the
            // addition the new row is node 2.
            rows->NodeAdded(IntNodeID(store->GetTaskCount() - 1));
        } else if (protocol == kBackgroundTaskListProtocol && change == kBackgroundTaskErasedMessage) {
            // The tasks after the erased one have moved up by a position, so the old nodes no
            // longer name the same tasks and the whole tree is rebuilt.
            rows->ChangeRoot();
            ShowSelected(panel, *store, selection.get());
        } else if (protocol == ITreeSelectionController::kIID && change == kListSelectionChangedMessage) {
            ShowSelected(panel, *store, selection.get());
        } else if (protocol == IBooleanControlData::kIID && change == kTrueStateMessage) {
            // The help link and the clear button send the same protocol and message, and only the
            // widget ID of the sender tells them apart.
            const InterfacePtr<IControlView> clicked(subject);
            if (clicked && clicked->GetWidgetID() == kHelpLinkWidget)
                BGTasksPanel::OpenExportHelp();
            else
                Clear(panel, *store, selection.get());
        }
    }

private:
    static IControlView* Panel()
    {
        const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        return panels ? panels->GetPanelFromActionID(kBackgroundTasksPanelAction) : nullptr;
    }

    // One table serves both directions, so what is attached is also what gets detached. Subjects
    // that cannot be found stay null and are skipped.
    void Attach(bool attach)
    {
        const auto workspace = FromWorkspace<ISubject>();
        IControlView* panel = Panel();
        const auto tree = panel ? FindIn(panel, kTreeWidget) : InterfacePtr<IControlView>{};
        const auto clear = panel ? FindIn(panel, kClearButtonWidget) : InterfacePtr<IControlView>{};
        const auto help = panel ? FindIn(panel, kHelpLinkWidget) : InterfacePtr<IControlView>{};
        // In this host a lazy notification waits for the next command, so the once-a-second refresh is heard at once.
        const std::pair<ISubject*, ZqIID> subjects[] = {
            {workspace.get(), kBackgroundTaskRefreshProtocol},
            {workspace.get(), kBackgroundTaskListProtocol},
            {InterfacePtr<ISubject>(tree.get()).get(), ITreeSelectionController::kIID},
            {InterfacePtr<ISubject>(clear.get()).get(), IBooleanControlData::kIID},
            {InterfacePtr<ISubject>(help.get()).get(), IBooleanControlData::kIID},
        };
        for (const auto& [subject, protocol] : subjects) {
            if (!subject)
                continue;
            // The current state is checked first, so repeated calls neither attach the observer
            // twice nor detach it when it is not attached.
            const bool attached = subject->IsAttached(this, protocol);
            if (attach && !attached)
                subject->AttachObserver(this, protocol);
            else if (!attach && attached)
                subject->DetachObserver(this, protocol);
        }
    }

    // Only the first selected row counts. The pointer refers into `tasks` and is null when nothing
    // is selected or the position is no longer listed.
    static const BGUITaskNode* Selected(const std::vector<BGUITaskNode>& tasks,
                                        const ITreeSelectionController* selection)
    {
        const auto selected = selection ? selection->GetSelectedItems() : std::vector<NodeID>{};
        return selected.empty() ? nullptr : At(tasks, selected.front());
    }

    // Sets the alert text, the clear button and the help link from the selected task. Without a
    // selection, or with a task still under way, it shows the placeholder and disables the button.
    static void ShowSelected(IControlView* panel, const IBackgroundTaskAlertData& store,
                             const ITreeSelectionController* selection)
    {
        const auto tasks = Tasks(store);
        const BGUITaskNode* task = Selected(tasks, selection);
        const bool finished = task && IsFinishedState(task->task.GetCurrentState());
        SetText(panel, kAlertTextWidget, finished ? BGTasksPanel::AlertTextOf(*task) : ZqString(kNoAlertText));
        EnableWidget(panel, kClearButtonWidget, finished);
        // A narrower test than `finished`: a task that completed with alerts can be cleared but
        // has no help link.
        ShowWidget(panel, kHelpLinkWidget, task && task->task.GetCurrentState() == TaskState::kFailed);
        // The alerts take the room of the text that stood there before them, up to the panel's width.
        LayOut(panel);
    }

    // Acknowledges the selected task's alerts and puts the panel back to its look without a
    // selection. The text and button are reset here directly, without waiting for a message from
    // the store or the tree.
    static void Clear(IControlView* panel, IBackgroundTaskAlertData& store, ITreeSelectionController* selection)
    {
        const auto tasks = Tasks(store);
        // The task ID comes from the copied list, so it stays valid even if acknowledging changes
        // the store.
        if (const BGUITaskNode* task = Selected(tasks, selection))
            store.AcknowledgeTaskAlerts(task->task.GetTaskID());
        SetText(panel, kAlertTextWidget, kNoAlertText);
        EnableWidget(panel, kClearButtonWidget, false);
        LayOut(panel);
        if (selection)
            selection->DeselectAll();
    }
};

/// The panel keeps to a size at which its list and its rows read: 400 to 600 wide and 230 to 494 high, the list taking
/// what the rest leaves.
class BGUIPanelView final : public CControlView {
public:
    using CControlView::CControlView;

    // Limits the panel first, then lets the list adjust the height it would get, and returns a
    // size that fits both.
    [[nodiscard]] ZqPoint ConstrainDimensions(ZqPoint dimensions) const override
    {
        const ZqPoint held = BGTasksPanel::WithinPanelLimits(dimensions);
        const auto tree = FindIn(this, kTreeWidget);
        if (!tree)
            return held;
        // The height taken by all but the list. With a panel 300 high and a list of 200 it is 100,
        // so a request for 600 is held to 494 and the list is asked about 394. If it settles for
        // 380, the panel becomes 480.
        const ZqReal chrome = GetFrame().Height() - tree->GetFrame().Height();
        const ZqPoint list = tree->ConstrainDimensions({held.x, held.y - chrome});
        return {list.x, list.y + chrome};
    }
};

constexpr ImplementationOf<ITreeViewHierarchyAdapter> kBGUIPanelTreeViewAdapterImpl{137258};
constexpr ImplementationOf<ITreeViewWidgetMgr> kBGUIPanelTreeWidgetMgrImpl{137259};
constexpr ImplementationOf<IObserver> kBGUIPanelTreeElementObserverImpl{137260};
constexpr ImplementationOf<IObserver> kBGUIPanelObserverImpl{91380};
constexpr ImplementationOf<IStartupShutdownService> kBGUIPanelStartupImpl{"BGUIPanelStartup"};

REGISTER_IMPLEMENTATION(BGUIPanelTreeViewAdapter, kBGUIPanelTreeViewAdapterImpl);
REGISTER_IMPLEMENTATION(BGUIPanelTreeWidgetMgr, kBGUIPanelTreeWidgetMgrImpl);
REGISTER_IMPLEMENTATION(BGUIPanelTreeElementObserver, kBGUIPanelTreeElementObserverImpl);
REGISTER_IMPLEMENTATION(BGUIPanelObserver, kBGUIPanelObserverImpl);
REGISTER_IMPLEMENTATION(BGUIPanelStartup, kBGUIPanelStartupImpl);
constexpr ImplementationOf<IControlView> kBGUIPanelViewImpl{91381};
REGISTER_IMPLEMENTATION(BGUIPanelView, kBGUIPanelViewImpl);

// The adapter and the widget manager share the tree's boss, on top of what the general tree widget
// brings.
const BossClass kTree{kTreeBoss, kTreeWidgetBoss, {kBGUIPanelTreeViewAdapterImpl, kBGUIPanelTreeWidgetMgrImpl}};
const BossClass kPanel{IdFromName<ClassID>("BGUIPanelViewBoss"), kPanelWidgetBoss, {kBGUIPanelViewImpl}};
// The row's boss carries the cancel observer, so each row made from it watches its own button.
const BossClass kRow{kRowBoss, kPanelWidgetBoss, {kBGUIPanelTreeElementObserverImpl}};
// The observer shares the boss with the startup service, which is how Startup and Shutdown reach
// it through `this`.
const BossClass kProvider{IdFromName<ClassID>("BGUIPanelStartupBoss"),
                          {Provides<kLazyStartupShutdownService>(), kBGUIPanelStartupImpl, kBGUIPanelObserverImpl}};

} // namespace

namespace BGTasksPanel {

// Both sides are translated before they are compared, so the test works on the text in the
// language in use and holds whether the name is a key or its translation.
bool IsFontActivation(const ZqString& name)
{
    return name.Translated().GetWideString() == ZqString("Activating Font").Translated().GetWideString();
}

// Works out a row's whole look from the task alone, without touching a widget. What a state does
// not set keeps the value that RowLook starts with.
RowLook LookOf(const BGUITaskNode& node)
{
    const TaskInfo& task = node.task;
    const AsyncWorkPacketJobSpec& spec = task.GetJobSpec();
    RowLook look{.name = spec.name, .document = DocumentNameOf(spec)};
    // The monitor's value is used as a fraction of one: 0.25 becomes 2500, which Fill shows as
    // "25%".
    look.progress = static_cast<int32_t>(task.GetTaskCompletionPercentage() * kProgressRange);
    // Whether Cancel can be pressed depends on the task's kind, while whether it is shown depends
    // on the state below.
    look.enableCancel = IsCancellableTask(spec);
    const bool fonts = IsFontActivation(spec.name);
    look.enableProgress = !fonts;
    const bool unseen = node.UnseenAlertCount() > 0;
    // Sets only the text and the icon. No bar or Cancel is turned on, so a failed row shows
    // neither.
    const auto failedWith = [&look] {
        look.state = "kFailedWithAlert";
        look.icon = RowIcon::kFailure;
    };
    const auto running = [&look, fonts] {
        // Fonts are activated without a measure of how far that is: the second bar only shows that it goes on.
        look.showBusyBar = fonts;
        look.showProgress = !fonts;
        look.showCancel = !fonts;
    };
    switch (task.GetCurrentState()) {
    case TaskState::kQueued:
        // The states are keys for the displayed text, not the text itself.
        look.state = "kQueuedStr";
        look.showCancel = !fonts;
        break;
    case TaskState::kRunning:
    case TaskState::kResumed:
        // A failure alert outranks the running state: the row reads as failed at once, without bar
        // or Cancel, although the task has not ended.
        if (node.failureAlerts > 0) {
            failedWith();
            break;
        }
        running();
        if (unseen)
            look.icon = RowIcon::kAlertUnderWay;
        break;
    case TaskState::kCompleted:
    case TaskState::kFailed:
        look.ended = true;
        // Failure is tested before unseen alerts, since a failed task usually has those too and
        // would otherwise read as complete.
        if (Failed(node)) {
            failedWith();
        } else if (unseen) {
            look.state = "kCompleteWithAlert";
            look.icon = RowIcon::kAlertEnded;
        } else {
            running(); // It keeps the look it had while it ran, until it leaves.
        }
        break;
    case TaskState::kCancelling:
        // Holds false, not an empty value, so Fill writes it and clears the session flag.
        look.ended = false;
        look.state = "kTaskCancelling";
        if (unseen)
            look.icon = RowIcon::kAlertEnded;
        break;
    case TaskState::kCancelled:
        look.state = "kTaskCancelled";
        if (unseen)
            look.icon = RowIcon::kAlertEnded;
        break;
    case TaskState::kWaiting:
        look.state = "kWaitingStr";
        // Shown for font activation as well, unlike in the queued and running states.
        look.showCancel = true;
        if (unseen)
            look.icon = RowIcon::kAlertUnderWay;
        break;
    default:
        // An unknown state still gets a row with its name, document and Cancel setting, but no
        // state text, bar or icon.
        ASSERT_FAIL("BGUIPanelTreeWidgetMgr::GetBackgroundTasks - Unknown task state!");
    }
    return look;
}

// Gives text only for a finished task, and only from alerts not yet seen, so the result is empty
// once they are acknowledged. The messages are joined in order with nothing between them.
ZqString AlertTextOf(const BGUITaskNode& node)
{
    if (!IsFinishedState(node.task.GetCurrentState()))
        return {};
    std::vector<AlertMessage> unseen;
    node.GetUnseenAlerts(unseen);
    std::u16string text;
    for (const AlertMessage& alert : unseen)
        text += alert.message.Translated().GetWideString();
    // The parts are translated already, so the joined text is passed on as a literal and not as a
    // key.
    return ZqString::Literal(text);
}

// The resource's number is the file's name, and the first match is taken. The result is null when
// no file is found, which Adopt tests for.
InterfacePtr<IControlView> LoadView(ResourceID resource, double minimumWidth)
{
    const auto files = Resources::FindAll("/" + std::to_string(ToNumber(resource)) + ".view");
    if (files.empty())
        return {};
    return ResourceView::Make(files.front(), static_cast<float>(minimumWidth));
}

// Brings each side into its range separately: 350 by 600 becomes 400 by 494.
ZqPoint WithinPanelLimits(ZqPoint dimensions)
{
    // A value beyond a limit by no more than this is returned unchanged, so rounding in the layout
    // does not count as a new size.
    constexpr ZqReal kTolerance = 0.00000001;
    const auto within = [](ZqReal value, ZqReal low, ZqReal high) {
        if (value < low - kTolerance)
            return low;
        return value > high + kTolerance ? high : value;
    };
    return {within(dimensions.x, 400, 600), within(dimensions.y, 230, 494)};
}

// The site comes from the translated strings, so it can differ by language. The page is appended
// as it is, with no separator added.
std::string HelpAddress(std::string_view page)
{
    return ZqString("Tessary_Help_Site").Translated().GetUTF8String() + std::string(page);
}

void OpenExportHelp()
{
    ShellUtils::OpenInBrowser(HelpAddress(kExportHelpPage));
}

// Leaves the picture as it was when the view, the widget or the icon file is missing.
void SetIcon(const IZqUnknown* view, WidgetID widget, std::string_view icon)
{
    const InterfacePtr<IHostedWidgetNode> hosted(view ? FindIn(view, widget).get() : nullptr);
    auto* picture = hosted ? hosted->GetControl<lumoui::controls::ImageView>() : nullptr;
    const auto file = Resources::Find(kResourceOwner, "icons/" + std::string(icon) + ".svg");
    if (!picture || !file)
        return;
    // The whole file is read into memory, since the image is built from the SVG text and not from
    // a path.
    std::ifstream input(file->GetPath());
    std::stringstream text;
    text << input.rdbuf();
    picture->SetImage(lumoui::MakeRef<lumoui::scrivet::SVGImage>(text.str()));
}

// Looks the service up in the session's registry at each call and keeps no pointer to it. The
// result is null without a session registry or provider, so each caller has to test it.
InterfacePtr<IBackgroundTaskAlertData> GetBackgroundTaskStore()
{
    const auto registry = FromSession<IServiceRegistry>();
    const auto provider = registry ? registry->QueryProviderByClass(kBackgroundTaskService, kBackgroundTaskServiceBoss)
                                   : IServiceRegistry::Provider{};
    return InterfacePtr<IBackgroundTaskAlertData>(provider.get());
}

} // namespace BGTasksPanel
