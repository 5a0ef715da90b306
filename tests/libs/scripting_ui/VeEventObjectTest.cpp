/*
 * Checks the event objects that scripts see: their members, their init methods, cloning, class
 * registration and the factory that creates them by name. The fixture gives each test a fresh
 * engine with an element and an events object as globals; a test adds its own events as further
 * globals and reads them back through scripts. Native calls and script calls are mixed on purpose,
 * since an error has to come out as a code on both routes. Class objects and shared components
 * outlive a single engine, so tests that touch them must undo their work.
 */
#include "libs/scripting_ui/VeEventObject.h"
#include "libs/scripting_ui/EventProperties.h"
#include "libs/scripting_ui/VeEventTarget.h"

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
using JqScript::Engine;
using Velt::KeyState;

constexpr std::uint32_t kParent = JqCore::FourCC("prnt");
// The number under which the test calls the dispatch method natively, without going through a
// script.
constexpr std::uint32_t kDispatchEvent = 1;

/// An element-like object with the library's event target, without a parent.
class Element : public LiveObject {
public:
    Element()
        : LiveObject(u"Element")
    {
        addComponent(RefPtr<Velt::VeEventTarget>::make(kParent).get());
    }
    // Answers this one tag with the element itself and leaves the others to LiveObject. The result
    // is an untyped pointer, so a caller has to cast it to the type that belongs to the tag.
    [[nodiscard]] void* getAs(std::uint32_t tag) override
    {
        return tag == JqCore::FourCC("M   ") ? this : LiveObject::getAs(tag);
    }
};

class VeEventObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = std::make_unique<Engine>(String(u"main"));
        element = RefPtr<Element>::make();
        engine->setGlobal(u"element", Variant(element.get()));
        // adopt takes over the reference that a new object starts with; counting another one here
        // would keep the object alive for good.
        events = RefPtr<LiveObject>::adopt(new Velt::EventsProperties());
        engine->setGlobal(u"events", Variant(events.get()));
    }
    // The stored error is cleared and the engine destroyed while the fixture still holds the
    // element and the events object, so the engine's globals go before the objects they name.
    void TearDown() override
    {
        engine->clearLastError();
        engine.reset();
    }

    // Runs a script that is expected to work. A failure is recorded with the script and the
    // engine's message, but the test goes on with whatever result holds.
    Variant run(const String& script)
    {
        Variant result;
        EXPECT_EQ(engine->evaluate(script, result), 0)
            << script.encode() << ": " << engine->getLastError().getFullText().encode();
        return result;
    }
    // Answers the bare code of a script that may fail and records nothing itself; 0 means that it
    // ran through.
    int fails(const String& script)
    {
        Variant result;
        return engine->evaluate(script, result);
    }
    void put(const char16_t* name, LiveObject* object) { engine->setGlobal(name, Variant(object)); }

    std::unique_ptr<Engine> engine;
    RefPtr<Element> element;
    RefPtr<LiveObject> events;
};

TEST_F(VeEventObjectTest, PhaseIsANumberAndInitIsRefusedDuringDispatch)
{
    auto event = RefPtr<Velt::VeEventObject>::make(String(u"go"), true, true, true);
    put(u"e", event.get());
    EXPECT_EQ(
        run(u"[e.eventPhase, e.NOT_DISPATCHING, e.CAPTURING_PHASE, e.AT_TARGET, e.BUBBLING_PHASE].join()").getString(),
        String(u"0,0,1,2,3"));
    run(u"var seen = [];"
        u"element.addEventListener('go', function(ev) {"
        u"    seen.push(ev.eventPhase === ev.AT_TARGET);"
        u"    ev.initEvent('other', false, false);"
        u"    seen.push(ev.type, ev.bubbles);"
        u"});");
    Variant result;
    // The listener's attempt to initialize the event is ignored without an error: the dispatch
    // still answers 0, and the listener gets as far as its second push, where the type is still
    // "go" and bubbles is still true.
    ASSERT_EQ(element->call(kDispatchEvent, Array{Variant(event.get())}, result), 0);
    EXPECT_EQ(run(u"seen.join()").getString(), String(u"true,go,true"));
    // Idle again, it initializes.
    run(u"e.initEvent('other', false, true)");
    EXPECT_EQ(event->getType(), String(u"other"));
    EXPECT_FALSE(event->bubbles());
    EXPECT_TRUE(event->isCancelable());
}

