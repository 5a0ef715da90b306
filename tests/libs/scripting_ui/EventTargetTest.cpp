/*
 * Builds a chain of three nodes and sends "go" events through it to check which listeners run, in
 * what order, and what happens when the listener list changes while a dispatch is under way. The
 * nodes find their way up through one property, which Node answers and its EventTarget component
 * is told about. Most listeners are script functions that push words onto a global `log` array; a
 * test then compares the joined words with the expected sequence. The engine has to exist before
 * nodes can be made global and before `log` can be created. Where a test dispatches twice,
 * listeners stay registered in between and only `log` is emptied.
 */
#include "libs/scripting_ui/EventTarget.h"
#include "libs/scripting_ui/EventObject.h"

#include "platform/jq/Array.h"
#include "platform/jq/Engine.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using JqObjects::EventObject;
using JqObjects::EventTarget;
using JqScript::Engine;

// This one id is both handed to EventTarget as the property to follow and answered by Node::get;
// if the two differed, a dispatch from inner would not find middle and outer.
constexpr std::uint32_t kParent = JqCore::FourCC("prnt");
// These three ids let a test reach the target's methods through call(), which hands back the
// numeric error code that a script would only see as an exception. They have to match the ids that
// EventTarget answers to.
constexpr std::uint32_t kDispatchEvent = 1;
constexpr std::uint32_t kAddEventListener = 2;
constexpr std::uint32_t kRemoveEventListener = 3;

/// An object of a tree: its parent property leads up, and it is an event target.
class Node : public LiveObject {
public:
    // The parent is kept as a plain pointer, so it has to outlive the child. With `holdReferences`
    // the target takes a reference on its node for each listener it records.
    explicit Node(Node* parent = nullptr, bool holdReferences = false)
        : LiveObject(u"Node")
        , parent_(parent)
    {
        // The local RefPtr keeps the target alive until addComponent has it. Afterwards `target_`
        // is a plain pointer, usable only while the component stays attached.
        auto target = RefPtr<EventTarget>::make(kParent);
        target->setHoldReferences(holdReferences);
        target_ = target.get();
        addComponent(target.get());
    }
    int get(std::uint32_t id, Variant& out, JqCore::Error* error) override
    {
        if (id != kParent)
            return LiveObject::get(id, out, error);
        // A root answers null with code 0, so reaching the top of the tree is an ordinary result
        // and not an error.
        out = parent_ ? Variant(static_cast<LiveObject*>(parent_)) : Variant::null();
        return 0;
    }
    /// Answers a dispatch's question for an undefined listener with `supplied`.
    bool notify(const JqCore::DataMessage& message) override
    {
        // Messages with another id go to the base class, and so does the listener question itself
        // as long as a test has set nothing in `supplied`.
        if (message.getID() != JqObjects::kEventMessageID || supplied.isUndefined())
            return LiveObject::notify(message);
        // The downcast rests on the id check above; without it, another kind of message would be
        // read as an EventMessage.
        static_cast<const JqObjects::EventMessage&>(message).handler = supplied;
        return true;
    }

    EventTarget& target() { return *target_; }
    Variant supplied;

private:
    // Not counted as a reference: the fixture's RefPtrs keep the ancestors alive, and its members
    // are destroyed in reverse order, inner before middle before outer.
    Node* parent_;
    EventTarget* target_;
};

/// outer > middle > inner, seen by scripts under those names; listeners write to the script's `log`.
class EventTargetTest : public ::testing::Test {
protected:
    // Parents are made before children because each constructor takes the finished parent.
    void SetUp() override
    {
        engine = std::make_unique<Engine>(String(u"main"));
        outer = RefPtr<Node>::make();
        middle = RefPtr<Node>::make(outer.get());
        inner = RefPtr<Node>::make(middle.get());
        engine->setGlobal(u"outer", Variant(outer.get()));
        engine->setGlobal(u"middle", Variant(middle.get()));
        engine->setGlobal(u"inner", Variant(inner.get()));
        run("var log = [];");
    }
    void TearDown() override
    {
        // This needs the engine and so comes before the reset. The nodes go later still, with the
        // fixture's members, so their targets outlive the engine whose functions they recorded.
        engine->clearLastError();
        engine.reset();
    }

