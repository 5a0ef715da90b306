/*
 * Shows the unseen alerts of background tasks in a dialog: a tree of tasks with their alerts below
 * them, under a heading that counts the problems. The parts keep no list of their own; they reach
 * the service that opened the dialog through a pointer on its panel and ask that service's alert
 * store afresh. The hierarchy adapter turns the store's tasks and alerts into node IDs, and the
 * widget manager loads a row for a node and fills it. The controller fills the dialog as it opens,
 * and the observer redoes heading, tree and size, in that order, when the session announces a
 * change.
 */
#include "plugin/feedback/tasks/BGAlertsDialog.h"

#include "hostlib/base/ShellUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IData.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IExportHelpFlag.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "hostlib/widgets/trees/CTreeViewWidgetMgr.h"
#include "hostlib/widgets/trees/ITreeViewHierarchyAdapter.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/system/System.h"
#include "plugin/feedback/tasks/BGTasksPanel.h"
#include "plugin/feedback/tasks/BackgroundTaskService.h"
#include "plugin/feedback/tasks/api/BackgroundTaskIds.h"
#include "plugin/feedback/tasks/api/IBGTaskAlertsDlgMgr.h"
#include "plugin/feedback/tasks/api/IBackgroundTaskAlertData.h"

#include <algorithm>
#include <optional>
#include <string>

