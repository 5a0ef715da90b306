/*
 * Checks how windows and controls react to events: script listeners and callbacks, property
 * traces, focus moves and shortcut keys. Scripts run in the fixture's engine and push words to a
 * log that the test reads back as one string. Focus and shortcut tests look at the active property
 * of each control, and they switch controls off or out of sight through the recording widgets
 * rather than through properties. Steps within a test build on one another, so their order
 * matters.
 */
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/WindowElement.h"

#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixture::TestElement;
using JqCore::Array;
using JqCore::String;
using JqCore::Variant;
using Velt::ElementKind::kContainer;
using Velt::ElementKind::kControl;
using Velt::ElementKind::kFocusable;

class ElementEventsTest : public fixture::WindowTest { };

TEST_F(ElementEventsTest, ListenersRunBeforeTheCallbackAndMayStopIt)
{
    Velt::WindowElement* window = make(u"palette");
    expose(u"w", *window);
    // The listener is registered for 'change' while the handler is called onChange: the event type
    // is the handler name without "on" and with a small first letter. The stop flag on the window
    // lets the script decide at run time whether to cancel.
    run(u"w.addEventListener('change', function(e) { log.push('listener:' + e.type);"
        "                                           if (w.stop) e.preventDefault(); });"
        "w.onChange = function() { log.push('onChange'); };"
        "w.onActivate = function() { log.push('onActivate'); };");
    Variant result;
    EXPECT_EQ(window->invokeHandler(String(u"onChange"), Array(), result), 0);
    // The onActivate callback is there to show that one handler does not set off another.
    EXPECT_EQ(scriptLog(), "listener:change onChange");

    // The listener pushes to whatever log is at that moment, so replacing the array starts a new
    // record while the listener and callbacks stay installed.
    run(u"log = []; w.stop = true;");
    // Cancelling the event suppresses the callback but is no failure: the code is still 0.
    EXPECT_EQ(window->invokeHandler(String(u"onChange"), Array(), result), 0);
    EXPECT_EQ(scriptLog(), "listener:change");

    // The default handler of a window is onShow, which it has not got: 24, and nothing is sent.
    run(u"log = [];");
    EXPECT_EQ(window->invokeHandler(String(), Array(), result), JqCore::ErrorCode::kNoSuchMethod);
    EXPECT_EQ(scriptLog(), "");
}

TEST_F(ElementEventsTest, PropertyTracesShowLongValuesByTheirEnds)
{
    fixture::TraceVelt velt;
    // Selects the trace category to record, which is the one property changes are reported under.
    velt.record(16);
    Velt::WindowElement* window = make(u"palette");
    TestElement* label = addControl(*window, u"StaticText", u"label");
    const std::string head(30, 'h');
    const std::string tail(60, 't');
    struct Case {
        std::string value;
        std::string traced;
    };
    // A value of 100 characters is shown whole. The second has 30 + 1 + 10 + 60 = 101, one too
    // many, and is cut to its first 30 and last 60 characters with " ... " between them.
    const Case cases[] = {
        {std::string(100, 'x'), std::string(100, 'x')},
        {head + "m" + std::string(10, 'm') + tail, head + " ... " + tail},
    };
    for (const Case& c : cases) {
        // Drops what earlier steps traced, so the one line expected below belongs to this put.
        velt.lines.clear();
        label->put(Velt::kVeProperty_Text, Variant(String(c.value)));
        ASSERT_EQ(velt.lines.size(), 1u);
        const std::string expected = " property 'text' = " + c.traced + "\n";
        // Compares the end of the line and then looks for fragments, because the parts in between
        // vary from run to run.
        EXPECT_TRUE(velt.lines[0].ends_with(expected)) << velt.lines[0];
        EXPECT_NE(velt.lines[0].find("[StaticText:"), std::string::npos) << velt.lines[0];
        EXPECT_NE(velt.lines[0].find(" 'label' W:"), std::string::npos) << velt.lines[0];
    }
    // Other categories stay silent.
    velt.lines.clear();
    window->traceLifecycle("Created");
    EXPECT_TRUE(velt.lines.empty());
}

