#include "host/scripting/VeltControlElement.h"
#include "host/scripting/VeltControlTypes.h"
#include "host/scripting/VeltControlWidget.h"
#include "host/scripting/VeltFactory.h"

#include "libs/scripting_ui/PropertyIds.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/popups/DropDown.h"

#include "tests/libs/scripting_ui/ElementFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using fixture::TestElement;
using JqCore::Array;
using JqCore::String;
using JqCore::Variant;

/// A window of the test fixture, holding controls of the host's classes.
class VeltControlsTest : public fixture::ElementTest {
protected:
    void SetUp() override
    {
        // The host's elements reach their widgets through the library's managers, not the fixture's.
        const Velt::ElementHooks managers = Velt::getElementHooks();
        ElementTest::SetUp();
        Velt::getElementHooks() = managers;
        window = makeWindow();
        window->setWidgetCreator(String(), VeltControlWidget::creatorFor(String(u"Window")));
    }
    void TearDown() override
    {
        window = nullptr;
        ElementTest::TearDown();
    }

    static VeltControlWidget& widgetOf(Velt::ElementBase& element)
    {
        return *dynamic_cast<VeltControlWidget*>(element.getWidget());
    }
    /// A new control of `type` in the window.
    Velt::ElementBase* add(const String& type)
    {
        Variant made;
        EXPECT_EQ(window->call(Velt::kVeProperty_Add, Array{Variant(type)}, made), 0);
        return Velt::ElementBase::from(made);
    }
    /// A new control of `type` in the window, made with the arguments that follow the type and the bounds in add.
    Velt::ElementBase* add(const String& type, const Array& args)
    {
        JqCore::RefPtr<Velt::ElementBase> child = window->createChild(type, args);
        window->insertChild(child.get(), -1);
        return child.detach();
    }
    static Variant get(Velt::ElementBase& element, std::uint32_t id)
    {
        Variant out;
        EXPECT_EQ(element.get(id, out), 0);
        return out;
    }
    /// A new item of the list, with its text.
    static Velt::ElementBase* addItem(Velt::ElementBase& list, const char16_t* text, const char16_t* type = u"item")
    {
        Variant made;
        EXPECT_EQ(list.call(Velt::kVeProperty_Add, Array{Variant(type), Variant(text)}, made), 0);
        return Velt::ElementBase::from(made);
    }

    display::OffscreenDisplay display;
    VeltFactory factory{false};
    fixture::RefPtr<TestElement> window;
};

TEST_F(VeltControlsTest, EveryClassIsARealControlThatMeasuresItself)
{
    for (const auto& type : veltControlTypes()) {
        if (type.widget == VeltControlWidget::Kind::kListItem)
            continue;
        const String name = String(type.types).split(String(u",")).front();
        auto* element = add(name);
        ASSERT_NE(element, nullptr) << name.encode();
        EXPECT_EQ(element->getClassName(), String(type.className));
        EXPECT_EQ(element->getKindFlags(), type.kindFlags);
    }
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    for (std::size_t i = 0; i < window->getChildren().getLength(); ++i) {
        auto* element = window->childAt(i);
        const auto& type = static_cast<VeltControlElement*>(element)->controlType();
        auto& widget = widgetOf(*element);
        EXPECT_EQ(widget.kind(), type.widget);
        EXPECT_EQ(widget.node().GetParent(), &widgetOf(*window).node());
        widget.setBounds(JqCore::Rect{5, 6, 75, 36});
        JqCore::Rect bounds;
        element->getWidgetBounds(bounds);
        EXPECT_EQ(bounds, (JqCore::Rect{5, 6, 75, 36})) << element->getClassName().encode();
        // Containers and images without an image have no size of their own.
        if (type.kindFlags & (Velt::ElementKind::kContainer | Velt::ElementKind::kImage))
            continue;
        std::uint32_t width = 0, height = 0;
        element->getPreferredSize(width, height);
        EXPECT_GT(height, 0u) << element->getClassName().encode();
        // What the user can work takes the focus.
        EXPECT_EQ(widget.canFocus(), (type.kindFlags & Velt::ElementKind::kFocusable) != 0)
            << element->getClassName().encode();
    }
}