namespace BGAlertsDialog {

namespace {

constexpr WidgetID kTreeWidget{91249};
constexpr WidgetID kHeadingWidget{91252};
constexpr WidgetID kFailureIconWidget{91247};
constexpr WidgetID kAutomaticCheckBoxWidget{91254};
constexpr WidgetID kHelpLinkWidget{100355};
constexpr WidgetID kTaskRowType{91250};
constexpr WidgetID kTaskTextWidget{91253};
constexpr WidgetID kAlertRowType{91279};
constexpr WidgetID kAlertTextWidget{91280};

constexpr lumoui::ColorRGBA kFailureColour{1.0f, 0.0f, 0.0f, 1.0f};
/// An alert's row shows this many lines of its text at most; the rest is in its tip.
constexpr int kShownAlertLines = 3;

/// Behind the help link in place of the page on exporting in the background, for an interchange export's alert.
constexpr std::string_view kInterchangeExportHelpPage = "/go/tyml_export";

// The ID is derived from the name, so changing the string makes it a different class.
constexpr auto kDialogBossClass = IdFromName<ClassID>("BGUIAlertDialogBoss");
/// The help link, whose `IStringValue` holds the address it opens.
constexpr auto kHelpLinkBossClass = IdFromName<ClassID>("BGUIAlertHelpLinkBoss");
constexpr auto kTreeBossClass = IdFromName<ClassID>("BGUIAlertTreeBoss");
/// A task row's text, which knows whether its task failed.
constexpr auto kTaskTextBossClass = IdFromName<ClassID>("BackgroundTaskAlertsStaticTextBoss");
/// An alert's row, which keeps its text laid out.
constexpr auto kAlertRowBossClass = IdFromName<ClassID>("BGAlertRowBoss");
/// An alert row's text, with the whole text as its tip.
constexpr auto kAlertTextBossClass = IdFromName<ClassID>("BGAlertStaticMultiLineBoss");

/// "^1" and "^2" in a translated text.
ZqString Replaced(const ZqString& key, std::u16string_view first, std::u16string_view second = {})
{
    // The key is translated before the marks are filled, since the marks stand in the translation
    // and not in the key.
    std::u16string text = key.Translated().GetWideString();
    // Each mark is filled at its first occurrence only, and "^2" is looked for in the text that
    // already holds the first value. With no second value given, "^2" is replaced by an empty text
    // and so disappears.
    for (const auto& [mark, value] :
         {std::pair{std::u16string_view(u"^1"), first}, std::pair{std::u16string_view(u"^2"), second}}) {
        if (const auto at = text.find(mark); at != std::u16string::npos)
            text.replace(at, mark.size(), value);
    }
    return ZqString::Literal(text);
}

std::u16string Decimal(int64_t number)
{
    return ZqString::AsNumber(number).GetWideString();
}

/// The manager that opened the dialog, through the pointer it left on the dialog's panel.
InterfacePtr<IZqUnknown> ServiceOf(const IZqUnknown* dialogPart)
{
    const InterfacePtr<IWidgetParent> parent(dialogPart);
    // The dialog's boss carries the pointer itself, so the controller and the observer find it at
    // once. The tree's adapter and row manager sit on another boss and have to ask up through
    // their parents.
    InterfacePtr<IPointerValue> pointer(dialogPart);
    if (!pointer && parent)
        pointer = parent->QueryParent<IPointerValue>();
    return InterfacePtr<IZqUnknown>(pointer ? pointer->Get() : nullptr);
}

InterfacePtr<IBackgroundTaskAlertData> StoreOf(const IZqUnknown* dialogPart)
{
    // The store is an interface of the same service object, so it is missing whenever the service
    // is; callers test the result before they use it.
    const auto service = ServiceOf(dialogPart);
    return InterfacePtr<IBackgroundTaskAlertData>(service.get());
}

InterfacePtr<IControlView> FindIn(const IZqUnknown* panel, WidgetID widget)
{
    const InterfacePtr<IPanelControlData> children(panel);
    // A panel without child data gives an empty pointer just as a missing widget does, so callers
    // need to test only the interface they ask for in the end.
    return children ? children->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

void SetHelpAddress(const IZqUnknown* dialog, std::string_view page)
{
    if (const InterfacePtr<IStringValue> address{FindIn(dialog, kHelpLinkWidget).get()})
        address->Set(ZqString::Literal(BGTasksPanel::HelpAddress(page)));
}

/// The session workspace's flag: the alert that arrives is an interchange export's.
InterfacePtr<IExportHelpFlag> ExportHelpFlag()
{
    return FromWorkspace<IExportHelpFlag>();
}

void ClearExportHelp()
{
    // The flag belongs to the workspace and not to the dialog, so closing the dialog does not
    // lower it; that has to be done here.
    if (const auto flag = ExportHelpFlag())
        flag->SetExportHelp(false);
}

void UpdateAlertsHeading(const IZqUnknown* dialog)
{
    const auto store = StoreOf(dialog);
    if (!store) {
        ASSERT_FAIL("Tree, maintaining alerts not found");
        return;
    }
    if (const InterfacePtr<ITextControlData> heading{FindIn(dialog, kHeadingWidget).get()})
        heading->SetString(Heading(*store), true, false);
    // CountFailedTasks insists on a place for the total, but only its result counts here: the icon
    // shows as soon as one task has failed.
    int32_t total = 0;
    if (const auto icon = FindIn(dialog, kFailureIconWidget))
        icon->Show(store->CountFailedTasks(total) > 0);
}

lumoui::controls::Label* LabelOf(const IZqUnknown* widget)
{
    const InterfacePtr<IHostedWidgetNode> hosted(widget);
    // Null both for a widget without a hosted node and for one whose control is not a label.
    return hosted ? hosted->GetControl<lumoui::controls::Label>() : nullptr;
}

/// An alert's text wraps within its row to at most its three lines, the last ending in an ellipsis when there is more,
/// and reads in the theme's text colour.
void LayOutAlertText(const IZqUnknown* field)
{
    auto* label = LabelOf(field);
    if (!label) {
        ASSERT_FAIL("Color control not found for ML Widget");
        return;
    }
    label->SetMaxLines(kShownAlertLines);
    label->SetTextColor(std::nullopt);
}

// Wherever both are called this comes before FitTreeToAlerts, which takes the list's width from
// the rows that the tree then has.
void RebuildTree(const IZqUnknown* dialog)
{
    const InterfacePtr<ITreeViewWidgetMgr> rows(FindIn(dialog, kTreeWidget).get());
    if (!rows) {
        ASSERT_FAIL("Treeviewmgr for tree widget not found");
        return;
    }
    rows->ChangeRoot(true);
}

/// The height of the tallest alert's row, with a line between rows; 0 when none needs more than the usual height.
float TallestAlertRow(const IBackgroundTaskAlertData* store, float usualHeight)
{
    // A single row view is loaded outside the tree to measure with: each alert's text is put in
    // its label in turn and the preferred height of the whole row is read, margins and all.
    const auto row = store ? BGTasksPanel::LoadView(kAlertsDialogAlertRowView) : InterfacePtr<IControlView>{};
    const InterfacePtr<IHostedWidgetNode> content(row.get());
    const auto field = row ? FindIn(row.get(), kAlertTextWidget) : InterfacePtr<IControlView>{};
    auto* box = content ? content->GetControl<lumoui::controls::Box>() : nullptr;
    auto* label = LabelOf(field.get());
    // Without a store no row is loaded and the box stays null, so this test also covers the use of
    // the store in the loop below.
    if (!box || !label)
        return 0;
    // The line limit has to be set before measuring; otherwise a long alert would be measured at
    // its full height and not at three lines.
    LayOutAlertText(field.get());
    float tallest = 0;
    for (uint32_t nth = 0; nth < store->CountTasksWithUnseenAlerts(); ++nth) {
        BGUITaskNode task;
        store->GetNthAlertingTask(task, int32_t(nth));
        for (int32_t alert = 0; alert < task.UnseenAlertCount(); ++alert) {
            ZqString text;
            store->GetUnseenAlert(task.task.GetTaskID(), alert, text);
            label->SetText(text.Translated().GetWideString());
            tallest = std::max(tallest, lumoui::controls::PreferredSizeOf(*box).height);
        }
    }
    // With a usual height of 20, a tallest row of 52 gives 53, while a tallest of 20 or less gives
    // 0, which leaves the tree at its usual height.
    return tallest > usualHeight ? tallest + 1 : 0;
}

/// The list as wide as its widest row needs, an alert wrapping within its own row's width; the dialog's window keeps
/// it within the screen, where a task's row too long for it ends in an ellipsis.
void FitTreeToAlerts(const IZqUnknown* dialog)
{
    const InterfacePtr<IHostedWidgetNode> hosted(FindIn(dialog, kTreeWidget).get());
    auto* tree = hosted ? hosted->GetControl<lumoui::controls::TreeView>() : nullptr;
    if (!tree)
        return;
    // Rows are as tall as the tallest alert needs, so that each shows up to its three lines.
    tree->SetRowHeight(0);
    // The height set last time has to be gone before GetRowHeight is read here. If rows still
    // stood at 53 from an earlier update, an alert that needs 52 would not count as taller, the
    // result would be 0 and the rows would fall back to a height that cuts it off.
    tree->SetRowHeight(TallestAlertRow(StoreOf(dialog).get(), tree->GetRowHeight()));
    // Read only now, because the preferred height depends on the row height just set; of this size
    // only the width is then replaced.
    auto size = tree->GetPreferredSize();
    size.width = tree->GetWidthForRows();
    tree->SetFixedSize(size);
}

// Null when the node is of another class. Callers take that as a node with no parent and no
// children.
const BackgroundTaskAlertsNodeID* AsAlertNode(const NodeID& node)
{
    return node.As<BackgroundTaskAlertsNodeID>();
}

// The root is made anew at each call. That works because nodes are compared by task ID and alert
// index, and both are fixed here.
NodeID Root()
{
    return BackgroundTaskAlertsNodeID(BackgroundTaskAlertsNodeID::kRootTask, -1, {});
}

// Presents the store as root, tasks and alerts. An alert has two numbers that must not be mixed
// up: its position among the task's unseen alerts, which the tree counts by, and its index, which
// the node keeps. If the store answers position 0 with index 2, the node holds 2, and
// GetChildIndex has the store turn 2 back into 0.
class BackgroundTaskAlertsTreeViewAdapter final : public CZqUnknown<ITreeViewHierarchyAdapter> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] NodeID GetRootNode() const override { return Root(); }