TEST_F(VeEventObjectTest, KeyboardMembers)
{
    struct Row {
        std::uint32_t keyCode;
        char16_t charCode;
        std::uint32_t modifiers;
        const char16_t* script;
        const char16_t* expected;
    };
    // In the modifiers, 1 is shift and 2 is control, so 3 makes both true and leaves alt and meta
    // false. Values that may be undefined are wrapped in String, because join would turn them into
    // empty text and hide them. A printable key is identified by its code in hex, as U+0041 for A,
    // while Enter and NumLock have names. Modifier names are matched without regard to case, and
    // an unknown name gives undefined, not false.
    const Row rows[] = {
        {16, 0, 1, u"String(e.shiftKey)", u"undefined"}, // the modifier key itself
        {255, 0, 1, u"String(e.shiftKey) + String(e.keyName)", u"undefinedundefined"},
        {0x41, 0x41, 3, u"[e.shiftKey, e.ctrlKey, e.altKey, e.metaKey, e.keyName, e.keyIdentifier].join()",
         u"true,true,false,false,A,U+0041"},
        {13, 13, 0, u"e.keyIdentifier + e.keyName", u"EnterEnter"},
        {0x90, 0, 0, u"e.keyIdentifier + '/' + e.keyName", u"NumLock/Num Lock"},
        {0x07, 0, 0, u"String(e.keyName) + String(e.keyIdentifier)", u"undefinedundefined"},
        {0x41, 0, 2,
         u"[e.getModifierState('Control'), e.getModifierState('shift'),"
         u" String(e.getModifierState('bogus')), e.DOM_KEY_LOCATION_NUMPAD, e.keyLocation].join()",
         u"true,false,undefined,3,2"},
    };
    for (const auto& row : rows) {
        // The last number is the key location, which the final row reads back as 2.
        const KeyState key(row.keyCode, row.charCode, row.modifiers, 0, 0, 2);
        auto event = RefPtr<Velt::W3CKeyboardEventObject>::make(key, Variant(), true, true, true);
        put(u"e", event.get());
        EXPECT_EQ(run(row.script).getString(), String(row.expected)) << String(row.script).encode();
    }
}

TEST_F(VeEventObjectTest, InitKeyboardEvent)
{
    auto event = RefPtr<Velt::W3CKeyboardEventObject>::make();
    put(u"e", event.get());
    EXPECT_EQ(run(u"e.type").getString(), String(u"keyboard"));
    // Six arguments are one short: the location is required, and its absence is reported as a
    // missing argument.
    EXPECT_EQ(fails(u"e.initKeyboardEvent('keydown', true, true, null, 'Enter', 'Shift')"), 20);

    // One text carries both kinds of state: Shift and Control become the modifiers 1 + 2 = 3,
    // while CapsLock goes into the modes. The name Enter stands for 13 as key code and as
    // character code.
    run(u"e.initKeyboardEvent('keydown', true, true, null, 'Enter', 'Shift Control CapsLock', 1)");
    const KeyState& key = event->getKeyState();
    EXPECT_EQ(key.getKeyCode(), 13u);
    EXPECT_EQ(key.getCharCode(), 13);
    EXPECT_EQ(key.getModifiers().getModifiers(), 3u);
    EXPECT_EQ(key.getModes().getModes(), 1u);
    EXPECT_EQ(key.getEventType(), 0);
    EXPECT_EQ(key.getKeyLocation(), 1);
    EXPECT_TRUE(run(u"e.getModifierState('CapsLock')").getBool());

    // A character code where no key name is given; a type that is neither down nor up has no direction.
    run(u"e.initKeyboardEvent('keypress', false, false, null, 97, '', 0)");
    // The character code 97 is a lower-case "a", but key codes use the capital letter, so it is
    // stored as 0x41.
    EXPECT_EQ(event->getKeyState().getKeyCode(), 0x41u);
    EXPECT_EQ(event->getKeyState().getEventType(), -1);
    EXPECT_EQ(event->getType(), String(u"keypress"));
}

TEST_F(VeEventObjectTest, InitMouseEventAndItsMembers)
{
    auto event = RefPtr<Velt::W3CMouseEventObject>::make();
    auto related = RefPtr<Element>::make();
    put(u"e", event.get());
    put(u"related", related.get());
    // After the four coordinates come control, alt, shift and meta, in that order, then the button
    // and the related target. With true, false, true, false, control and shift are on and alt is
    // off. The detail of 2 is not shown for a mousedown: reading it gives undefined.
    run(u"e.initMouseEvent('mousedown', true, true, null, 2, 10, 20, 3, 4, true, false, true, false, 1, related)");
    EXPECT_EQ(run(u"[e.getModifierState('control'), e.getModifierState('shift'), e.getModifierState('alt'),"
                  u" e.screenX, e.screenY, e.clientX, e.clientY, e.button, e.relatedTarget === related,"
                  u" String(e.detail)].join()")
                  .getString(),
              String(u"true,true,false,10,20,3,4,1,true,undefined"));
    // Only the arguments given reach the event's own initialisation: none is a missing argument, and a type alone
    // leaves the flags as they were.
    EXPECT_EQ(fails(u"e.initMouseEvent()"), 20);
    run(u"e.initMouseEvent('mouseup')");
    EXPECT_EQ(run(u"[e.type, e.bubbles, e.cancelable].join()").getString(), String(u"mouseup,true,true"));
    // A negative button is no button number.
    EXPECT_EQ(fails(u"e.initMouseEvent('mousedown', true, true, null, 2, 0, 0, 0, 0, false, false, false, false, -1)"),
              41);

    // A native state may carry -1 for no button, which scripts see as undefined, although
    // initMouseEvent refuses the same number. The modifier value 8 shows up as metaKey.
    Velt::MouseState state(Velt::kMouseClick, -1, 1, 2, 3, 4, 2, 0);
    auto click = RefPtr<Velt::W3CMouseEventObject>::make(state, Velt::KeyModifierState(8), Velt::KeyModeState(), true,
                                                         true, true, Variant(), 2);
    put(u"c", click.get());
    EXPECT_EQ(run(u"[c.type, c.detail, String(c.button), c.metaKey, String(c.relatedTarget)].join()").getString(),
              String(u"click,2,undefined,true,undefined"));
}

