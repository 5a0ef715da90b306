#include "plugin/selection/api/SuiteDispatch.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IDocumentLayoutSuite.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "hostlib/session/ExecutionContext.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::ElementsAre;

constexpr auto kCounterBoss = IdFromName<ClassID>("DispatchCounterBoss");
constexpr auto kAddCmdBoss = IdFromName<ClassID>("DispatchAddCmdBoss");
constexpr auto kASB = IdFromName<ClassID>("DispatchASB");
constexpr ClassID kParts[] = {IdFromName<ClassID>("DispatchA"), IdFromName<ClassID>("DispatchB"),
                              IdFromName<ClassID>("DispatchC")};

/// Adds one to the counter, as an edit of one concrete selection.
class AddCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override
    {
        const InterfacePtr<IIntegerValue> counter(GetItemList().GetRef(0));
        counter->Set(counter->Get() + 1);
    }
    ZqString CreateName() override { return "Add"; }
};

const BossClass kCounter{kCounterBoss, {kIntegerValueImpl}};
const BossClass kAddCmd{kAddCmdBoss, {Implementation<AddCmd>()}};

struct Dispatched {
    std::vector<std::string> calls;
    std::map<ClassID, ErrorCode> results;
    std::map<ClassID, int16_t> answers;
    UIDRef counter;
};

Dispatched& State()
{
    static Dispatched state;
    return state;
}

std::string NameOf(const IZqUnknown* part)
{
    const auto at = std::ranges::find(kParts, GetClass(part)) - std::begin(kParts);
    return std::string(1, static_cast<char>('A' + at));
}

/// A concrete selection's suite: edits the counter and answers what the test set.
class PartSuite final : public CZqUnknown<IDocumentLayoutSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode ProcessLayoutControlData(ILayoutControlData*) override
    {
        State().calls.push_back(NameOf(this));
        const auto command = CmdUtils::CreateCommand(kAddCmdBoss);
        command->SetItemList(UIDList(State().counter));
        CmdUtils::ProcessCommand(command);
        return State().results[GetClass(this)];
    }
};

/// Lists A, B and C in that order.
class PartLister final : public CZqUnknown<ISuiteImplementationLister> {
public:
    using CZqUnknown::CZqUnknown;

    SuiteImplementationList QuerySuiteImplementations(ZqIID suite) override
    {
        SuiteImplementationList list;
        for (const ClassID part : kParts)
            list.emplace_back(CreateBoss(part).get(), suite);
        return list;
    }
};

const BossClass kA{kParts[0], {Implementation<PartSuite>()}};
const BossClass kB{kParts[1], {Implementation<PartSuite>()}};
const BossClass kC{kParts[2], {Implementation<PartSuite>()}};
const BossClass kAbstract{kASB, {Implementation<PartLister>()}};
const BossClass kEmpty{IdFromName<ClassID>("DispatchEmptyASB"), {}};

class SuiteDispatchTest : public testing::Test {
protected:
    SuiteDispatchTest()
    {
        State() = {};
        State().counter = {dataBase_.get(), dataBase_->NewUID(kCounterBoss)};
    }
    ~SuiteDispatchTest() override
    {
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        State() = {};
    }

    ErrorCode Act()
    {
        return ProcessOnEachCSB(
            [](IZqUnknown* csb) { return SuiteOf<IDocumentLayoutSuite>(csb)->ProcessLayoutControlData(nullptr); }, asb_,
            IDocumentLayoutSuite::kIID);
    }

    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    InterfacePtr<IZqUnknown> asb_ = CreateObject<IZqUnknown>(kASB);
};

TEST_F(SuiteDispatchTest, AnActionRunsFromTheLastToTheFirstInOneUndoStep)
{
    EXPECT_EQ(Act(), kSuccess);
    EXPECT_THAT(State().calls, ElementsAre("C", "B", "A"));
    const auto history = FromSession<IUndoHistory>();
    EXPECT_EQ(history->GetUndoStepCount(State().counter), 1);
    EXPECT_EQ(InterfacePtr<IIntegerValue>(State().counter)->Get(), 3);
    history->Undo(1, State().counter);
    EXPECT_EQ(InterfacePtr<IIntegerValue>(State().counter)->Get(), 0);
}

TEST_F(SuiteDispatchTest, AnActionStopsAtTheFirstFailureAndLeavesItAsTheGlobalError)
{
    State().results[kParts[1]] = kDiskFullError;
    EXPECT_EQ(Act(), kDiskFullError);
    EXPECT_THAT(State().calls, ElementsAre("C", "B"));
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kDiskFullError);
}

TEST_F(SuiteDispatchTest, WithNoImplementationAnActionSucceedsAndLeavesTheGlobalErrorAlone)
{
    ErrorUtils::ZqSetGlobalErrorCode(kDiskFullError);
    const auto empty = CreateObject<IZqUnknown>(IdFromName<ClassID>("DispatchEmptyASB"));
    SuiteAction call = [](IZqUnknown*) { return kFailure; };
    EXPECT_EQ(ProcessOnEachCSB(call, empty, IDocumentLayoutSuite::kIID), kSuccess);
    EXPECT_FALSE(call);
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kDiskFullError);
    EXPECT_FALSE(ForEachCSBUntilTrue([](IZqUnknown*) { return true; }, empty, IDocumentLayoutSuite::kIID));
}

TEST_F(SuiteDispatchTest, AQuestionStopsAtTheFirstAnswerThatIsNotZero)
{
    struct Case {
        std::map<ClassID, int16_t> answers;
        int16_t expected;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {{}, 0, {"C", "B", "A"}},
        {{{kParts[0], 1}}, 1, {"C", "B", "A"}},
        {{{kParts[2], 1}, {kParts[0], 1}}, 1, {"C"}},
        {{{kParts[1], -1}}, -1, {"C", "B"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        SuiteIntegerQuestion question = [&](IZqUnknown* csb) {
            asked.push_back(NameOf(csb));
            const auto answer = c.answers.find(GetClass(csb));
            return answer == c.answers.end() ? int16_t{0} : answer->second;
        };
        EXPECT_EQ(ForEachCSBUntilTrueAlt(question, asb_, IDocumentLayoutSuite::kIID), c.expected);
        EXPECT_EQ(asked, c.asked);
        EXPECT_FALSE(question);
    }
    EXPECT_TRUE(
        ForEachCSBUntilTrue([](IZqUnknown* csb) { return NameOf(csb) == "B"; }, asb_, IDocumentLayoutSuite::kIID));
}

} // namespace