    [[nodiscard]] NodeID GetParentNode(const NodeID& node) const override
    {
        const auto* alerts = AsAlertNode(node);
        if (!alerts || alerts->IsRootNode())
            return kInvalidNodeID;
        if (alerts->IsTaskNode())
            return Root();
        // The name is only for show. Should the store be missing, the node still equals the task's
        // own node, since Compare does not look at the text.
        ZqString name;
        if (const auto store = StoreOf(this))
            store->GetTaskName(name, alerts->GetTaskID());
        return BackgroundTaskAlertsNodeID(alerts->GetTaskID(), -1, name);
    }

    [[nodiscard]] int32_t GetChildCount(const NodeID& node) const override
    {
        const auto* alerts = AsAlertNode(node);
        if (!alerts)
            return 0;
        const auto store = StoreOf(this);
        if (!store) {
            ASSERT_FAIL("Could not get IBackgroundTaskAlertData interface in "
                        "BackgroundTaskAlertsTreeViewAdapter::GetNumChildren");
            return 0;
        }
        if (alerts->IsRootNode())
            return static_cast<int32_t>(store->CountTasksWithUnseenAlerts());
        // Alerts are the leaves of the tree, so they have no children.
        return alerts->IsTaskNode() ? store->GetUnseenAlertCount(alerts->GetTaskID()) : 0;
    }

