/*
 * Sends events through a stack of handlers and checks who is offered them, in what order, and what
 * the stack holds afterwards. Both handlers append their names to one shared log, so the order of
 * the log is the order of the offers. Dispatch makes a new event for each call and hands back the
 * dispatcher's own answer.
 */
#include "hostlib/events/CEventDispatcher.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/session/ExecutionContext.h"
#include "tests/support/ExpectedAssertions.h"

#include <functional>

namespace {

using testing::ElementsAre;

const BossClass kDispatcherBoss{IdFromName<ClassID>("TestPlainDispatcherBoss"), {Implementation<CEventDispatcher>()}};

/// Notes each event it is offered under its name, and handles those it is told to.
class NamedHandler : public IEventHandler {
public:
    NamedHandler(std::string name, std::vector<std::string>& log)
        : name_(std::move(name))
        , log_(log)
    {
    }

    bool handles = false;
    // Called between the logging of the name and the answer, so a test can change the stack while
    // an event is still on its way.
    std::function<void()> whileHandling;

    IZqUnknown* QueryInterface(ZqIID) const override { return nullptr; }
    // The handlers are members of the fixture, so counting does nothing and a Release cannot
    // delete them.
    void AddRef() const override { }
    void Release() const override { }

    bool HandleEvent(IEvent*) override
    {
        log_.push_back(name_);
        if (whileHandling)
            whileHandling();
        return handles;
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class CEventDispatcherTest : public testing::Test {
protected:
    bool Dispatch()
    {
        LmEvent event(EventType::kLButtonDn);
        return dispatcher->DispatchEvent(&event);
    }

    // The handlers outlive the dispatcher that holds them.
    std::vector<std::string> log;
    NamedHandler bottom{"bottom", log}, top{"top", log};
    ExecutionContext context;
    InterfacePtr<IEventDispatcher> dispatcher = CreateObject<IEventDispatcher>(kDispatcherBoss.bossClass);
};

TEST_F(CEventDispatcherTest, OffersEventsFromTheTopOfTheStackUntilOneIsHandled)
{
    EXPECT_FALSE(Dispatch());
    dispatcher->Push(&bottom);
    dispatcher->Push(&top);
    EXPECT_EQ(dispatcher->Peek(), &top);
    EXPECT_EQ(dispatcher->Depth(), 2);

    EXPECT_FALSE(Dispatch());
    top.handles = true;
    EXPECT_TRUE(Dispatch());
    // The empty stack logged nothing. With both handlers declining, the second event gave "top",
    // "bottom"; the third stopped at "top".
    EXPECT_THAT(log, ElementsAre("top", "bottom", "top"));
}

TEST_F(CEventDispatcherTest, RemoveTakesTheNearestPushAndChangesNoEventUnderWay)
{
    dispatcher->Push(&bottom);
    dispatcher->Push(&top);
    dispatcher->Push(&bottom);
    // From bottom, top, bottom this takes the last push and leaves bottom, top.
    dispatcher->Remove(&bottom);
    EXPECT_EQ(dispatcher->Peek(), &top);
    EXPECT_EQ(dispatcher->Depth(), 2);

    // The stack as it was when the event came is offered it, whatever the handlers do to the stack.
    top.whileHandling = [this] { dispatcher->Remove(&bottom); };
    EXPECT_FALSE(Dispatch());
    // "bottom" is still offered the event although top removed it before its turn.
    EXPECT_THAT(log, ElementsAre("top", "bottom"));
    EXPECT_EQ(dispatcher->Depth(), 1);

    dispatcher->CleanUp();
    EXPECT_EQ(dispatcher->Peek(), nullptr);
}

TEST_F(CEventDispatcherTest, ANullHandlerIsReportedAndNotPushed)
{
    const ExpectedAssertions expected{"nil handler"};
    dispatcher->Push(nullptr);
    EXPECT_EQ(dispatcher->Depth(), 0);
}

} // namespace