TEST_F(VeEventObjectTest, CreateEventMakesEachClass)
{
    for (const char16_t* name : {u"Event", u"UIEvent", u"KeyboardEvent", u"MouseEvent"}) {
        Variant made = run(String(u"events.createEvent('") + String(name) + String(u"')"));
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(made.getLiveObject(), nullptr);
        EXPECT_EQ(made.getLiveObject()->getClassName(), String(name));
    }
    Variant result;
    JqCore::Error error;
    // Method 0 is createEvent. An unknown class name is a bad value, 19, and is quoted in the
    // message; no name at all is a missing argument, 20; a method number that does not exist gives
    // 24.
    EXPECT_EQ(events->call(0, Array{Variant(u"Bogus")}, result, &error), 19);
    EXPECT_EQ(error.getFullText().contains(String(u"Bogus")), true);
    EXPECT_EQ(events->call(0, Array{}, result, nullptr), 20);
    EXPECT_EQ(events->call(7, Array{}, result, nullptr), 24);

    auto global = RefPtr<LiveObject>::make(String(u"Velt"));
    global->addComponent(RefPtr<Velt::VeltEventsProperties>::make().get());
    // Two variables hold both answers at once, so different addresses mean different objects and
    // not one address used twice.
    Variant first;
    Variant second;
    ASSERT_EQ(global->get(String(u"events"), first), 0);
    ASSERT_EQ(global->get(String(u"events"), second), 0);
    EXPECT_NE(first.getLiveObject(), second.getLiveObject()); // a new one on every read
}

TEST_F(VeEventObjectTest, ClonesAndClassObjects)
{
    struct Row {
        RefPtr<LiveObject> event;
        const char16_t* cloneClass;
    };
    const Row rows[] = {
        {RefPtr<Velt::VeEventObject>::make(), u"Event"},
        {RefPtr<Velt::VeUIEventObject>::make(), u"UIEvent"},
        {RefPtr<Velt::W3CKeyboardEventObject>::make(), u"KeyboardEvent"},
        {RefPtr<Velt::W3CMouseEventObject>::make(), u"UIEvent"}, // a mouse event has no clone of its own
    };
    for (const auto& row : rows) {
        RefPtr<LiveObject> copy;
        ASSERT_EQ(row.event->clone(copy, nullptr), 0);
        EXPECT_EQ(copy->getClassName(), String(row.cloneClass));
    }

    // A class object keeps only its constants, and scripts construct events of its class.
    auto prototype = RefPtr<Velt::VeUIEventObject>::make();
    // Makes this event the class object of its class: it loses its other components and keeps the
    // one with the constants, and from here on scripts can write new UIEvent.
    prototype->initClass();
    EXPECT_EQ(prototype->getComponents().size(), 1u);
    EXPECT_EQ(
        run(u"var u = new UIEvent('click', true, true, null, 5); [u.type, u.bubbles, u.detail].join()").getString(),
        String(u"click,true,5"));
    EXPECT_EQ(fails(u"new UIEvent()"), 20);
    // The constants can be read on the class object without an event: 2 + 3 = 5.
    EXPECT_EQ(run(u"UIEvent.AT_TARGET + UIEvent.BUBBLING_PHASE").getNumber(), 5);
    // Withdraws the class again, since the registration is not tied to this test's engine;
    // afterwards constructing a UIEvent fails.
    prototype->unregisterClass();
    EXPECT_NE(fails(u"new UIEvent('click')"), 0);
}

