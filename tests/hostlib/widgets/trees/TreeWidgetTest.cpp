/*
 * Drives a tree widget from a small numbered hierarchy and checks its rows, its selection and the
 * messages it sends. The adapter answers what nodes exist, the row manager makes and titles a
 * widget for each, and the tree finds both on its own boss. A listener attached to the selection
 * protocol records what is announced. Changing the adapter's count alone does nothing to the tree:
 * a test must then call NodeAdded or ChangeRoot.
 */
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/trees/CTreeViewWidgetMgr.h"
#include "hostlib/widgets/trees/ITreeViewHierarchyAdapter.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "tests/hostlib/widgets/WidgetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace lumoui;
using namespace lumoui::controls;
using widget_tests::ClickLeft;

// Matches the node id that CreateWidgetForNode gives each row's check box.
constexpr WidgetID kRowBoxWidget{344};

/// Tasks at the top, by their positions; task 1 has two steps, 10 and 11. `count` tasks are listed.
class TaskAdapter final : public CZqUnknown<ITreeViewHierarchyAdapter> {
public:
    using CZqUnknown::CZqUnknown;
    // Static, because the adapter is created with the tree's boss and tests change the count
    // without reaching the object.
    static inline int32_t count = 3;

    // The root is -1, below every task number, so the methods here recognise it by `value < 0`.
    [[nodiscard]] NodeID GetRootNode() const override { return IntNodeID(-1); }
    [[nodiscard]] NodeID GetParentNode(const NodeID& node) const override
    {
        const int32_t value = node.As<IntNodeID>()->Get();
        // The root has no parent. Step 11 belongs to 11 / 10 = 1, and task 2 is below 10, so its
        // parent is the root.
        return value < 0 ? kInvalidNodeID : value >= 10 ? NodeID(IntNodeID(value / 10)) : GetRootNode();
    }
    [[nodiscard]] int32_t GetChildCount(const NodeID& node) const override
    {
        const int32_t value = node.As<IntNodeID>()->Get();
        return value < 0 ? count : value == 1 ? 2 : 0;
    }
    [[nodiscard]] NodeID GetNthChild(const NodeID& node, int32_t nth) const override
    {
        const int32_t value = node.As<IntNodeID>()->Get();
        // Under the root a node's number is its position; under task 1, child 1 is 1 * 10 + 1 =
        // 11.
        return value < 0 ? IntNodeID(nth) : IntNodeID(value * 10 + nth);
    }
    [[nodiscard]] int32_t GetChildIndex(const NodeID&, const NodeID& child) const override
    {
        return child.As<IntNodeID>()->Get() % 10;
    }
};

/// A row is a check box titled with its task.
class TaskRows final : public CTreeViewWidgetMgr {
public:
    using CTreeViewWidgetMgr::CTreeViewWidgetMgr;

    // Ignores the node and leaves the box untitled; ApplyNodeIDToWidget fills in the title.
    [[nodiscard]] InterfacePtr<IControlView> CreateWidgetForNode(const NodeID&) override
    {
        auto row = MakeRef<Row>();
        auto box = MakeRef<CheckBox>();
        box->SetNodeId("344");
        row->AddChild(box);
        return WidgetFactory::MakeWidgetTree(row);
    }
    [[nodiscard]] WidgetID GetWidgetTypeForNode(const NodeID&) const override { return WidgetID{91329}; }
    bool ApplyNodeIDToWidget(const NodeID& node, IControlView& widget) override
    {
        const auto box = InterfacePtr<IPanelControlData>(&widget)->FindWidget(kRowBoxWidget);
        InterfacePtr<ITextControlData>(box.get())->SetString(
            ZqString::Literal("Task " + std::to_string(node.As<IntNodeID>()->Get())), true, false);
        ++filled;
        return true;
    }
    int filled = 0;
};

class Listener final : public CObserver {
public:
    using CObserver::CObserver;
    static constexpr auto kBoss = IdFromName<ClassID>("TreeListener");
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        // Messages sent under other protocols are dropped, so the list holds selection news only.
        if (protocol == ITreeSelectionController::kIID)
            heard.push_back(change);
    }
    std::vector<ClassID> heard;
};

