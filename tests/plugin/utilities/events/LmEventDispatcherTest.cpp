/*
 * Sends framework mouse and key events through a small tree of a root and one view, and checks the
 * order in which host handlers, watchers and the view get them. Initialize puts a filter node into
 * the framework, which offers input to the dispatcher's handlers first; what a handler takes does
 * not go on to the view. The handler and the view write to one shared log, so its order is the
 * order of delivery. CleanUp takes the filter out and empties the handler stack.
 */
#include "plugin/utilities/events/LmEventDispatcher.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using lumoui::ui::KeyboardEvent;
using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;
using testing::ElementsAre;

const BossClass kDispatcherBoss{IdFromName<ClassID>("TestDispatcherBoss"), {Implementation<LmEventDispatcher>()}};

/// Writes what it is offered into the shared log, and handles it when told to.
class LoggingHandler : public IEventHandler {
public:
    explicit LoggingHandler(std::vector<std::string>& log)
        : log_(log)
    {
    }

    bool handles = false;

    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        return iid == kIID ? const_cast<LoggingHandler*>(this) : nullptr;
    }
    // Counting does nothing because the fixture owns the handler as a plain member; a release must
    // not delete it.
    void AddRef() const override { }
    void Release() const override { }

    bool HandleEvent(IEvent* event) override
    {
        // Logs the numeric event type, which is what the expected strings such as "handler 4"
        // contain.
        log_.push_back("handler " + std::to_string(static_cast<int>(event->GetType())));
        return handles;
    }

private:
    std::vector<std::string>& log_;
};

/// A view that notes the presses and keys that reach it.
class View : public lumoui::ui::UI_Node {
public:
    explicit View(std::vector<std::string>& log)
        : log_(log)
    {
        SetBounds({0, 0, 50, 50});
        SetFocusable(true);
    }

    bool UI_DoMouseDown(UI_Node&, const MouseEvent&) override
    {
        log_.push_back("view press");
        return true;
    }
    bool UI_DoKeyboardEvent(UI_Node&, const KeyboardEvent& event) override
    {
        log_.push_back("view key " + std::to_string(event.key));
        return true;
    }

private:
    std::vector<std::string>& log_;
};

class LmEventDispatcherTest : public testing::Test {
protected:
    LmEventDispatcherTest()
    {
        EXPECT_NE(lumoui::ui::UI_NodeManager::Get(true), nullptr);
        root->SetBounds({0, 0, 100, 100});
        root->AddChild(view);
        // Keys dispatched at the root go to the focused node, so without this the view would get
        // none and the key check would prove nothing.
        view->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kProgram);
        dispatcher->Push(&handler);
    }
    // The dispatcher holds a bare pointer to handler, which is destroyed before it. Cleaning up
    // here drops that pointer while the handler still exists.
    ~LmEventDispatcherTest() override { dispatcher->CleanUp(); }

    void Click()
    {
        MouseEvent press;
        press.type = MouseEvent::Type::kPress;
        press.button = MouseButton::kLeft;
        // Lies inside the view's 50 by 50 bounds, so an unhandled press lands on the view.
        press.position = {10, 10};
        root->DispatchMouseEvent(press);
    }

    ExecutionContext context;
    InterfacePtr<IEventDispatcher> dispatcher = CreateObject<IEventDispatcher>(kDispatcherBoss.bossClass);
    LmEventDispatcher& lm = static_cast<LmEventDispatcher&>(*dispatcher);
    // Has to come before handler and view, which keep references to it.
    std::vector<std::string> log;
    LoggingHandler handler{log};
    lumocore::IntrusivePtr<lumoui::ui::UI_RootNode> root = lumocore::MakeRef<lumoui::ui::UI_RootNode>();
    lumocore::IntrusivePtr<View> view = lumocore::MakeRef<View>(log);
};

