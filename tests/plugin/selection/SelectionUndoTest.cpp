#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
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

class SelectionUndoTest : public SelectionTest {
protected:
    SelectionUndoTest() { document_ = MakeSelection(kLayoutSelectionBoss, dataBase_.get()); }
    ~SelectionUndoTest() override { EditCmd::alsoDo = nullptr; }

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
