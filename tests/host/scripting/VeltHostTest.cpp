/*
 * Tests the host's side of script user interfaces at three levels. The first fixture registers a
 * few element classes whose widgets are the host's controls and follows values and events between
 * the two. Plain tests then look at the factory and its platform services: versions, screen,
 * keyboard, and the script classes that exist only during a factory's life. The last tests run
 * scripts in the engine "main", where the library's classes have to be reachable without any setup
 * in the test.
 */
#include "host/scripting/VeltControlWidget.h"
#include "host/scripting/VeltFactory.h"
#include "host/scripting/VeltPlatformServices.h"

#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/PropertyIds.h"

#include "platform/jq/Engine.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"

#include "tests/libs/scripting_ui/ElementFixture.h"

#include "ScriptingFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using fixture::TestElement;
using JqCore::String;
using JqCore::Variant;
using Kind = VeltControlWidget::Kind;

/// Script elements whose widgets are the host's controls.
class VeltHostTest : public fixture::ElementTest {
protected:
    // The base SetUp comes first, since it puts in hooks of its own; the reading hook set below
    // has to come after it to stay in force.
    void SetUp() override
    {
        ElementTest::SetUp();
        for (const char16_t* className : {u"Button", u"Checkbox", u"EditText", u"Group"}) {
            // The type name is the class name in lower case, so "EditText" is added as "edittext".
            // Only Group gets the container flag, as the tests add children to it.
            auto* prototype =
                registerPrototype(className, String(className).toLower().text().c_str(),
                                  String(className) == String(u"Group") ? Velt::ElementKind::kContainer : 0);
            prototype->setWidgetCreator(String(), VeltControlWidget::creatorFor(String(className)));
        }
        // Reads just the text from the widget. For other properties, and for an element without a
        // widget, out stays as it was, and the answer is true all the same.
        Velt::getElementHooks().readFromWidget = [](JqCore::LiveComponent&, Velt::ElementBase& element,
                                                    std::uint32_t id, Variant& out) {
            String text;
            if (id == Velt::kVeProperty_Text && element.getWidget())
                out = Variant(element.getWidget()->getText(text));
            return true;
        };
        window = makeWindow();
        window->setWidgetCreator(String(), VeltControlWidget::creatorFor(String(u"Window")));
    }

    // Needs an element whose widget exists, so createWidgets must have run; after removeChild the
    // element has none.
    static VeltControlWidget& widgetOf(Velt::ElementBase& element)
    {
        return *dynamic_cast<VeltControlWidget*>(element.getWidget());
    }

    fixture::RefPtr<TestElement> window;
};

// Text, place, size and state are all set before there is a control, so createWidgets has to carry
// each of them over. The group between window and button shows that nodes nest as the elements do.
TEST_F(VeltHostTest, ElementsBecomeControlsInTheirParentsNode)
{
    auto* group = window->add(String(u"group"));
    auto* ok = group->add(String(u"button"));
    ok->put(Velt::kVeProperty_Text, Variant(u"OK"));
    ok->setLocation(10, 20);
    ok->setSize(100, 50);
    ok->put(Velt::kVeProperty_Enabled, Variant(false));
    ASSERT_EQ(window->createWidgets(nullptr), 0);

    auto& node = widgetOf(*ok).node();
    auto* button = dynamic_cast<lumoui::controls::Button*>(&node);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetTitle(), u"OK");
    // The rectangle holds width and height, not the right and bottom edges: location 10, 20 and
    // size 100 by 50 appear unchanged.
    EXPECT_EQ(node.GetBounds(), (lumoui::RectF{10, 20, 100, 50}));
    EXPECT_FALSE(node.IsEnabled());
    EXPECT_EQ(node.GetParent(), &widgetOf(*group).node());
    EXPECT_EQ(widgetOf(*group).node().GetParent(), &widgetOf(*window).node());

    // Later puts go straight to the control; the element's own removal takes the control away.
    ok->put(Velt::kVeProperty_Text, Variant(u"Done"));
    EXPECT_EQ(button->GetTitle(), u"Done");
    fixture::RefPtr<TestElement> kept(ok); // outlives its place in the tree
    // Removal may drop the tree's reference to the button. The one held in kept makes it possible
    // to ask the element for its widget afterwards.
    group->removeChild(ok);
    EXPECT_TRUE(widgetOf(*group).node().GetChildren().empty());
    EXPECT_EQ(ok->getWidget(), nullptr);
}