constexpr auto kTaskTreeBoss = IdFromName<ClassID>("TaskTreeBoss");
// Adds the adapter and the row manager to the standard tree boss, which brings the selection
// controller and the subject.
const BossClass kTaskTree{kTaskTreeBoss, kTreeWidgetBoss, {Implementation<TaskAdapter>(), Implementation<TaskRows>()}};
const BossClass kListener{Listener::kBoss, {Implementation<Listener>()}};

class TreeWidgetTest : public testing::Test {
protected:
    TreeWidgetTest()
    {
        // The count is static and a test raises it to as much as 2000, so each test begins by
        // setting it back.
        TaskAdapter::count = 3;
        tree_ = MakeRef<TreeView>(std::make_shared<TreeModel>());
        root_->SetBounds({0, 0, 300, 200});
        root_->AddChild(tree_);
        tree_->SetBounds(root_->GetLocalBounds());
        widget_ = WidgetFactory::MakeWidget(tree_, WidgetID{91330}, kTaskTreeBoss);
        rows_ = InterfacePtr<ITreeViewWidgetMgr>(widget_.get());
        selection_ = InterfacePtr<ITreeSelectionController>(widget_.get());
        // Attached before the rows are first made, so that a selection message sent while making
        // them would be heard.
        InterfacePtr<ISubject>(widget_.get())->AttachObserver(listener_, ITreeSelectionController::kIID);
        // Makes the rows from the adapter with the nodes closed; passing true opens them all.
        rows_->ChangeRoot(false);
    }

    void Click(PointF at) { ClickLeft(*root_, at); }

    /// Beside the row's check box, on the row itself.
    [[nodiscard]] PointF RowPoint(std::size_t row) const
    {
        const RectF rect = tree_->RowRect(row);
        // RowRect is in the tree's coordinates, while clicks are dispatched at the root, hence the
        // conversion.
        return tree_->ConvertToRoot({rect.Right() - 40, rect.Center().y});
    }

    [[nodiscard]] CheckBox& BoxOf(const NodeID& node) const
    {
        const auto row = rows_->GetRowWidget(node);
        const InterfacePtr<IHostedWidgetNode> box(
            InterfacePtr<IPanelControlData>(row.get())->FindWidget(kRowBoxWidget).get());
        // The reference outlives the pointers held here, so it is good only while the tree keeps
        // the row's widget.
        return *box->GetControl<CheckBox>();
    }

    // Declared first, since `listener_` and the widgets are created through the object model and
    // must be gone before it is.
    ObjectModel model_;
    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    IntrusivePtr<TreeView> tree_;
    InterfacePtr<IControlView> widget_;
    InterfacePtr<ITreeViewWidgetMgr> rows_;
    InterfacePtr<ITreeSelectionController> selection_;
    InterfacePtr<Listener> listener_ = CreateObject<Listener>(Listener::kBoss);
};

TEST_F(TreeWidgetTest, RowsAreMadeFromTheAdapterAndFilledForTheirNodes)
{
    EXPECT_EQ(tree_->GetRowCount(), 3u) << "closed, the steps are not shown";
    EXPECT_EQ(BoxOf(IntNodeID(2)).GetTitle(), u"Task 2");
    // Node 11 has a titled row widget although its parent is closed and it is not among the three
    // rows counted above.
    EXPECT_EQ(BoxOf(IntNodeID(11)).GetTitle(), u"Task 11");

    // A row's widgets find their node and the tree among their parents.
    const auto row = rows_->GetRowWidget(IntNodeID(2));
    const auto box = InterfacePtr<IPanelControlData>(row.get())->FindWidget(kRowBoxWidget);
    const InterfacePtr<IWidgetParent> parent(box.get());
    // The search climbs from the check box: the row answers for ITreeRowNode, and the tree further
    // up for the selection controller.
    const auto node = parent->QueryParent<ITreeRowNode>();
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->GetNodeID() == NodeID(IntNodeID(2)));
    EXPECT_TRUE(IsSameBoss(parent->QueryParent<ITreeSelectionController>(), selection_));

    // The adapter must list the new task before NodeAdded tells the tree of it.
    TaskAdapter::count = 4;
    rows_->NodeAdded(IntNodeID(3));
    EXPECT_EQ(tree_->GetRowCount(), 4u);
    EXPECT_EQ(BoxOf(IntNodeID(3)).GetTitle(), u"Task 3");
    EXPECT_TRUE(listener_->heard.empty()) << "making rows selects nothing";
}