    [[nodiscard]] NodeID GetNthChild(const NodeID& node, int32_t nth) const override
    {
        const auto* alerts = AsAlertNode(node);
        // GetChildCount is 0 for an alert node, so every position under one fails here, and the
        // code below deals with the root and with tasks only.
        if (!alerts || nth < 0 || nth >= GetChildCount(node))
            return kInvalidNodeID;
        const auto store = StoreOf(this);
        if (!store) {
            ASSERT_FAIL("Could not get IBackgroundTaskAlertData interface in "
                        "BackgroundTaskAlertsTreeViewAdapter::GetNthChild");
            return kInvalidNodeID;
        }
        if (alerts->IsRootNode()) {
            BGUITaskNode task;
            store->GetNthAlertingTask(task, nth);
            return BackgroundTaskAlertsNodeID(task.task.GetTaskID(), -1, task.task.GetJobSpec().name);
        }
        ZqString text;
        const int32_t index = store->GetUnseenAlert(alerts->GetTaskID(), nth, text);
        // A negative index is the store's sign that it has no such alert, so no node is made from
        // it.
        return index < 0 ? kInvalidNodeID : NodeID(BackgroundTaskAlertsNodeID(alerts->GetTaskID(), index, text));
    }

    [[nodiscard]] int32_t GetChildIndex(const NodeID& parent, const NodeID& child) const override
    {
        const auto* from = AsAlertNode(parent);
        const auto* alerts = AsAlertNode(child);
        if (!from || !alerts)
            return -1;
        const auto store = StoreOf(this);
        if (!store) {
            ASSERT_FAIL("Could not get IBackgroundTaskAlertData interface in "
                        "BackgroundTaskAlertsTreeViewAdapter::GetChildIndex");
            return -1;
        }
        // Only the level of the parent is looked at, not which task it is; the lookup goes by the
        // child's own task ID. The caller must therefore pass nodes that really are parent and
        // child.
        if (from->IsRootNode())
            return store->GetAlertingTaskIndex(alerts->GetTaskID());
        return from->IsTaskNode() ? store->GetUnseenAlertPosition(alerts->GetTaskID(), alerts->GetAlertIndex()) : -1;
    }
};

class BackgroundTaskAlertsTreeViewWidgetMgr final : public CTreeViewWidgetMgr {
public:
    using CTreeViewWidgetMgr::CTreeViewWidgetMgr;

    [[nodiscard]] InterfacePtr<IControlView> CreateWidgetForNode(const NodeID& node) override
    {
        const auto* alerts = AsAlertNode(node);
        // For tasks and alerts this choice has to agree with GetWidgetTypeForNode and with the
        // field that ApplyNodeIDToWidget fills, or the text would be sought in a row that lacks
        // its widget. The root falls to the task row.
        return BGTasksPanel::LoadView(alerts && !alerts->IsTaskNode() && !alerts->IsRootNode()
                                          ? kAlertsDialogAlertRowView
                                          : kAlertsDialogTaskRowView);
    }

    [[nodiscard]] WidgetID GetWidgetTypeForNode(const NodeID& node) const override
    {
        const auto* alerts = AsAlertNode(node);
        // The root and the task nodes made here carry the index -1, so an index of 0 or more marks
        // an alert.
        return alerts && alerts->GetAlertIndex() >= 0 ? kAlertRowType : kTaskRowType;
    }