TEST_F(VeEventObjectTest, ComponentsLiveAsLongAsTheirEvents)
{
    // Needs a start with no keyboard event alive, so an event kept by an earlier test would show
    // up here.
    ASSERT_FALSE(Velt::W3CKeyboardEventProperties::exists());
    {
        auto a = RefPtr<Velt::W3CKeyboardEventObject>::make();
        auto b = RefPtr<Velt::W3CKeyboardEventObject>::make();
        EXPECT_TRUE(Velt::W3CKeyboardEventProperties::exists());
        // Both events point at the same component, so it holds nothing that belongs to a single
        // event; it goes when the last of them does.
        EXPECT_EQ(a->getComponents().back(), b->getComponents().back());
    }
    EXPECT_FALSE(Velt::W3CKeyboardEventProperties::exists());
}

TEST_F(VeEventObjectTest, Descriptions)
{
    const Velt::VeEventObject event(String(u"go"), true, false, false);
    EXPECT_EQ(event.describe(), String(u"W3Cevent:go"));
    const Velt::VeUIEventObject ui(String(u"go"), true, false, false, Variant(), 3);
    EXPECT_EQ(ui.describe(), String(u"W3Cevent:go view:0 detail:3"));
    // The fifth number of the key state is the direction, and 1 makes the event a keyup, as the
    // description shows. The third, 1, is printed as shift, and the empty modes leave nothing
    // after "Mode:".
    const Velt::W3CKeyboardEventObject key(KeyState(0x41, 0, 1, 0, 1, 0), Variant(), true, true, true);
    EXPECT_EQ(key.describe(), String(u"W3Cevent:keyup view:0 detail:1 Key:A Mods:shift  Mode:"));
}

TEST_F(VeEventObjectTest, CallbackNamesStandForEventTypes)
{
    String type;
    // The event type is looked up, not cut from the callback name: onActivate stands for focus. A
    // name outside the table, or one in the wrong case such as onchange, answers false.
    EXPECT_TRUE(Velt::VeEventTarget::eventTypeForCallback(String(u"onActivate"), type));
    EXPECT_EQ(type, String(u"focus"));
    EXPECT_TRUE(Velt::VeEventTarget::eventTypeForCallback(String(u"onEnterKey"), type));
    EXPECT_EQ(type, String(u"enterkey"));
    EXPECT_FALSE(Velt::VeEventTarget::eventTypeForCallback(String(u"onClick"), type));
    EXPECT_FALSE(Velt::VeEventTarget::eventTypeForCallback(String(u"onchange"), type));
    // Listeners do not keep the element alive.
    EXPECT_FALSE(JqObjects::eventTargetOf(*element)->holdsReferences());
}

TEST_F(VeEventObjectTest, WrongKindsGiveCodesNotCrashes)
{
    auto keyboard = RefPtr<Velt::W3CKeyboardEventObject>::make();
    auto mouse = RefPtr<Velt::W3CMouseEventObject>::make();
    auto ui = RefPtr<Velt::VeUIEventObject>::make();
    put(u"k", keyboard.get());
    put(u"m", mouse.get());
    put(u"u", ui.get());
    // Every method of every class with values of every kind; each call either works or fails with a code.
    run(u"var odd = [undefined, null, true, -1, 1.5, NaN, 1e12, 'x', '', [1, 2], {a: 1}, function() {}, k];"
        u"var calls = 0, failures = 0;"
        u"[k, m, u, events].forEach(function(target) {"
        u"    ['initEvent', 'initUIEvent', 'initKeyboardEvent', 'initMouseEvent', 'getModifierState',"
        u"     'preventDefault', 'stopPropagation', 'createEvent'].forEach(function(name) {"
        u"        if (typeof target[name] !== 'function') return;"
        u"        odd.forEach(function(value) {"
        u"            var args = [];"
        u"            for (var i = 0; i < 15; ++i) args.push(odd[(i * 7 + odd.indexOf(value)) % odd.length]);"
        u"            [1, 4, 7, 15].forEach(function(count) {"
        u"                ++calls;"
        u"                try { target[name].apply(target, args.slice(0, count)); } catch (e) { ++failures; }"
        u"            });"
        u"        });"
        u"    });"
        u"});");
    // Each method found on a target is called 13 * 4 = 52 times, so more than 300 calls need at
    // least six such methods; a lower count would mean that methods have vanished from the
    // objects. The step of 7 shares no factor with 13, so the 15 arguments run through the whole
    // list. NaN is not found by indexOf, which gives -1, so its list starts with undefined.
    EXPECT_GT(run(u"calls").getNumber(), 300);
    EXPECT_GT(run(u"failures").getNumber(), 0);
    // The sixth argument is a coordinate, where NaN is no usable number, hence 19. The fifth must
    // be a whole number, so 1.5 is a number that breaks a limit, hence 41.
    EXPECT_EQ(fails(u"m.initMouseEvent('x', true, true, null, 1, NaN)"), 19);
    EXPECT_EQ(fails(u"m.initMouseEvent('x', true, true, null, 1.5)"), 41);
}

} // namespace