TEST_F(VeltControlsTest, AddsArgumentsGiveEachClassWhatItTakes)
{
    auto* slider = add(String(u"slider"), Array{Variant(10), Variant(0), Variant(72)});
    EXPECT_EQ(get(*slider, Velt::kVeProperty_Value), Variant(10));
    EXPECT_EQ(get(*slider, Velt::kVeProperty_MaxValue), Variant(72));
    auto* list = add(String(u"listbox"), Array{Variant(Array{Variant(u"a"), Variant(u"b")})});
    EXPECT_EQ(list->getChildren().getLength(), 2u);
    auto* field = add(String(u"edittext"), Array{Variant(u"typed")});
    EXPECT_EQ(get(*field, Velt::kVeProperty_Text), Variant(u"typed"));
    // A group lays out its children with a layout manager of its own.
    auto* group = add(String(u"group"), Array());
    EXPECT_TRUE(get(*group, Velt::kVeProperty_Layout).isLiveObject());

    // A field is as wide as the characters it is given.
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    std::uint32_t narrow = 0, wide = 0, height = 0;
    field->put(Velt::kVeProperty_Characters, Variant(4));
    field->getPreferredSize(narrow, height);
    field->put(Velt::kVeProperty_Characters, Variant(20));
    field->getPreferredSize(wide, height);
    EXPECT_GT(wide, narrow + 100);
}

TEST_F(VeltControlsTest, AListShowsItsItemsAndTheUsersChoiceComesBack)
{
    struct Case {
        const char16_t* type;
        void (*choose)(lumoui::ui::UI_Node& node, std::size_t row);
        std::vector<std::u16string> (*rows)(lumoui::ui::UI_Node& node);
    };
    const Case cases[] = {
        {u"listbox",
         [](auto& node, std::size_t row) { dynamic_cast<lumoui::controls::ListView&>(node).SelectRow(row); },
         [](auto& node) { return dynamic_cast<lumoui::controls::ListView&>(node).GetItems(); }},
        {u"dropdownlist",
         [](auto& node, std::size_t row) {
             // Down from no choice chooses the first, then each next one.
             auto& dropDown = dynamic_cast<lumoui::controls::DropDown&>(node);
             lumoui::ui::KeyboardEvent down;
             down.key = lumoui::ui::keys::kDown;
             for (std::size_t i = 0; i <= row; ++i)
                 dropDown.UI_DoKeyboardEvent(dropDown, down);
         },
         [](auto& node) { return dynamic_cast<lumoui::controls::DropDown&>(node).GetChoices(); }},
    };
    for (const auto& c : cases) {
        auto* list = add(String(c.type));
        addItem(*list, u"One");
        ASSERT_EQ(window->createWidgets(nullptr), 0);
        addItem(*list, u"Two");
        auto* three = addItem(*list, u"Three");
        auto& node = widgetOf(*list).node();
        EXPECT_EQ(c.rows(node), (std::vector<std::u16string>{u"One", u"Two", u"Three"}));

        // The user's choice is the element's selection, and its change handler hears of it.
        log.clear();
        c.choose(node, 2);
        Variant selection;
        ASSERT_EQ(list->get(Velt::kVeProperty_Selection, selection), 0);
        EXPECT_EQ(Velt::ElementBase::from(selection), three);
        Variant selected;
        three->get(Velt::kVeProperty_Selected, selected);
        EXPECT_TRUE(selected.getBool());

        // A changed text shows; a removed item goes.
        three->put(Velt::kVeProperty_Text, Variant(u"&Third"));
        Variant ignored;
        ASSERT_EQ(list->call(Velt::kVeProperty_Remove, Array{Variant(0)}, ignored), 0);
        EXPECT_EQ(c.rows(node), (std::vector<std::u16string>{u"Two", u"Third"}));
    }
}

TEST_F(VeltControlsTest, ATreeShowsItsNodesByLevel)
{
    auto* tree = add(String(u"treeview"));
    auto* fruit = addItem(*tree, u"Fruit", u"node");
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    auto* apple = addItem(*fruit, u"Apple");
    addItem(*tree, u"Bread");
    auto& view = dynamic_cast<lumoui::controls::TreeView&>(widgetOf(*tree).node());
    EXPECT_EQ(view.GetRowCount(), 2u); // the node is closed
    ASSERT_EQ(fruit->put(Velt::kVeProperty_Expanded, Variant(true)), 0);
    EXPECT_EQ(view.GetRowCount(), 3u);

    // The user picks the apple: it is the tree's selection.
    view.SelectRow(1);
    Variant selection;
    ASSERT_EQ(tree->get(Velt::kVeProperty_Selection, selection), 0);
    EXPECT_EQ(Velt::ElementBase::from(selection), apple);
}

} // namespace