TEST_F(LmEventDispatcherTest, FrameworkInputReachesTheHostHandlersBeforeTheView)
{
    dispatcher->Initialize();
    Click();
    EXPECT_THAT(log, ElementsAre("handler 4", "view press"));

    log.clear();
    handler.handles = true;
    Click();
    KeyboardEvent key;
    key.key = lumoui::ui::keys::kReturn;
    root->DispatchKeyboardEvent(key);
    // The left press arrives as type 4 and the key as type 16. Neither is followed by a view
    // entry, although the view has focus and lies under the mouse.
    EXPECT_THAT(log, ElementsAre("handler 4", "handler 16")) << "what the host handled never reaches the view";
}

TEST_F(LmEventDispatcherTest, WithoutInitializeOrAfterCleanUpTheViewAloneSeesInput)
{
    Click();
    EXPECT_THAT(log, ElementsAre("view press"));

    dispatcher->Initialize();
    dispatcher->CleanUp();
    log.clear();
    Click();
    EXPECT_THAT(log, ElementsAre("view press"));
    EXPECT_EQ(lm.GetFilterNode(), nullptr);
    EXPECT_EQ(dispatcher->Depth(), 0);
}

TEST_F(LmEventDispatcherTest, ASecondInitializeLeavesOneFilterInPlace)
{
    dispatcher->Initialize();
    // Whoever still holds the first node must not keep it in the framework's filters.
    const lumocore::IntrusivePtr<EventFilteringNode> first(lm.GetFilterNode());
    dispatcher->Initialize();
    EXPECT_NE(lm.GetFilterNode(), first.get());

    Click();
    // A filter left over from the first Initialize would offer the press twice and log "handler 4"
    // two times.
    EXPECT_THAT(log, ElementsAre("handler 4", "view press"));
}

TEST_F(LmEventDispatcherTest, TheDispatchersOwnEventTypeNeverReachesTheHandlers)
{
    LmEvent kept(EventType::kNotForHandlers);
    // The handler would accept anything, so a false result shows that it was not asked.
    handler.handles = true;
    EXPECT_FALSE(dispatcher->DispatchEvent(&kept));
    EXPECT_TRUE(log.empty());

    LmEvent idle(EventType::kNull);
    EXPECT_TRUE(dispatcher->DispatchEvent(&idle));
    EXPECT_THAT(log, ElementsAre("handler 26"));
}

/// Watches key presses until it has seen `count` of them.
class KeyWatcher : public IEventWatcher {
public:
    int seen = 0;
    int count = 2;

    IZqUnknown* QueryInterface(ZqIID) const override { return nullptr; }
    void AddRef() const override { }
    void Release() const override { }

    EventTypeList WatchEvent(IEvent*) override
    {
        // The returned list is what the watcher wants to see next, and an empty one ends the
        // watch. With count 2 the first call gives 1 < 2 and asks for another key; the second
        // gives 2 < 2, which is false, and stops.
        return ++seen < count ? ListOf(EventType::kKeyDown) : EventTypeList{};
    }
};

TEST_F(LmEventDispatcherTest, WatchersSeeTheirTypesEvenWhenHandledUntilTheyAskNoMore)
{
    KeyWatcher watcher;
    dispatcher->AddEventWatcher(&watcher, EventType::kKeyDown);
    handler.handles = true;
    LmEvent key(EventType::kKeyDown), press(EventType::kLButtonDn);
    // The first key raises seen to 1, the press is not a watched type, the second key raises it to
    // 2 and ends the watch, and the third is not delivered.
    for (IEvent* event : {&key, &press, &key, &key})
        dispatcher->DispatchEvent(event, EventDispatchState::kHandled);
    EXPECT_EQ(watcher.seen, 2);
    EXPECT_TRUE(log.empty()) << "an event handled already goes to no handler";
}

TEST(EventFilteringNode, ReportsAMissingDispatcherAndLetsEventsThrough)
{
    // Set up before the node is constructed, because the constructor is what reports the null
    // dispatcher.
    const ExpectedAssertions expected{"Constructing EventFilteringNode with an invalid IEventDispatcher"};
    EventFilteringNode node(nullptr);
    // False means not handled, so the event carries on to its target.
    EXPECT_FALSE(node.UI_DoPreMouseEvent(node, MouseEvent{}));
}

} // namespace