TEST_F(VeltHostTest, WhatTheUserDoesReachesTheElement)
{
    auto* ok = window->add(String(u"button"));
    auto* check = window->add(String(u"checkbox"));
    auto* field = window->add(String(u"edittext"));
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    // Drops what was logged while the elements were made, so the exact comparison below sees only
    // the user's three actions.
    log.clear();

    // The three actions enter at different depths: a notification on the widget, an activation of
    // the control, and a text event to the control. Each must arrive at the element's handler, in
    // this order.
    widgetOf(*ok).notify(String(u"onClick"));
    dynamic_cast<lumoui::controls::ButtonBase&>(widgetOf(*check).node()).Activate();
    EXPECT_TRUE(widgetOf(*check).getBoolValue());
    auto& text = dynamic_cast<lumoui::controls::TextField&>(widgetOf(*field).node());
    lumoui::ui::KeyboardEvent typing;
    typing.type = lumoui::ui::KeyboardEvent::Type::kText;
    typing.text = u"typed";
    text.UI_DoKeyboardEvent(text, typing);
    EXPECT_EQ(log, (std::vector<std::string>{"handler onClick", "handler onClick", "handler onChanging"}));

    // The element reads what the user typed from the control.
    EXPECT_FALSE(field->isStored(Velt::kVeProperty_Text));
    Variant value;
    field->get(Velt::kVeProperty_Text, value);
    EXPECT_EQ(value, Variant(u"typed"));
}

TEST_F(VeltHostTest, ControlsWithoutACapabilityRefuseIt)
{
    auto* ok = window->add(String(u"button"));
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    double v = 0, lo = 0, hi = 0;
    // The refusal is an exception, not a return code. A call that returns normally is reported as
    // a failure, and so is a refusal with another code.
    try {
        widgetOf(*ok).getValues(v, lo, hi);
        ADD_FAILURE() << "a button answered values";
    } catch (const Velt::RuntimeError& refusal) {
        EXPECT_EQ(refusal.code(), JqCore::ErrorCode::kRefused);
    }
    // A class name without a host control gives no creator at all, instead of one that fails
    // later.
    EXPECT_EQ(VeltControlWidget::creatorFor(String(u"MediaPlayer")), nullptr);
}

TEST(VeltFactoryTest, VersionsAndScreenComeFromTheHost)
{
    display::OffscreenDisplay display;
    // The first rectangle is the whole monitor, the second its work area, both as x, y, width and
    // height.
    display.SetMonitors({display::Monitor{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}}});
    // The bytes are the version's parts: 2, 1 and 5 for 2.1.5. A development build has the top bit
    // set as well, hence 0x80020105 for the second factory.
    EXPECT_EQ(VeltFactory(false).getVersion(0), 0x020105u);
    VeltFactory factory(true);
    EXPECT_EQ(factory.getVersion(0), 0x80020105u);
    EXPECT_EQ(factory.getPlatformServices(), &factory.services());

    auto& services = factory.services();
    std::int32_t width = 0, height = 0;
    services.getScreenSize(width, height);
    EXPECT_EQ((std::array{width, height}), (std::array{1920, 1080}));
    JqCore::Rect work;
    services.getWorkspaceBounds(work);
    // This rectangle holds edges instead of sizes, so the work area's bottom is 30 + 1050 = 1080.
    EXPECT_EQ(work, (JqCore::Rect{0, 30, 1920, 1080}));
    EXPECT_EQ(services.getFrameworkName(), String(u"Lumo"));
}