TEST_F(TreeWidgetTest, ExpandingAndSelectingRowsByHandIsAnnounced)
{
    const RectF second = tree_->RowRect(1);
    Click(tree_->ConvertToRoot({12, second.Center().y})); // the disclosure arrow

    ASSERT_EQ(tree_->GetRowCount(), 5u) << "the disclosure opened task 1";

    // With task 1 open the rows are 0, 1, 10, 11, 2, so row 3 is step 11.
    Click(RowPoint(3));
    // Just one message: opening task 1 by its arrow announced no change of selection.
    EXPECT_THAT(listener_->heard, testing::ElementsAre(kListSelectionChangedMessage));
    ASSERT_EQ(selection_->GetSelectedItems().size(), 1u);
    EXPECT_TRUE(selection_->GetSelectedItems().front() == NodeID(IntNodeID(11)));
    EXPECT_TRUE(selection_->IsSelected(IntNodeID(11)));

    Click(BoxOf(IntNodeID(10)).GetBoundsInRoot().Center());
    EXPECT_TRUE(BoxOf(IntNodeID(10)).IsChecked()) << "a control in a row takes its own clicks";
    // Still the one message from before, so checking the box left the selection alone.
    EXPECT_EQ(listener_->heard.size(), 1u);
}

TEST_F(TreeWidgetTest, AProgramSelectsANodeInsideAClosedParentAndTellsOnlyWhenAsked)
{
    // The false argument keeps the selection silent; the parent is opened all the same.
    selection_->Select(IntNodeID(10), false);
    EXPECT_EQ(tree_->GetRowCount(), 5u) << "its parent opened";
    EXPECT_TRUE(selection_->IsSelected(IntNodeID(10)));
    selection_->Select(IntNodeID(0));
    selection_->Select(IntNodeID(0));
    selection_->Select(IntNodeID(99));
    EXPECT_TRUE(selection_->GetSelectedItems().empty()) << "a node the tree does not show selects none";
    selection_->Select(IntNodeID(2), false);
    selection_->DeselectAll();
    // Four calls could have told, but selecting 0 a second time changes nothing. The three
    // messages come from the first selection of 0, from 99 clearing it, and from DeselectAll; the
    // two silent calls add none.
    EXPECT_THAT(listener_->heard, testing::ElementsAre(kListSelectionChangedMessage, kListSelectionChangedMessage,
                                                       kListSelectionChangedMessage));

    rows_->ChangeRoot(true);
    // Three tasks and the two steps of task 1.
    EXPECT_EQ(tree_->GetRowCount(), 5u) << "every node open";
    EXPECT_TRUE(selection_->GetSelectedItems().empty());
}

TEST_F(TreeWidgetTest, OnlyTheRowsInViewShowTheirWidgets)
{
    TaskAdapter::count = 2000;
    // The tree takes up the new count only when its rows are made again.
    rows_->ChangeRoot(false);
    EXPECT_TRUE(BoxOf(IntNodeID(0)).IsVisibleInTree());
    // GetRowWidget answers for a row far below the 200-unit view too, but its widgets do not show.
    EXPECT_FALSE(BoxOf(IntNodeID(1999)).IsVisibleInTree());
    // Selecting scrolls to the node even when no message is sent, which in turn pushes task 0 out
    // of view.
    selection_->Select(IntNodeID(1999), false);
    EXPECT_TRUE(BoxOf(IntNodeID(1999)).IsVisibleInTree()) << "scrolled into view";
    EXPECT_FALSE(BoxOf(IntNodeID(0)).IsVisibleInTree());
}

} // namespace