    bool ApplyNodeIDToWidget(const NodeID& node, IControlView& row) override
    {
        const auto store = StoreOf(this);
        if (!store) {
            ASSERT_FAIL("Could not get IBackgroundTaskAlertData interface in "
                        "BackgroundTaskAlertsTreeViewWidgetMgr::ApplyDataToWidget");
            return false;
        }
        const auto* alerts = AsAlertNode(node);
        if (!alerts)
            return true;
        ZqString text = alerts->GetText();
        if (alerts->IsTaskNode()) {
            // The task may be gone from the store while its node is still in the tree. The row
            // then shows the bare name, with neither a count nor a change of its failure mark.
            if (const BGUITaskNode* task = store->LookUpTaskNode(alerts->GetTaskID())) {
                // The count is read from the store at each filling and is not kept in the node,
                // whose text stays the plain task name.
                text = ZqString::Literal(
                    text.Translated().GetWideString()
                    + Replaced("kAlertBackgroundTaskAlertCount", Decimal(task->UnseenAlertCount())).GetWideString());
                // Setting this value also colours the text, through
                // BackgroundTaskAlertsStaticTextView::Set.
                SetData<IBooleanValue>(FindIn(&row, kTaskTextWidget).get(), task->failureAlerts > 0);
            }
        }
        // The field follows the node's level, as each kind of row has its own text widget.
        const WidgetID field = alerts->IsTaskNode() ? kTaskTextWidget : kAlertTextWidget;
        if (const InterfacePtr<ITextControlData> data{FindIn(&row, field).get()})
            data->SetString(text, true, false);
        return true;
    }
};

class BGUIAlertDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        BGTasksPanel::SetIcon(this, kFailureIconWidget, "failure");
        UpdateAlertsHeading(this);
        RebuildTree(this);
        FitTreeToAlerts(this);
        // The box says the opposite of the setting: it is ticked when alerts are not to show
        // automatically. Update turns it round in the same way when the user clicks.
        SetTriStateControlData(kAutomaticCheckBoxWidget, !ShowsAlertsAutomatically(), nullptr, true, false);
        // The link starts out at the general page on exporting; Update puts the interchange page
        // in its place when the workspace's flag calls for it.
        SetHelpAddress(this, BGTasksPanel::kExportHelpPage);
    }

    void ApplyDialogFields(WidgetID) override
    {
        if (const InterfacePtr<ITreeViewWidgetMgr> rows{FindIn(this, kTreeWidget).get()})
            rows->ChangeRoot(false);
        // The system queues this sound and returns at once, so the dialog is not held up.
        MessageBeep(MB_OK);
    }

    /// However the dialog closes, its alerts have been seen.
    void ClosingDialog() override
    {
        if (const InterfacePtr<IBGTaskAlertsDlgMgr> manager{ServiceOf(this).get()})
            manager->DialogClosed();
    }
};

class BGUIAlertDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        // The test keeps a second AutoAttach from adding this observer to the session twice, which
        // would bring each change here twice.
        if (const auto session = FromSession<ISubject>();
            session && !session->IsAttached(this, kBackgroundTaskAlertsDialogProtocol))
            session->AttachObserver(this, kBackgroundTaskAlertsDialogProtocol);
        AttachToWidget(kAutomaticCheckBoxWidget, ITriStateControlData::kIID);
        AttachToWidget(kHelpLinkWidget, IBooleanControlData::kIID);
    }

    void AutoDetach() override
    {
        // Detaches in the reverse order of AutoAttach, with the base class last.
        DetachFromWidget(kHelpLinkWidget, IBooleanControlData::kIID);
        DetachFromWidget(kAutomaticCheckBoxWidget, ITriStateControlData::kIID);
        if (const auto session = FromSession<ISubject>())
            session->DetachObserver(this, kBackgroundTaskAlertsDialogProtocol);
        CDialogObserver::AutoDetach();
    }

    // Sorts changes by protocol. A branch that deals with its change returns, so the base class
    // sees only what the branches leave over, the change of the export-help flag among it.
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        if (const auto help = FindIn(this, kHelpLinkWidget))
            help->Show(true);
        // This has to come before the alerts branch, which lowers the flag that is read here. A
        // change that lowers the flag leaves the address as it is.
        if (const auto flag = ExportHelpFlag();
            change == IExportHelpFlag::kExportHelpChange && flag && flag->IsExportHelp())
            SetHelpAddress(this, kInterchangeExportHelpPage);
        if (protocol == kBackgroundTaskAlertsDialogProtocol) {
            ClearExportHelp();
            UpdateAlertsHeading(this);
            RebuildTree(this);
            FitTreeToAlerts(this);
            // A longer heading or a longer alert widens the dialog.
            if (const InterfacePtr<IDialog> dialog{this})
                dialog->FitToContent();
            return;
        }
        if (protocol == ITriStateControlData::kIID) {
            // Ticking the box turns the automatic showing off, and clearing it turns it on.
            SetShowAlertsAutomatically(change != kTrueStateMessage);
            return;
        }
        const InterfacePtr<IControlView> clicked(subject);
        if (protocol == IBooleanControlData::kIID && clicked && clicked->GetWidgetID() == kHelpLinkWidget) {
            // The address that SetHelpAddress stored on the link decides the page; if the link has
            // none, the general export help is opened.
            const InterfacePtr<IStringValue> address{clicked.get()};
            if (address && !address->Get().IsEmpty())
                ShellUtils::OpenInBrowser(address->Get().GetUTF8String());
            else
                BGTasksPanel::OpenExportHelp();
            if (const InterfacePtr<IDialog> dialog{this})
                dialog->CloseDialog();
            // This touches the workspace only and needs nothing of the dialog, which has been told
            // to close by now.
            ClearExportHelp();
            return;
        }
        CDialogObserver::Update(change, subject, protocol, changedBy);
    }
};