/// Takes a key message as the program's loop would, so that the keyboard state holds it.
void TakeKey(UINT message, int key)
{
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), message, WPARAM(key), 0));
    MSG taken{};
    // No filter is given, so this takes whatever comes first; the queue must be empty beforehand
    // for it to be the posted key.
    ASSERT_TRUE(PeekMessageW(&taken, nullptr, 0, 0, PM_REMOVE));
}

TEST(VeltFactoryTest, TheKeyboardStateHoldsTheModifiersDownAndNoKey)
{
    VeltPlatformServices services;
    TakeKey(WM_KEYDOWN, VK_SHIFT);
    TakeKey(WM_KEYDOWN, VK_CONTROL);
    Velt::KeyState keys;
    services.getKeyboardState(keys);
    // The keys are let go before the checks, so a failed check leaves none of them held for later
    // tests. The state in keys is a copy and still has both.
    TakeKey(WM_KEYUP, VK_SHIFT);
    TakeKey(WM_KEYUP, VK_CONTROL);

    EXPECT_FALSE(keys.hasKey());
    EXPECT_EQ(keys.getModifiers().getModifiers(), Velt::kModifierShift | Velt::kModifierCtrl);
    String shortcut;
    // The question mark stands where the name of the key would be, as only modifiers are down.
    EXPECT_EQ(keys.getShortcutText(shortcut, false), String(u"Shift+Ctrl+?"));

    // Reading into the same object again replaces the old modifiers instead of adding to them.
    services.getKeyboardState(keys);
    EXPECT_TRUE(keys.isEmpty());
}

TEST(VeltFactoryTest, WhileItLivesScriptsMakeTheLibrarysEvents)
{
    JqScript::Engine engine(String(u"velt-test"));
    Variant result;
    {
        // The inner block bounds the factory's life. The engine outlives it, so the same
        // constructor can be tried again afterwards, when it must give an error.
        VeltFactory factory;
        ASSERT_EQ(engine.evaluate(String(u"[new UIEvent('click').type, Event.AT_TARGET].join()"), result), 0)
            << engine.getLastError().getFullText().encode();
        EXPECT_EQ(result, Variant(u"click,2"));
    }
    EXPECT_NE(engine.evaluate(String(u"new UIEvent('click')"), result), 0);
}

class VeltInMainEngineTest : public ScriptingFixture { };

TEST_F(VeltInMainEngineTest, ScriptsOfTheEngineMainReachTheLibrarysClasses)
{
    // The phase constant is the standard DOM value, 3 for bubbling.
    EXPECT_EQ(Text("[typeof UIEvent, new UIEvent('click').type, Event.BUBBLING_PHASE].join()"), "function,click,3");
    EXPECT_EQ(Text("Velt.version"), VeltFactory::kIsDevelopmentBuild ? "2.1.5d" : "2.1.5");
    EXPECT_EQ(Text("Velt.frameworkName"), "Lumo");
    ASSERT_NE(Velt::Factory::getFactory(), nullptr);
    // The development bit is masked out, so the comparison holds in both kinds of build.
    EXPECT_EQ(Velt::Factory::getFactory()->getVersion(0) & ~VeltFactory::kDevelopmentBuild,
              VeltFactory::kLibraryVersion);
}

TEST_F(VeltInMainEngineTest, TheGlobalNamesTheAlignmentsAndWritingDirections)
{
    EXPECT_EQ(Text("[Velt.Alignment.FILL, Velt.Alignment.AFTER, Velt.WritingDirection.RTL].join()"), "5,8,1");
    // Each read of Velt.Alignment gives a new object, so two reads are not identical. Scripts can
    // compare the values inside it, not the object itself.
    EXPECT_EQ(Text("String(Velt.Alignment === Velt.Alignment)"), "false");
}

} // namespace