TEST_F(ElementEventsTest, FocusMovesThroughGroupsAndCyclesWhereAsked)
{
    Velt::WindowElement* window = make(u"palette");
    TestElement* first = addControl(*window, u"Button", u"first");
    TestElement* group = addControl(*window, u"Group", u"group", kContainer);
    TestElement* inner1 = addControl(*group, u"Button", u"inner1");
    TestElement* inner2 = addControl(*group, u"Button", u"inner2");
    // Sits between the group and the last button, so the first case below also shows that an
    // element of kind 0 is passed over.
    TestElement* label = addControl(*window, u"StaticText", u"label", 0); // no control
    TestElement* last = addControl(*window, u"Button", u"last");
    (void)label;
    const auto active = [](TestElement* element) {
        Variant value;
        element->get(Velt::kVeProperty_Active, value);
        return value.getBool();
    };
    // Puts each control back to inactive so that a row cannot pass on the result of the row
    // before.
    const auto reset = [&] {
        for (TestElement* each : {first, inner1, inner2, last})
            each->put(Velt::kVeProperty_Active, Variant(false));
    };
    struct Case {
        bool cycling;
        TestElement* from;
        bool forward;
        TestElement* expected; // null: nothing took it
    };
    // Each row calls the group's moveFocus with a starting child, a direction and permission to go
    // on in the parent. A null start means from the beginning in that direction.
    const Case cases[] = {
        {false, inner2, true, last},    // past the group's end the parent goes on
        {false, inner1, false, first},  // and backward
        {false, nullptr, true, inner1}, // from the start
        {true, inner2, true, inner1},   // a cycling group starts again at its first child
        {true, inner1, false, inner2},
    };
    for (const Case& c : cases) {
        reset();
        // Replaces the whole set of kind flags, so a row without cycling also clears the flag left
        // by another.
        group->setKindFlags(c.cycling ? kContainer | Velt::ElementKind::kFocusCycling : kContainer);
        EXPECT_TRUE(group->moveFocus(c.from, c.forward, true));
        EXPECT_TRUE(active(c.expected));
        // One active control per window: the window's focus element.
        EXPECT_EQ(window->getFocusElement(), c.expected);
        for (TestElement* other : {first, inner1, inner2, last}) {
            if (other != c.expected) {
                EXPECT_FALSE(active(other));
            }
        }
    }
    // A disabled control is passed over; with nothing left the walk fails.
    reset();
    group->setKindFlags(kContainer);
    inner1->recordingWidget()->enabled = false;
    inner2->recordingWidget()->enabled = false;
    // The last argument is false here, which keeps the walk inside the group. The buttons outside
    // it are still enabled but are not tried, so the move fails.
    EXPECT_FALSE(group->moveFocus(nullptr, true, false));
}

TEST_F(ElementEventsTest, AShortcutKeyReachesOnlyAShownEnabledControl)
{
    Velt::WindowElement* window = make(u"palette");
    TestElement* button = addControl(*window, u"Button", u"save", kControl | kFocusable);
    button->setProperty(Velt::kVeProperty_ShortcutKey, Variant(u"S"), false);
    Velt::KeyState key;
    ASSERT_TRUE(key.parse(String(u"S")));
    Velt::KeyState other;
    ASSERT_TRUE(other.parse(String(u"T")));

    EXPECT_FALSE(window->handleShortcutKey(other));
    // The key is matched first and the state checked after it: hidden or disabled, the button does
    // not take the key, and the window reports it as unhandled.
    button->recordingWidget()->visible = false;
    EXPECT_FALSE(window->handleShortcutKey(key));
    button->recordingWidget()->visible = true;
    button->recordingWidget()->enabled = false;
    EXPECT_FALSE(window->handleShortcutKey(key));

    button->recordingWidget()->enabled = true;
    EXPECT_TRUE(window->handleShortcutKey(key));
    Variant active;
    // Without a shortcut handler of its own, the control takes the key by becoming active.
    button->get(Velt::kVeProperty_Active, active);
    EXPECT_TRUE(active.getBool());

    // A control with its own onShortcutKey hears the key instead.
    expose(u"b", *button);
    run(u"b.onShortcutKey = function() { log.push('shortcut'); };");
    EXPECT_TRUE(window->handleShortcutKey(key));
    EXPECT_EQ(scriptLog(), "shortcut");

    // Out of sight with the group that holds it, the first control leaves the key to a later one that shows.
    button->setProperty(Velt::kVeProperty_ShortcutKey, Variant(), false);
    TestElement* page = addControl(*window, u"Tab", u"page", kContainer);
    TestElement* hidden = addControl(*page, u"Button", u"hidden", kControl | kFocusable);
    // Both this button and the later one use the same key, so their order in the window decides
    // when both can take it.
    hidden->setProperty(Velt::kVeProperty_ShortcutKey, Variant(u"S"), false);
    TestElement* later = addControl(*window, u"Button", u"later", kControl | kFocusable);
    later->setProperty(Velt::kVeProperty_ShortcutKey, Variant(u"S"), false);
    // Hides the page, not the button on it, whose own widget still counts as visible. The
    // control's ancestors therefore have to be checked too.
    page->recordingWidget()->visible = false;
    EXPECT_TRUE(window->handleShortcutKey(key));
    later->get(Velt::kVeProperty_Active, active);
    EXPECT_TRUE(active.getBool());
    hidden->get(Velt::kVeProperty_Active, active);
    EXPECT_FALSE(active.getBool());
    // With the page back in sight, the button on it comes before the later one and wins the key.
    page->recordingWidget()->visible = true;
    EXPECT_TRUE(window->handleShortcutKey(key));
    hidden->get(Velt::kVeProperty_Active, active);
    EXPECT_TRUE(active.getBool());
}

} // namespace