    // A script that fails is reported with its source and the engine's error text, but the test
    // goes on, and the caller gets whatever `result` holds.
    Variant run(const char* script)
    {
        Variant result;
        EXPECT_EQ(engine->evaluate(String(script), result), 0)
            << script << ": " << engine->getLastError().getFullText().encode();
        return result;
    }
    // Pushed booleans show up as the words true and false, and an empty array gives an empty
    // string.
    String log() { return run("log.join(' ')").getString(); }

    /// Dispatches an event of type "go" to `node`; answers dispatchEvent's result.
    Variant dispatch(Node& node, bool captures = true, bool bubbles = true, bool cancelable = true)
    {
        // Each call makes a fresh event and keeps it in the fixture, so a test can inspect it
        // after the dispatch has returned.
        event = RefPtr<EventObject>::make(String(u"Event"), String(u"go"), captures, bubbles, cancelable);
        Variant result;
        EXPECT_EQ(node.call(kDispatchEvent, Array{Variant(event.get())}, result), 0);
        return result;
    }

    std::unique_ptr<Engine> engine;
    RefPtr<Node> outer;
    RefPtr<Node> middle;
    RefPtr<Node> inner;
    RefPtr<EventObject> event;
};

// Capturing listeners run from the top down, then the target's ordinary ones, then those of the
// parents from the bottom up. The capturing listener on inner must not show up in the log, since
// inner is the target itself.
TEST_F(EventTargetTest, PhasesRunInOrderAndTargetCaptureListenersNever)
{
    run("outer.addEventListener('go', function(e) { log.push('outer-capture:' + e.eventPhase); }, true);"
        "outer.addEventListener('go', function(e) { log.push('outer:' + e.eventPhase); });"
        "middle.addEventListener('go', function(e) { log.push('middle-capture:' + e.eventPhase); }, true);"
        "middle.addEventListener('go', function(e) { log.push('middle:' + e.eventPhase); });"
        "inner.addEventListener('go', function(e) { log.push('inner-capture:' + e.eventPhase); }, true);"
        "inner.addEventListener('go', function(e) { log.push('inner:' + e.eventPhase"
        "                                           + (e.currentTarget === inner) + (e.target === inner)); });");
    // No listener calls preventDefault, so dispatchEvent answers true.
    EXPECT_TRUE(dispatch(*inner).getBool());
    // The phase reads as a word, and the two comparisons are appended to it: "inner:" + "target" +
    // true + true gives inner:targettruetrue.
    EXPECT_EQ(log(), String(u"outer-capture:capture middle-capture:capture inner:targettruetrue middle:bubble "
                            u"outer:bubble"));
    // Outside the dispatch the event holds neither target nor phase.
    EXPECT_EQ(event->getTarget(), nullptr);
    EXPECT_EQ(event->getCurrentTarget(), nullptr);
    EXPECT_EQ(event->getEventPhase(), JqObjects::kPhaseNone);
}

// Neither flag affects the target: inner runs in every row, while the outer listeners depend on
// `captures` and `bubbles` separately.
TEST_F(EventTargetTest, FlagsChooseThePhases)
{
    run("outer.addEventListener('go', function(e) { log.push('outer-capture'); }, true);"
        "outer.addEventListener('go', function(e) { log.push('outer'); });"
        "inner.addEventListener('go', function(e) { log.push('inner'); });");
    struct Row {
        bool captures;
        bool bubbles;
        const char16_t* log;
    };
    const Row rows[] = {
        {false, false, u"inner"},
        {true, false, u"outer-capture inner"},
        {false, true, u"inner outer"},
        {true, true, u"outer-capture inner outer"},
    };
    for (const auto& row : rows) {
        run("log = [];");
        dispatch(*inner, row.captures, row.bubbles);
        EXPECT_EQ(log(), String(row.log)) << row.captures << row.bubbles;
    }
    // A target without listeners of its own still lets the event bubble through its parents.
    run("log = [];");
    // inner lies below this target and is not on its path upward, so its listener stays silent.
    dispatch(*middle);
    EXPECT_EQ(log(), String(u"outer-capture outer"));
}

