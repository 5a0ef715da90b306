#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/selection/IToolChangeSuite.h"
#include "hostlib/selection/IViewSelection.h"
#include "plugin/selection/manager/SelectionChangedInvalHandler.h"
#include "tests/plugin/selection/SelectionFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <functional>

namespace {

constexpr auto kNumberBoss = IdFromName<ClassID>("UndoNumberBoss");
constexpr auto kEditCmdBoss = IdFromName<ClassID>("UndoEditCmdBoss");

/// Changes a number in the document and, while it does, what the test says.
class EditCmd final : public Command {
public:
    using Command::Command;

    static inline std::function<void()> alsoDo;

private:
    void Do() override
    {
        const InterfacePtr<IIntegerValue> number(GetItemList().GetRef(0));
        number->Set(number->Get() + 1);
        if (alsoDo)
            alsoDo();
    }
    ZqString CreateName() override { return "Edit"; }
};

const BossClass kNumber{kNumberBoss, {kIntegerValueImpl}};
const BossClass kEditCmd{kEditCmdBoss, {Implementation<EditCmd>()}};

/// What the views, the tool box and the table selection's tool-change suite saw.
struct ViewsAndTools {
    const IZqUnknown* frontView = nullptr;
    ITool* currentTool = nullptr;
    /// What the view's own selection is now; null for the one the test made.
    ISelectionManager* viewsManager = nullptr;
    std::vector<bool> invalidated;
    std::vector<std::pair<ITool*, ISelectionManager*>> toolChanges;
};
ViewsAndTools& Seen()
{
    static ViewsAndTools seen;
    return seen;
}

class TableToolChange final : public CZqUnknown<IToolChangeSuite> {
public:
    using CZqUnknown::CZqUnknown;

    void ToolChanged(ITool*, const IZqUnknown*) override { }
    void ToolChangedForSelection(ITool* tool, ISelectionManager* manager) override
    {
        Seen().toolChanges.emplace_back(tool, manager);
    }
};

class ViewCache final : public CZqUnknown<IViewRedrawCache> {
public:
    using CZqUnknown::CZqUnknown;

    void InvalidateRegion(HRGN, bool now) override { Seen().invalidated.push_back(now); }
};

/// A view's selection that another may have taken the place of.
class ViewsSelection final : public CZqUnknown<IViewSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Initialize(IDataBase*) override { }
    void Shutdown() override { }
    bool IsInitialized() const override { return true; }
    InterfacePtr<ISelectionManager> QuerySelectionManager() const override
    {
        return InterfacePtr<ISelectionManager>(Seen().viewsManager);
    }
    ClassID GetSelectionBossClass() const override { return kLayoutSelectionBoss; }
};

class PointerTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;

    bool HasFlag(uint32_t flag) const override { return flag == kPointerFlag; }
};

class TestToolBox final : public CZqUnknown<IToolBoxUtils> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<ITool> QueryCurrentTool(ZqIID type) override
    {
        return type == kLayoutToolType ? InterfacePtr<ITool>(Seen().currentTool) : nullptr;
    }
};

class TestFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    const IZqUnknown* GetFrontView() const override { return Seen().frontView; }
};

constexpr auto kViewBoss = IdFromName<ClassID>("UndoViewBoss");
constexpr auto kToolBoss = IdFromName<ClassID>("UndoPointerTool");
const BossClass kView{kViewBoss, {Implementation<ViewCache>(), Implementation<ViewsSelection>()}};
const BossClass kTool{kToolBoss, {Implementation<PointerTool>()}};
const AddIn kToolChangeOnTable{kTableCSB, {Implementation<TableToolChange>()}};
const AddIn kViewUtilities{kUtilsBoss, {Implementation<TestToolBox>(), Implementation<TestFrontDocument>()}};

class SelectionUndoTest : public SelectionTest {
protected:
    SelectionUndoTest()
    {
        Seen() = {};
        document_ = MakeSelection(kLayoutSelectionBoss, dataBase_.get());
    }
    ~SelectionUndoTest() override
    {
        EditCmd::alsoDo = nullptr;
        Seen() = {};
    }

    void Edit(std::function<void()> alsoDo)
    {
        EditCmd::alsoDo = std::move(alsoDo);
        const auto command = CmdUtils::CreateCommand(kEditCmdBoss);
        command->SetItemList(UIDList(number_));
        CmdUtils::ProcessCommand(command);
    }

    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    UIDRef number_{dataBase_.get(), dataBase_->NewUID(kNumberBoss)};
    InterfacePtr<ISelectionManager> document_;
    InterfacePtr<IUndoHistory> history_ = FromSession<IUndoHistory>();
};

