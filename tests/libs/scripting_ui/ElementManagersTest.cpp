#include "libs/scripting_ui/ControlProperties.h"
#include "libs/scripting_ui/DisplayProperties.h"
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/MenuElementProperties.h"
#include "libs/scripting_ui/PropertyIds.h"

#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fixture::TestElement;
using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;

class ElementManagersTest : public fixture::WindowTest { };

struct PutCase {
    std::uint32_t id;
    Variant value;
    int code;
    Variant stored; // undefined: as before the put
};

void expectPuts(Velt::ElementBase& element, std::initializer_list<PutCase> cases)
{
    for (const PutCase& c : cases) {
        Variant before;
        element.get(c.id, before);
        EXPECT_EQ(element.put(c.id, c.value), c.code)
            << Velt::propertyIdName(c.id).encode() << " := " << c.value.getString().encode();
        Variant after;
        element.get(c.id, after);
        const Variant& expected = c.stored.isDefined() ? c.stored : before;
        EXPECT_EQ(after, expected) << Velt::propertyIdName(c.id).encode() << " := " << c.value.getString().encode()
                                   << " stored " << after.getString().encode();
    }
}

TEST_F(ElementManagersTest, ComponentValuesAreConvertedOrRefused)
{
    Velt::WindowElement* window = make(u"palette");
    expectPuts(*window, {
                            {Velt::kVeProperty_Indent, Variant(2.5), Code::kOutOfRange, Variant()},
                            {Velt::kVeProperty_Indent, Variant(-1), Code::kOutOfRange, Variant()},
                            {Velt::kVeProperty_Indent, Variant(u"3"), 0, Variant(3)},
                            {Velt::kVeProperty_HelpTip, Variant::null(), 0, Variant(u"")},
                            {Velt::kVeProperty_HelpTip, Variant(7), 0, Variant(u"7")},
                            {Velt::kVeProperty_Enabled, Variant(0), 0, Variant(false)},
                            {Velt::kVeProperty_Type, Variant(u"dialog"), Code::kGeneral, Variant()},
                            {Velt::kVeProperty_CreationProps, Variant(5), Code::kObjectExpected, Variant()},
                            {Velt::kVeProperty_Alignment, Variant(u"left"), 0, Variant(u"left")},
                            {Velt::kVeProperty_Alignment, Variant(4), 0, Variant(u"4")},
                            {Velt::kVeProperty_Alignment, Variant(JqCore::Array{Variant(u"left")}), Code::kBadArgument,
                             Variant()},
                            {JqCore::FourCC("ldir"), Variant(), 0, Variant::null()},
                        });
    // Each read of children is a new collection, so the refusal is seen in what the collection still holds.
    Variant children;
    EXPECT_EQ(window->put(Velt::kVeProperty_Children, Variant(1)), Code::kNotHandled);
    ASSERT_EQ(window->get(Velt::kVeProperty_Children, children), 0);
    ASSERT_NE(children.getLiveObject(), nullptr);
    EXPECT_EQ(children.getLiveObject()->getClassName(), String(u"Collection"));
    JqCore::Error error;
    window->put(Velt::kVeProperty_Type, Variant(u"dialog"), &error);
    EXPECT_NE(error.getFullText().encode().find("Can not redefine an element's type"), std::string::npos);
    // Without a widget the window takes its enabled state back from the stored value, and toSource lists it.
    Variant source;
    ASSERT_EQ(window->call(Velt::kVeProperty_ToSource, Array(), source), 0);
    EXPECT_TRUE(source.getString().startsWith(String(u"palette { "))) << source.getString().encode();
    EXPECT_TRUE(source.getString().endsWith(String(u" }"))) << source.getString().encode();
}

TEST_F(ElementManagersTest, ShortcutKeysAreStoredByTheirKeyNames)
{
    Velt::WindowElement* window = make(u"palette");
    TestElement* button = addControl(*window, u"Button", u"b");
    expectPuts(*button, {
                            {Velt::kVeProperty_ShortcutKey, Variant(u"a"), 0, Variant(u"A")},
                            {Velt::kVeProperty_ShortcutKey, Variant(u"F5"), 0, Variant(u"F5")},
                            {Velt::kVeProperty_ShortcutKey, Variant(u""), Code::kBadArgument, Variant()},
                            {Velt::kVeProperty_ShortcutKey, Variant(u"Nokey"), Code::kBadArgument, Variant()},
                            {Velt::kVeProperty_ShortcutKey, Variant(u"\u00e9"), Code::kBadArgument, Variant()},
                        });
}