TEST_F(EventTargetTest, StopPropagationAndPreventDefault)
{
    run("outer.addEventListener('go', function(e) { log.push('outer-capture'); e.stopPropagation(); }, true);"
        "inner.addEventListener('go', function(e) { log.push('inner'); e.preventDefault(); });");
    // Stopping in the capture phase keeps the event from its own target as well, so inner's
    // listener never gets to call preventDefault.
    dispatch(*inner);
    EXPECT_EQ(log(), String(u"outer-capture"));

    run("log = []; outer.removeEventListener('go', function(e) { log.push('outer-capture'); e.stopPropagation(); },"
        " true);");
    // The removal above passes a new function expression with the same text as the registered one.
    // False can only come back here if that removal matched, because otherwise outer would again
    // stop the event before inner prevents the default.
    EXPECT_FALSE(dispatch(*inner, true, true, true).getBool());
    EXPECT_TRUE(event->isDefaultPrevented());
    // Not cancelable: preventDefault changes nothing and dispatchEvent answers true.
    EXPECT_TRUE(dispatch(*inner, true, true, false).getBool());
    EXPECT_FALSE(event->isDefaultPrevented());
}

TEST_F(EventTargetTest, AddAndRemoveAnswerWhetherAnythingChanged)
{
    // The second add is a duplicate and answers false. The same function with the capture flag
    // counts as a different listener, so it is added. Removing without the flag takes away only
    // the ordinary one, and repeating that finds nothing.
    EXPECT_EQ(run("var f = function(e) { log.push('f'); };"
                  "[inner.addEventListener('go', f), inner.addEventListener('go', f),"
                  " inner.addEventListener('go', f, true), inner.removeEventListener('go', f),"
                  " inner.removeEventListener('go', f)].join()")
                  .getString(),
              String(u"true,false,true,true,false"));
    // The capturing registration of `f` is the one left.
    EXPECT_EQ(inner->target().getListenerCount(), 1);

    // One argument: add does nothing and succeeds; remove fails with 20.
    EXPECT_EQ(run("inner.addEventListener('go')").isUndefined(), true);
    Variant result;
    JqCore::Error error;
    // Removal is given the type alone here, without a listener.
    EXPECT_EQ(inner->call(kRemoveEventListener, Array{Variant(u"go")}, result, &error), 20);
    // An object that is not an event gets the same code 2 as a missing argument.
    EXPECT_EQ(inner->call(kDispatchEvent, Array{Variant(outer.get())}, result), 2);
    EXPECT_EQ(inner->call(kDispatchEvent, Array{}, result), 2);

    // A bare LiveObject has no event target component, so the event has nowhere to go and dispatch
    // answers 32.
    auto plain = RefPtr<LiveObject>::make();
    auto e = RefPtr<EventObject>::make(String(u"Event"));
    EXPECT_EQ(e->dispatch(*plain), 32);
}

TEST_F(EventTargetTest, ListenerRemovedDuringDispatchIsGoneAtOnce)
{
    // g removes h while the target phase runs: h does not run, a second removal answers false, and the count drops
    // once.
    run("var h = function(e) { log.push('h'); };"
        "var g = function(e) { log.push('g'); log.push(inner.removeEventListener('go', h));"
        "                      log.push(inner.removeEventListener('go', h)); };"
        "inner.addEventListener('go', g); inner.addEventListener('go', h);");
    ASSERT_EQ(inner->target().getListenerCount(), 2);
    dispatch(*inner);
    // The first removal answers true and the second false, so a removed listener already counts as
    // absent for later calls within the same dispatch, even though the dispatch is still going
    // through the list.
    EXPECT_EQ(log(), String(u"g true false"));
    EXPECT_EQ(inner->target().getListenerCount(), 1);

    run("log = []; inner.removeEventListener('go', g);");
    dispatch(*inner);
    // With g removed as well, an empty log shows that h did not come back once the first dispatch
    // had ended.
    EXPECT_EQ(log(), String());
    EXPECT_EQ(inner->target().getListenerCount(), 0);
}