/// The text of a task's row: its `IBooleanValue` says whether the task failed. A failed task reads in red, whatever
/// the theme; the others follow the theme's text colour as it changes.
class BackgroundTaskAlertsStaticTextView final : public DataHolder<IBooleanValue> {
public:
    using DataHolder::DataHolder;

    void Set(const bool& failed) override
    {
        // The value must be stored first, since RefreshTextColour reads it back through Get.
        DataHolder::Set(failed);
        RefreshTextColour();
    }

private:
    void RefreshTextColour()
    {
        // An empty colour hands the text back to the theme, so a row whose value goes from true to
        // false does not stay red.
        if (auto* label = LabelOf(this))
            label->SetTextColor(Get() ? std::optional(kFailureColour) : std::nullopt);
    }
};

/// On an alert's row: keeps the row's text laid out to its lines as the text changes.
class BGAlertStaticMultiLineObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override
    {
        AttachTo(Text().get(), ITextControlData::kIID);
        // The row may already have its text when the observer is attached, and no change would be
        // announced for that, so the layout is done once here.
        LayOutAlertText(Text().get());
    }
    void AutoDetach() override { DetachFrom(Text().get(), ITextControlData::kIID); }
    void Update(ClassID change, ISubject*, ZqIID, void*) override
    {
        if (change == kTextChangedMessage)
            LayOutAlertText(Text().get());
    }

private:
    // Looked up again at each call, so no pointer to the widget is held between changes.
    [[nodiscard]] InterfacePtr<IControlView> Text() const { return FindIn(this, kAlertTextWidget); }
};

/// An alert too long for its row's lines can be read whole by resting the mouse on it; a tip registered for the
/// widget comes first.
class BGMultiLineAlertTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint) const override
    {
        const InterfacePtr<IControlView> view(this);
        if (const auto service = FromSession<IToolTipService>(); view && service) {
            if (auto registered = service->GetRegisteredTip(view->GetWidgetID()); !registered.IsEmpty())
                return registered;
        }
        const auto* label = LabelOf(this);
        // A text shown whole gives an empty tip, as the tip would only repeat the row; a shortened
        // one gives the label's full text.
        return label && label->IsShortened() ? ZqString::Literal(label->GetText()) : ZqString{};
    }
};

constexpr ImplementationOf<IDialogController> kBGUIAlertDialogControllerImpl{91383};
constexpr ImplementationOf<IObserver> kBGUIAlertDialogObserverImpl{91384};
constexpr ImplementationOf<ITreeViewHierarchyAdapter> kBackgroundTaskAlertsTreeViewAdapterImpl{91386};
constexpr ImplementationOf<ITreeViewWidgetMgr> kBackgroundTaskAlertsTreeViewWidgetMgrImpl{91385};

constexpr ImplementationOf<IBooleanValue> kBackgroundTaskAlertsStaticTextViewImpl{91360};
constexpr ImplementationOf<IObserver> kBGAlertStaticMultiLineObserverImpl{137220};
constexpr ImplementationOf<ITip> kBGMultiLineAlertTipImpl{137221};

