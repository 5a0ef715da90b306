#include "libs/scripting_ui/EventNotifiers.h"

#include "platform/jq/Engine.h"

#include "ElementFixture.h"
#include "Printers.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using Velt::KeyState;
using Velt::MouseState;

/// One element whose listeners note what they see and prevent every default action.
class EventNotifiersTest : public fixture::ElementTest {
protected:
    void SetUp() override
    {
        ElementTest::SetUp();
        engine = std::make_unique<JqScript::Engine>(String(u"main"));
        element = makeWindow();
        engine->setGlobal(u"element", Variant(static_cast<LiveObject*>(element.get())));
        run(u"var seen = [];"
            u"function note(e) { seen.push(e.type + ':' + e.cancelable + ':' + (e.view === element)"
            u"                             + ':' + (e.target === element)); e.preventDefault(); }"
            u"['keydown', 'keyup', 'mousemove', 'click'].forEach(function(t) { element.addEventListener(t, note); });");
    }
    void TearDown() override
    {
        // Scripts may hold elements past the engine; the tree goes now, while the log it writes to lives.
        element->invalidate();
        engine->clearLastError();
        engine.reset();
        element.reset();
        ElementTest::TearDown();
    }

    void run(const char16_t* script)
    {
        Variant result;
        EXPECT_EQ(engine->evaluate(String(script), result), 0) << engine->getLastError().getFullText().encode();
    }
    String seen()
    {
        Variant result;
        engine->evaluate(String(u"seen.join(' ')"), result);
        return result.getString();
    }

    std::unique_ptr<JqScript::Engine> engine;
    RefPtr<fixture::TestElement> element;
};

TEST_F(EventNotifiersTest, KeysReachTheElementAsCancelableEvents)
{
    const KeyState down(0x41, u'a', 0, 0, 0, 0);
    EXPECT_TRUE(Velt::KeyboardEventNotifier(down, element.get()).defaultPrevented());
    EXPECT_EQ(seen(), String(u"keydown:true:true:true"));

    // No type, no target, or a target that is gone: nothing is dispatched.
    EXPECT_FALSE(Velt::KeyboardEventNotifier(KeyState(0x41, 0, 0, 0, -1, 0), element.get()).defaultPrevented());
    EXPECT_FALSE(Velt::KeyboardEventNotifier(down, nullptr).defaultPrevented());
    element->invalidate();
    EXPECT_FALSE(Velt::KeyboardEventNotifier(down, element.get()).defaultPrevented());
    EXPECT_EQ(seen(), String(u"keydown:true:true:true"));
}

TEST_F(EventNotifiersTest, PointerMovesCannotBeCancelled)
{
    MouseState move(Velt::kMouseMove, 0, 5, 6, 1, 2, 0, 0);
    move.setTarget(element.get());
    EXPECT_FALSE(Velt::MouseEventNotifier(move, Velt::KeyModifierState(), Velt::KeyModeState()).defaultPrevented());
    MouseState click(Velt::kMouseClick, 0, 5, 6, 1, 2, 1, 0);
    click.setTarget(element.get());
    EXPECT_TRUE(Velt::MouseEventNotifier(click, Velt::KeyModifierState(), Velt::KeyModeState()).defaultPrevented());
    EXPECT_EQ(seen(), String(u"mousemove:false:true:true click:true:true:true"));

    // Without a target under the pointer nothing happens.
    EXPECT_FALSE(Velt::MouseEventNotifier(MouseState(Velt::kMouseClick, 0, 0, 0, 0, 0, 1, 0), Velt::KeyModifierState(),
                                          Velt::KeyModeState())
                     .defaultPrevented());
}

// Keys and the pointer reach the listeners through the element's dispatchEvent, so the event traces show them.
TEST_F(EventNotifiersTest, NotifiedEventsAreTracedByTheirElement)
{
    fixture::TraceVelt velt;
    velt.record(32);
    const KeyState down(0x41, u'a', 0, 0, 0, 0);
    EXPECT_TRUE(Velt::KeyboardEventNotifier(down, element.get()).defaultPrevented());
    MouseState click(Velt::kMouseClick, 0, 5, 6, 1, 2, 1, 0);
    click.setTarget(element.get());
    EXPECT_TRUE(Velt::MouseEventNotifier(click, Velt::KeyModifierState(), Velt::KeyModeState()).defaultPrevented());
    ASSERT_EQ(velt.lines.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const char* type = i < 2 ? "keydown" : "click";
        EXPECT_NE(velt.lines[i].find(type), std::string::npos) << velt.lines[i];
        EXPECT_EQ(velt.lines[i].find("default handling prevented by EventHandler") != std::string::npos, i % 2 == 1)
            << velt.lines[i];
    }
}

TEST_F(EventNotifiersTest, EventsTravelTheElementTree)
{
    registerPrototype(u"Group", u"group", Velt::ElementKind::kContainer);
    registerPrototype(u"Button", u"button", Velt::ElementKind::kControl);
    fixture::TestElement* group = element->add(String(u"group"));
    ASSERT_NE(group, nullptr);
    fixture::TestElement* button = group->add(String(u"button"));
    ASSERT_NE(button, nullptr);
    engine->setGlobal(u"group", Variant(static_cast<LiveObject*>(group)));
    engine->setGlobal(u"button", Variant(static_cast<LiveObject*>(button)));
    run(u"seen = [];"
        u"element.addEventListener('keyup', function(e) { seen.push('window-capture:' + e.eventPhase); }, true);"
        u"group.addEventListener('keyup', function(e) { seen.push('group:' + e.eventPhase); });"
        u"button.addEventListener('keyup', function(e) { seen.push('button:' + e.eventPhase); });"
        u"element.addEventListener('keyup', function(e) { seen.push('window:' + e.eventPhase); });");
    Velt::KeyboardEventNotifier(KeyState(0x0D, 13, 0, 0, 1, 0), button);
    // The window's own listeners in the bubble phase: the one of every test first, then this test's.
    EXPECT_EQ(seen(), String(u"window-capture:1 button:2 group:3 keyup:true:false:false window:3"));
}

} // namespace