// Adding h again answers true and not false as for a duplicate, because the removed record no
// longer counts. The new record then waits like any listener added during the target phase.
TEST_F(EventTargetTest, ListenerRemovedAndAddedAgainDuringDispatchRunsNextTime)
{
    run("var h = function(e) { log.push('h'); };"
        "var g = function(e) { log.push('g'); inner.removeEventListener('go', h);"
        "                      log.push(inner.addEventListener('go', h)); };"
        "inner.addEventListener('go', g); inner.addEventListener('go', h);");
    dispatch(*inner);
    EXPECT_EQ(log(), String(u"g true"));
    run("log = []; inner.removeEventListener('go', g);");
    dispatch(*inner);
    // h appears once and the count is 1, so the removed record and its replacement do not both
    // survive.
    EXPECT_EQ(log(), String(u"h"));
    EXPECT_EQ(inner->target().getListenerCount(), 1);
}

TEST_F(EventTargetTest, ListenersAddedDuringDispatchWaitForTheirTurn)
{
    // Added during the target phase: not called now; a capturing one runs in the next dispatch's capture phase.
    run("var late = function(e) { log.push('late-capture'); };"
        "var once = false;"
        "middle.addEventListener('go', function(e) {"
        "    log.push('middle');"
        "    if (!once) { once = true; outer.addEventListener('go', late, true); }"
        "});"
        "inner.addEventListener('go', function(e) { log.push('inner'); });"
        "outer.addEventListener('go', function(e) { log.push('outer'); });");
    // middle's listener runs while the event bubbles, when the capture phase has already passed
    // outer, so `late` gets its first call in the second dispatch. `once` keeps it from being
    // added again there.
    dispatch(*inner);
    EXPECT_EQ(log(), String(u"inner middle outer"));
    run("log = [];");
    dispatch(*inner);
    EXPECT_EQ(log(), String(u"late-capture inner middle outer"));

    // Added during the capture phase of an outermost dispatch: active from the target phase on.
    run("log = [];"
        "var added = false;"
        "outer.addEventListener('go', function(e) {"
        "    if (!added) { added = true; inner.addEventListener('go', function(e) { log.push('new'); }); }"
        "}, true);");
    dispatch(*inner);
    // The capturing listener on outer adds to inner before inner's turn comes, so "new" runs in
    // this same dispatch, after the listener inner already had.
    EXPECT_EQ(log(), String(u"late-capture inner new middle outer"));
}

// The listener "second" is added before the nested dispatch starts, yet that dispatch does not
// call it. Only the end of the outermost dispatch makes it active.
TEST_F(EventTargetTest, NestedDispatchActivatesNothingUntilTheOuterEnds)
{
    run("var inside = false;"
        "inner.addEventListener('go', function(e) {"
        "    log.push('first');"
        "    if (inside) return;"
        "    inside = true;"
        "    inner.addEventListener('go', function(e) { log.push('second'); });"
        "    inner.dispatchEvent(e2);"
        "    log.push('back');"
        "});");
    auto nested = RefPtr<EventObject>::make(String(u"Event"), String(u"go"), true, true, false);
    // The listener looks up `e2` when it runs, so the global may be set after the listener is
    // registered but must exist before the dispatch below.
    engine->setGlobal(u"e2", Variant(nested.get()));
    dispatch(*inner);
    // The outer call logs first, the nested call logs first and returns at `inside`, and then the
    // outer call logs back.
    EXPECT_EQ(log(), String(u"first first back"));
    run("log = []; inside = true;");
    dispatch(*inner);
    // With `inside` true, nothing is added or nested, so this shows just the two listeners now
    // registered.
    EXPECT_EQ(log(), String(u"first second"));
}

TEST_F(EventTargetTest, HandlersOfAnEngineThatWentAreSkipped)
{
    // This second engine registers its handler on the shared node ahead of main's. The handler
    // throws if called, so a dispatch that failed to skip it would not go unnoticed.
    auto other = std::make_unique<Engine>(String(u"other"));
    other->setGlobal(u"inner", Variant(inner.get()));
    Variant result;
    ASSERT_EQ(other->evaluate(u"inner.addEventListener('go', function(e) { throw new Error('gone'); })", result), 0);
    run("inner.addEventListener('go', function(e) { log.push('main'); });");
    other.reset();
    dispatch(*inner);
    EXPECT_EQ(log(), String(u"main"));
    EXPECT_EQ(inner->target().getListenerCount(), 2); // the record stays, with a null handler
}