TEST_F(SelectionUndoTest, UndoAndRedoOfACommandThatChangedTheSelectionLetEveryConcreteSelectionTidyUp)
{
    TestCSB& text = CSB(kTextCSB, document_);
    TestCSB& frames = CSB(kFramesCSB, document_);
    Edit([&] {
        text.Set(true);
        frames.Set(true);
    });
    // An edit that leaves the selection alone records nothing for it.
    Edit(nullptr);
    history_->Undo(1, number_);
    EXPECT_EQ(text.afterUndoRedo, 0);
    history_->Undo(1, number_);
    EXPECT_EQ(text.afterUndoRedo, 1);
    EXPECT_EQ(frames.afterUndoRedo, 1);
    history_->Redo(1, number_);
    EXPECT_EQ(text.afterUndoRedo, 2);
}

TEST_F(SelectionUndoTest, UndoDrawsTheSelectionAgainInItsViewAndOnlyTheFrontViewSuitsTheCurrentTool)
{
    const auto view = CreateObject<IZqUnknown>(kViewBoss);
    const auto tool = CreateObject<ITool>(kToolBoss);
    Seen().currentTool = tool.get();
    Seen().viewsManager = document_.get();
    document_->SetOwnerView(view.get());
    Edit([&] {
        CSB(kTextCSB, document_).Set(true);
        CSB(kTableCSB, document_).Set(true);
    });

    // The view is behind another: it drops what it keeps of the selection's drawing, and the tool stays.
    history_->Undo(1, number_);
    EXPECT_FALSE(Seen().invalidated.empty());
    EXPECT_TRUE(std::ranges::all_of(Seen().invalidated, std::identity()));
    EXPECT_TRUE(Seen().toolChanges.empty());

    Seen().frontView = view.get();
    Seen().invalidated.clear();
    history_->Redo(1, number_);
    EXPECT_TRUE(Seen().invalidated.empty()) << "the front view needs no cache dropped";
    using Change = std::pair<ITool*, ISelectionManager*>;
    EXPECT_EQ(Seen().toolChanges, (std::vector<Change>{{tool.get(), document_.get()}}));

    // Without a current tool there is nothing to suit.
    Seen().currentTool = nullptr;
    history_->Undo(1, number_);
    EXPECT_EQ(Seen().toolChanges.size(), 1U);
}

TEST_F(SelectionUndoTest, UndoClearsASelectionWhoseViewHasAnotherByNow)
{
    const auto view = CreateObject<IZqUnknown>(kViewBoss);
    document_->SetOwnerView(view.get());
    TestCSB& text = CSB(kTextCSB, document_);
    Edit([&] { text.Set(true); });
    Seen().viewsManager = manager_.get();
    history_->Redo(1, number_);
    history_->Undo(1, number_);
    EXPECT_FALSE(text.enabled);

    // While the view keeps this selection, an undo leaves it alone.
    Seen().viewsManager = document_.get();
    Edit([&] { text.Set(true); });
    history_->Undo(1, number_);
    history_->Redo(1, number_);
    EXPECT_TRUE(text.enabled);
}

TEST_F(SelectionUndoTest, AChangeOutsideACommandRecordsNothing)
{
    TestCSB& text = CSB(kTextCSB, document_);
    text.Set(true);
    Edit(nullptr);
    history_->Undo(1, number_);
    EXPECT_EQ(text.afterUndoRedo, 0);
}

TEST_F(SelectionTest, EndingACollectionThatNeverStartedIsReported)
{
    SelectionChangedInvalHandler handler(*manager_);
    handler.StartCollecting();
    EXPECT_FALSE(handler.IsCollecting());
    const ExpectedAssertions expected{"Unbalanced inval handler"};
    EXPECT_EQ(handler.EndCollectingInvals(), nullptr);
}

TEST_F(SelectionUndoTest, ClosingTheDocumentBeforeTheViewLetsItsSelectionGoLeavesNothingBehind)
{
    TestCSB& text = CSB(kTextCSB, document_);
    Edit([&] { text.Set(true); });
    dataBase_.reset();
    document_->Shutdown();
    EXPECT_EQ(text.shutdowns, 1);
}

} // namespace