REGISTER_IMPLEMENTATION(BGUIAlertDialogController, kBGUIAlertDialogControllerImpl);
REGISTER_IMPLEMENTATION(BGUIAlertDialogObserver, kBGUIAlertDialogObserverImpl);
REGISTER_IMPLEMENTATION(BackgroundTaskAlertsTreeViewAdapter, kBackgroundTaskAlertsTreeViewAdapterImpl);
REGISTER_IMPLEMENTATION(BackgroundTaskAlertsTreeViewWidgetMgr, kBackgroundTaskAlertsTreeViewWidgetMgrImpl);
REGISTER_IMPLEMENTATION(BackgroundTaskAlertsStaticTextView, kBackgroundTaskAlertsStaticTextViewImpl);
REGISTER_IMPLEMENTATION(BGAlertStaticMultiLineObserver, kBGAlertStaticMultiLineObserverImpl);
REGISTER_IMPLEMENTATION(BGMultiLineAlertTip, kBGMultiLineAlertTipImpl);

// The pointer value among these parts is the one that ServiceOf reads. Without it the tree would
// find no store and stay empty.
const BossClass kAlertDialog{
    kDialogBossClass, kDialogBoss, {kBGUIAlertDialogControllerImpl, kBGUIAlertDialogObserverImpl, kPointerValueImpl}};
const BossClass kHelpLink{kHelpLinkBossClass, kLinkWidgetBoss, {kStringValueImpl}};
const BossClass kAlertTree{kTreeBossClass,
                           kTreeWidgetBoss,
                           {kBackgroundTaskAlertsTreeViewAdapterImpl, kBackgroundTaskAlertsTreeViewWidgetMgrImpl}};
// SetData in ApplyNodeIDToWidget writes to the boolean value that this boss adds to an ordinary
// text widget.
const BossClass kTaskText{kTaskTextBossClass, kTextWidgetBoss, {kBackgroundTaskAlertsStaticTextViewImpl}};
// The observer sits on the row's panel and not on the text, because it finds the text by searching
// the children of its own boss.
const BossClass kAlertRow{kAlertRowBossClass, kPanelWidgetBoss, {kBGAlertStaticMultiLineObserverImpl}};
// The tip belongs on the text widget itself, since GetTipText asks its own boss for the label and
// the widget ID.
const BossClass kAlertText{kAlertTextBossClass, kTextWidgetBoss, {kBGMultiLineAlertTipImpl}};

} // namespace

// Orders by task ID and then by alert index, so a task comes just before its alerts: (7, -1), (7,
// 0), (7, 1), (8, -1). The text is left out, so a node stays equal to itself when its name or
// wording changes. The cast is unchecked, so the other node must be of this class as well.
int BackgroundTaskAlertsNodeID::Compare(const NodeIDClass& other) const
{
    const auto& theirs = static_cast<const BackgroundTaskAlertsNodeID&>(other);
    if (taskID_ != theirs.taskID_)
        return taskID_ < theirs.taskID_ ? -1 : 1;
    if (alertIndex_ != theirs.alertIndex_)
        return alertIndex_ < theirs.alertIndex_ ? -1 : 1;
    return 0;
}

ZqString Heading(const IBackgroundTaskAlertData& store)
{
    int32_t total = 0;
    // One call gives both numbers: the result is the failed count, and the total comes back
    // through the argument.
    const int32_t failed = store.CountFailedTasks(total);
    const ZqString heading =
        total == 1 ? "kAlertBackgroundTaskProblemsFound_1Problem" : "kAlertBackgroundTaskProblemsFound";
    // With no failure there is nothing to tell in the second place, and a single space fills "^2".
    if (failed == 0)
        return Replaced(heading, Decimal(total), u" ");
    // The failures get a text of their own, with its own singular, which then goes whole into the
    // heading. For a total of 3 with 1 failed, "1" fills the singular failure text, and the plural
    // heading takes "3" for "^1" and that text for "^2".
    const ZqString failures =
        Replaced(failed == 1 ? "kAlertBackgroundTaskFailureCount_1failure" : "kAlertBackgroundTaskFailureCount",
                 Decimal(failed));
    return Replaced(heading, Decimal(total), failures.GetWideString());
}

} // namespace BGAlertsDialog