// A listener may be a string of code. It runs as the body of a handler, with the node it was
// registered on as `this`.
TEST_F(EventTargetTest, TextListenersRunWithTheNodeAsThis)
{
    run("inner.addEventListener('go', \"log.push('text:' + (this === inner))\");");
    dispatch(*inner);
    EXPECT_EQ(log(), String(u"text:true"));
}

TEST_F(EventTargetTest, UndefinedListenerIsAskedOfTheNode)
{
    run("inner.addEventListener('go', undefined);");
    // The parentheses make the function an expression, so run returns it as a value. It has to be
    // set before the dispatch, since notify passes the question on while `supplied` is undefined.
    inner->supplied = run("(function(e) { log.push('supplied'); })");
    dispatch(*inner);
    EXPECT_EQ(log(), String()); // asked this time, called from the next dispatch on
    dispatch(*inner);
    EXPECT_EQ(log(), String(u"supplied"));
}

// The count starts at 1 for the local RefPtr. Two listeners bring it to 3, the refused duplicate
// adds nothing, and one successful removal brings it to 2.
TEST_F(EventTargetTest, TargetThatHoldsReferencesGivesThemBack)
{
    auto node = RefPtr<Node>::make(nullptr, true);
    // The handlers are strings that are compared but not run, as this test dispatches nothing; a()
    // and b() need not exist.
    const auto listen = [&](std::uint32_t method, const char16_t* handler) {
        Variant result;
        EXPECT_EQ(node->call(method, Array{Variant(u"go"), Variant(handler)}, result), 0);
        return result.getBool();
    };
    EXPECT_TRUE(listen(kAddEventListener, u"a()"));
    EXPECT_TRUE(listen(kAddEventListener, u"b()"));
    EXPECT_FALSE(listen(kAddEventListener, u"b()"));
    EXPECT_EQ(node->getRefCount(), 3);
    EXPECT_TRUE(listen(kRemoveEventListener, u"a()"));
    EXPECT_FALSE(listen(kRemoveEventListener, u"a()"));
    EXPECT_EQ(node->getRefCount(), 2);
    // Invalidation gives back what the listeners held, and later removals give nothing more.
    node->invalidate();
    EXPECT_EQ(node->getRefCount(), 1);
    // The record of b() is still found after invalidation, so the removal answers true, but its
    // reference was returned already. Giving it back twice would take away the one held by `node`.
    EXPECT_TRUE(listen(kRemoveEventListener, u"b()"));
    EXPECT_EQ(node->getRefCount(), 1);
}

TEST_F(EventTargetTest, EventMembersForScripts)
{
    // Comparing getTime() with itself is false only for NaN, so the last value shows that the time
    // stamp is a valid date.
    run("inner.addEventListener('go', function(e) {"
        "    log.push(e.type, e.captures, e.bubbles, e.cancelable, e.timeStamp instanceof Date,"
        "             e.timeStamp.getTime() === e.timeStamp.getTime());"
        "});");
    dispatch(*inner, true, false, true);
    EXPECT_EQ(log(), String(u"go true false true true true"));

    // Script construction needs a type.
    auto e = RefPtr<EventObject>::make(String(u"Event"));
    EXPECT_EQ(e->initialize(Array{}, nullptr), 20);
    // The refused call above leaves the event usable: the same object can still be initialized
    // with a type.
    EXPECT_EQ(e->initialize(Array{Variant(u"x"), Variant(true), Variant(true)}, nullptr), 0);
    EXPECT_TRUE(e->bubbles());
    EXPECT_TRUE(e->isCancelable());
    Variant phase;
    // An event that was never dispatched has a phase too, read as the word none.
    EXPECT_EQ(e->get(JqObjects::kEventPhase, phase), 0);
    EXPECT_EQ(phase.getString(), String(u"none"));
}

} // namespace