TEST_F(ElementManagersTest, ShowAnswersZeroHideNothingAndNotifySkipsADisabledControl)
{
    Velt::WindowElement* window = make(u"palette");
    TestElement* group = addControl(*window, u"Panel", u"p", 0);
    group->addComponent(RefPtr<Velt::DisplayProperties>::make().get());
    Variant result;
    ASSERT_EQ(group->call(Velt::kVeProperty_Hide, Array(), result), 0);
    EXPECT_TRUE(result.isUndefined());
    EXPECT_FALSE(group->recordingWidget()->visible);
    ASSERT_EQ(group->call(Velt::kVeProperty_Show, Array(), result), 0);
    EXPECT_EQ(result, Variant(0));
    EXPECT_TRUE(group->recordingWidget()->visible);
    EXPECT_EQ(group->call(Velt::kVeProperty_Close, Array(), result), Code::kNoSuchMethod);

    TestElement* button = addControl(*window, u"Button", u"b");
    expose(u"b", *button);
    run(u"b.onClick = function() { log.push('clicked'); };");
    button->recordingWidget()->enabled = false;
    result = Variant(u"kept");
    EXPECT_EQ(button->call(Velt::kVeProperty_Notify, Array{Variant(u"onClick")}, result), 0);
    EXPECT_EQ(result, Variant(u"kept"));
    EXPECT_EQ(scriptLog(), "");
}

/// A menu element as the menu-element manager sees it, on a menu widget that keeps its shortcut key.
class MenuWidget : public Velt::UIWidgetMenu {
public:
    using UIWidgetMenu::UIWidgetMenu;
    void setShortcutKey(const Velt::KeyState& key) override
    {
        key.getShortcutText(shortcut, false);
        ++keysSet;
    }
    void showPopup(void*, std::int32_t, std::int32_t, std::uint32_t) override { }
    void forEachMenuItem(ItemCallback, bool, void*, void*) override { }

    String shortcut;
    int keysSet = 0;
};

class TestMenu : public TestElement, public Velt::MenuElementOperations {
public:
    TestMenu()
        : TestElement(String(u"MenuElement"), String(u"menu"), String(u"file"), 0, nullptr, nullptr)
    {
        addComponent(RefPtr<Velt::MenuElementProperties>::make().get());
    }
    void* getAs(std::uint32_t tag) override
    {
        if (tag == Velt::ElementTag::kMenuElement)
            return static_cast<Velt::MenuElementOperations*>(this);
        return TestElement::getAs(tag);
    }
    using TestElement::getAs;
    JqCore::LiveObject* findMenu(const String&) override { return nullptr; }
    void removeAllItems() override { }
};

TEST_F(ElementManagersTest, AMenuShortcutThatNamesNoKeyIsRefusedBeforeItIsStored)
{
    auto menu = RefPtr<TestMenu>::adopt(new TestMenu());
    auto* widget = new MenuWidget(menu.get());
    menu->attachWidget(widget);
    expectPuts(*menu, {
                          {Velt::kVeProperty_ShortcutKey, Variant(u"Ctrl+S"), 0, Variant(u"Ctrl+S")},
                          {Velt::kVeProperty_ShortcutKey, Variant(u"Ctrl+Bogus"), Code::kBadArgument, Variant()},
                      });
    // The widget kept the key that the value names.
    EXPECT_EQ(widget->keysSet, 1);
    EXPECT_EQ(widget->shortcut.encode(), "Ctrl+S");
    Variant id;
    ASSERT_EQ(menu->get(Velt::kVeProperty_Id, id), 0);
    EXPECT_EQ(id, Variant(u"file"));
    Variant result;
    JqCore::Error error;
    EXPECT_EQ(menu->call(Velt::kVeProperty_Show, Array{Variant(1), Variant(2)}, result, &error), Code::kGeneral);
    EXPECT_NE(error.getFullText().encode().find("Can only show a menu of type 'popupmenu'"), std::string::npos);
    menu->invalidate();
}

} // namespace
