/*
 * Tests the elements that scripts create against the controls behind them. A test adds elements to
 * one window, calls createWidgets to give them controls, then works on one side and checks the
 * other: what is put on an element must show in its control, and a key or mouse event sent to the
 * control must come back in the element's properties. Elements added to the window later get their
 * controls from a further createWidgets call, while items added to a list that has its control
 * show in it directly.
 */
#include "host/scripting/VeltControlElement.h"
#include "host/scripting/VeltControlTypes.h"
#include "host/scripting/VeltControlWidget.h"
#include "host/scripting/VeltFactory.h"

#include "libs/scripting_ui/PropertyIds.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/Slider.h"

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
    // The order matters: the hooks are copied by value first, because the base SetUp replaces the
    // shared ones that getElementHooks refers to.
    void SetUp() override
    {
        // The host's elements reach their widgets through the library's managers, not the fixture's.
        const Velt::ElementHooks managers = Velt::getElementHooks();
        ElementTest::SetUp();
        // Puts the copied hooks back over those of the base fixture, before the window and its
        // elements come into being.
        Velt::getElementHooks() = managers;
        window = makeWindow();
        window->setWidgetCreator(String(), VeltControlWidget::creatorFor(String(u"Window")));
    }
    // The window is let go while the base fixture is still set up. Left to the member's
    // destructor, it would go only after the base TearDown.
    void TearDown() override
    {
        window = nullptr;
        ElementTest::TearDown();
    }

    // The element must already have a widget of the host's, so call this after createWidgets; the
    // cast's result is dereferenced at once.
    static VeltControlWidget& widgetOf(Velt::ElementBase& element)
    {
        return *dynamic_cast<VeltControlWidget*>(element.getWidget());
    }
    /// A new control of `type` in the window.
    Velt::ElementBase* add(const String& type)
    {
        Variant made;
        // Takes the path of a script's own add call, in contrast to the overload below, which
        // makes the child and inserts it in two steps. EXPECT is used because ASSERT cannot stand
        // in a function that returns a value.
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
        // A failed read marks the test as failed but still returns, with the variant as the call
        // left it.
        EXPECT_EQ(element.get(id, out), 0);
        return out;
    }
    /// A new item of the list, with its text.
    static Velt::ElementBase* addItem(Velt::ElementBase& list, const char16_t* text, const char16_t* type = u"item")
    {
        Variant made;
        // The type comes before the text. Tree tests pass u"node" for an item that holds others;
        // the default u"item" is a leaf.
        EXPECT_EQ(list.call(Velt::kVeProperty_Add, Array{Variant(type), Variant(text)}, made), 0);
        return Velt::ElementBase::from(made);
    }

    display::OffscreenDisplay display;
    // Constructed with the fixture, thus before SetUp runs, and destroyed before the display
    // declared above it.
    VeltFactory factory{false};
    fixture::RefPtr<TestElement> window;
};

// Goes through in two passes: the first adds one element for each entry of the type table, the
// second checks the controls that createWidgets made. The second reads the type from the element
// itself, so it does not rely on the order of the table.
TEST_F(VeltControlsTest, EveryClassIsARealControlThatMeasuresItself)
{
    for (const auto& type : veltControlTypes()) {
        // List items are made by their list and not by a window, so there is nothing to add here.
        if (type.widget == VeltControlWidget::Kind::kListItem)
            continue;
        // An entry can hold several type names with commas between them; the first is enough to
        // make the class. From "x,y" this would take "x".
        const String name = String(type.types).split(String(u",")).front();
        auto* element = add(name);
        ASSERT_NE(element, nullptr) << name.encode();
        EXPECT_EQ(element->getClassName(), String(type.className));
        EXPECT_EQ(element->getKindFlags(), type.kindFlags);
    }
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    for (std::size_t i = 0; i < window->getChildren().getLength(); ++i) {
        auto* element = window->childAt(i);
        // The cast holds because the window's children all come from the loop above, which adds
        // only types of the host's table.
        const auto& type = static_cast<VeltControlElement*>(element)->controlType();
        auto& widget = widgetOf(*element);
        EXPECT_EQ(widget.kind(), type.widget);
        EXPECT_EQ(widget.node().GetParent(), &widgetOf(*window).node());
        // The layout keeps no room outside a control's rectangle: ours draw within their bounds.
        widget.setBounds(JqCore::Rect{5, 6, 75, 36});
        // Starts with values other than zero, so that a call which leaves the rectangle untouched
        // fails the comparison below.
        JqCore::Rect bounds{1, 1, 1, 1};
        element->getWidgetBounds(bounds);
        EXPECT_EQ(bounds, JqCore::Rect{}) << element->getClassName().encode();
        // Containers and images without an image have no size of their own.
        if (type.kindFlags & (Velt::ElementKind::kContainer | Velt::ElementKind::kImage))
            continue;
        std::uint32_t width = 0, height = 0;
        element->getPreferredSize(width, height);
        // Only the height has to be above zero; the width is not checked.
        EXPECT_GT(height, 0u) << element->getClassName().encode();
        // What the user can work takes the focus.
        EXPECT_EQ(widget.canFocus(), (type.kindFlags & Velt::ElementKind::kFocusable) != 0)
            << element->getClassName().encode();
    }
}

// Covers the arguments that follow type and bounds in add: what they mean depends on the class,
// and they must be readable from the element before it has a control.
TEST_F(VeltControlsTest, AddsArgumentsGiveEachClassWhatItTakes)
{
    // The value comes first and the maximum last, so 10 and 72 are read back from the first and
    // third argument.
    auto* slider = add(String(u"slider"), Array{Variant(10), Variant(0), Variant(72)});
    EXPECT_EQ(get(*slider, Velt::kVeProperty_Value), Variant(10));
    EXPECT_EQ(get(*slider, Velt::kVeProperty_MaxValue), Variant(72));
    // One argument that is an array: each entry becomes an item, so two texts give two children,
    // without any widget yet.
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
    // From 4 to 20 characters is 16 more, so the field must grow by more than 100 / 16 = 6.25
    // units for each of them. A width that ignored the property would leave both measurements
    // equal.
    EXPECT_GT(wide, narrow + 100);
}

// Each row is put once before its control exists and once after. The first value can reach the
// control only when createWidgets hands it over, the second goes to a control that is already
// there.
TEST_F(VeltControlsTest, WhatTheManagersPutReachesTheControlsBeforeAndAfterTheyAreMade)
{
    // The two values of a row differ, so one that stayed behind from the first put cannot pass for
    // the second.
    struct Case {
        const char16_t* type;
        std::uint32_t id;
        Variant before;
        Variant after;
    };
    const Case cases[] = {
        {u"statictext", Velt::kVeProperty_Justify, Variant(u"center"), Variant(u"right")},
        {u"button", Velt::kVeProperty_Justify, Variant(u"right"), Variant(u"left")},
        {u"edittext", Velt::kVeProperty_Justify, Variant(u"center"), Variant(u"left")},
        {u"panel", Velt::kVeProperty_Text, Variant(u"Options"), Variant(u"More")},
        {u"tab", Velt::kVeProperty_Text, Variant(u"First"), Variant(u"Second")},
        {u"scrollbar", Velt::kVeProperty_StepDelta, Variant(5), Variant(2)},
        {u"scrollbar", Velt::kVeProperty_JumpDelta, Variant(20), Variant(30)},
    };
    // Holds one element for each row, in the order of the table, so that index i finds both. The
    // two scroll bar rows therefore work on two separate bars.
    std::vector<Velt::ElementBase*> made;
    for (const auto& c : cases) {
        made.push_back(add(String(c.type)));
        ASSERT_EQ(made.back()->put(c.id, c.before), 0);
    }
    // A window whose controls hold these values shows.
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Velt::ElementBase& element = *made[i];
        SCOPED_TRACE(String(c.type).encode());
        // Brings the control's value back into the element first, so that the comparison tells
        // what the control holds and not just what was stored by put.
        element.pullFromWidget(c.id);
        EXPECT_EQ(get(element, c.id), c.before);
        ASSERT_EQ(element.put(c.id, c.after), 0);
        element.pullFromWidget(c.id);
        EXPECT_EQ(get(element, c.id), c.after);
    }
    // A label stands its text as it is justified; a scroll bar's arrow keys go by its step.
    auto* label = add(String(u"statictext"));
    // Starts at 0 in a range that ends at 100, which leaves room for both steps below.
    auto* bar = add(String(u"scrollbar"), Array{Variant(0), Variant(0), Variant(100)});
    // The window has its widgets already; this call provides those of the two controls added
    // since.
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    ASSERT_EQ(label->put(Velt::kVeProperty_Justify, Variant(u"center")), 0);
    EXPECT_EQ(dynamic_cast<lumoui::controls::Label&>(widgetOf(*label).node()).GetAlignment(),
              lumoui::scrivet::TextAlignment::kCenter);
    ASSERT_EQ(bar->put(Velt::kVeProperty_StepDelta, Variant(5)), 0);
    ASSERT_EQ(bar->put(Velt::kVeProperty_JumpDelta, Variant(25)), 0);
    // The node of a scroll bar is the toolkit's Slider, so keys can be sent to it directly,
    // without a focused window.
    auto& slider = dynamic_cast<lumoui::controls::Slider&>(widgetOf(*bar).node());
    lumoui::ui::KeyboardEvent key;
    key.key = lumoui::ui::keys::kRight;
    // Right adds the step: 0 + 5 = 5. Page Up then adds the jump: 5 + 25 = 30. A mix-up of the two
    // properties would give 25 first.
    slider.UI_DoKeyboardEvent(slider, key);
    EXPECT_EQ(get(*bar, Velt::kVeProperty_Value), Variant(5.0));
    key.key = lumoui::ui::keys::kPageUp;
    slider.UI_DoKeyboardEvent(slider, key);
    EXPECT_EQ(get(*bar, Velt::kVeProperty_Value), Variant(30.0));
}

// Follows a selection both ways: made with keys in the control and read by the element, then
// replaced through the element and read from the control.
TEST_F(VeltControlsTest, AnEditFieldsSelectionIsReplacedByWhatAScriptAssigns)
{
    auto* field = add(String(u"edittext"), Array{Variant(u"Hello world")});
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    auto& text = dynamic_cast<lumoui::controls::TextField&>(widgetOf(*field).node());
    // The person selects the last word with the keyboard.
    lumoui::ui::KeyboardEvent key;
    // Puts the caret behind the last of the 11 characters. The shift modifier is set only
    // afterwards, so this key moves the caret and selects nothing.
    key.key = lumoui::ui::keys::kEnd;
    text.UI_DoKeyboardEvent(text, key);
    key.key = lumoui::ui::keys::kLeft;
    key.modifiers = lumoui::ui::kShift;
    // Five steps to the left with shift take the caret from 11 to 6, which selects the five
    // letters of "world".
    for (int i = 0; i < 5; ++i)
        text.UI_DoKeyboardEvent(text, key);
    EXPECT_EQ(get(*field, Velt::kVeProperty_TextSelection), Variant(u"world"));
    // Replaces characters 6 to 11 and leaves "Hello " alone. The new word also has five letters,
    // so the caret ends at 6 + 5 = 11.
    ASSERT_EQ(field->put(Velt::kVeProperty_TextSelection, Variant(u"there")), 0);
    EXPECT_EQ(text.GetText(), u"Hello there");
    EXPECT_EQ(get(*field, Velt::kVeProperty_Text), Variant(u"Hello there"));
    // The caret stands behind what was put in, with nothing selected.
    EXPECT_EQ(text.GetModel().GetCaret(), 11u);
    EXPECT_EQ(get(*field, Velt::kVeProperty_TextSelection), Variant(u""));
}

// Runs the same steps on three kinds of list; they differ only in how a script names an item to
// select.
TEST_F(VeltControlsTest, AScriptSelectsItemsOfTheHostsLists)
{
    for (const char16_t* type : {u"listbox", u"dropdownlist", u"treeview"}) {
        SCOPED_TRACE(String(type).encode());
        auto* list = add(String(type));
        std::vector<Velt::ElementBase*> items;
        for (const char16_t* text : {u"One", u"Two", u"Three"})
            items.push_back(addItem(*list, text));
        ASSERT_EQ(window->createWidgets(nullptr), 0);
        EXPECT_EQ(get(*items[1], Velt::kVeProperty_Enabled), Variant(true));
        // A list takes its items by index or as objects; a tree as objects.
        const bool tree = String(type) == String(u"treeview");
        // The index is passed as a double, as scripts hold numbers. The cast to LiveObject makes
        // the variant hold the item itself as a script object.
        const auto target = [&](std::size_t i) {
            return tree ? Variant(static_cast<JqCore::LiveObject*>(items[i])) : Variant(double(i));
        };

        ASSERT_EQ(list->put(Velt::kVeProperty_Selection, target(1)), 0);
        EXPECT_EQ(Velt::ElementBase::from(get(*list, Velt::kVeProperty_Selection)), items[1]);
        EXPECT_EQ(get(*items[1], Velt::kVeProperty_Selected), Variant(true));

        // A disabled item is no target: the selection stays. What the script gives next is taken.
        ASSERT_EQ(items[2]->put(Velt::kVeProperty_Enabled, Variant(false)), 0);
        // The put still answers 0: choosing a disabled item is no error for the script, it just
        // changes nothing.
        ASSERT_EQ(list->put(Velt::kVeProperty_Selection, target(2)), 0);
        EXPECT_EQ(Velt::ElementBase::from(get(*list, Velt::kVeProperty_Selection)), items[1]);
        // An array is taken too. The 9 names none of the three items and is passed over, while the
        // first entry moves the selection from Two to One.
        ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant(Array{target(0), Variant(9)})), 0);
        EXPECT_EQ(get(*items[1], Velt::kVeProperty_Selected), Variant(false));
        EXPECT_EQ(get(*items[0], Velt::kVeProperty_Selected), Variant(true));
    }
}

// Checks the way from the control to the element: a row chosen in the control must be found as the
// selected item, whether its item was added before or after the control was made.
TEST_F(VeltControlsTest, AListShowsItsItemsAndTheUsersChoiceComesBack)
{
    // The lambdas below capture nothing, so they convert to these plain function pointers, which
    // also settle the type of their auto& parameters.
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
             // One press more than the row's index: row 2 takes three presses, through One and Two
             // to Three.
             for (std::size_t i = 0; i <= row; ++i)
                 dropDown.UI_DoKeyboardEvent(dropDown, down);
         },
         [](auto& node) { return dynamic_cast<lumoui::controls::DropDown&>(node).GetChoices(); }},
    };
    for (const auto& c : cases) {
        auto* list = add(String(c.type));
        addItem(*list, u"One");
        ASSERT_EQ(window->createWidgets(nullptr), 0);
        // Added after the control was made, unlike One, so the rows below show that both ways lead
        // into the list.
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
        // Index 0 is One. The ampersand in the changed text marks an access key and is not part of
        // what the row shows, so "&Third" is expected as "Third".
        ASSERT_EQ(list->call(Velt::kVeProperty_Remove, Array{Variant(0)}, ignored), 0);
        EXPECT_EQ(c.rows(node), (std::vector<std::u16string>{u"Two", u"Third"}));
    }
}

// An item that the script disables is dimmed in its list's rows and is no choice for the user; enabled again, it is.
TEST_F(VeltControlsTest, ADisabledItemIsDimmedAndTheUserCannotChooseIt)
{
    // Tells how to ask the control whether a row looks enabled, and how a user would try to choose
    // it.
    struct Case {
        const char16_t* type;
        bool (*shownEnabled)(lumoui::ui::UI_Node& node, std::size_t row);
        void (*choose)(lumoui::ui::UI_Node& node, std::size_t row);
    };
    const Case cases[] = {
        {u"listbox",
         [](auto& node, std::size_t row) { return dynamic_cast<lumoui::controls::ListView&>(node).IsRowEnabled(row); },
         [](auto& node, std::size_t row) {
             auto& list = dynamic_cast<lumoui::controls::ListView&>(node);
             // A press in the middle of the row goes through the list's own mouse handling, where
             // a disabled row has to be turned down.
             lumoui::ui::MouseEvent press;
             press.type = lumoui::ui::MouseEvent::Type::kPress;
             press.button = lumoui::ui::MouseButton::kLeft;
             press.position = list.RowRect(row).Center();
             list.UI_DoMouseDown(list, press);
         }},
        {u"dropdownlist",
         [](auto& node, std::size_t row) {
             return dynamic_cast<lumoui::controls::DropDown&>(node).IsChoiceEnabled(row);
         },
         [](auto& node, std::size_t) {
             // The row is not needed: from One, a single Down leads to Two if that can be chosen,
             // and otherwise nowhere, since no item follows.
             auto& dropDown = dynamic_cast<lumoui::controls::DropDown&>(node);
             lumoui::ui::KeyboardEvent down;
             down.key = lumoui::ui::keys::kDown;
             dropDown.UI_DoKeyboardEvent(dropDown, down);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.type).encode());
        auto* list = add(String(c.type));
        auto* one = addItem(*list, u"One");
        auto* two = addItem(*list, u"Two");
        ASSERT_EQ(window->createWidgets(nullptr), 0);
        // One is selected beforehand, so that the refused choice has a selection to leave in place
        // and the drop-down's Down key starts from a known row.
        ASSERT_EQ(list->put(Velt::kVeProperty_Selection, Variant(0.0)), 0);
        auto& node = widgetOf(*list).node();
        node.SetBounds({0, 0, 200, 120}); // as a layout would place it

        // The control exists by now, so the change of state has to reach rows that are already
        // shown. Row 0 is checked as well, to see that only the one item is dimmed.
        ASSERT_EQ(two->put(Velt::kVeProperty_Enabled, Variant(false)), 0);
        EXPECT_FALSE(c.shownEnabled(node, 1));
        EXPECT_TRUE(c.shownEnabled(node, 0));
        c.choose(node, 1);
        EXPECT_EQ(Velt::ElementBase::from(get(*list, Velt::kVeProperty_Selection)), one);

        // The same choice as before must now succeed, which shows that the item's state alone
        // turned it down.
        ASSERT_EQ(two->put(Velt::kVeProperty_Enabled, Variant(true)), 0);
        EXPECT_TRUE(c.shownEnabled(node, 1));
        c.choose(node, 1);
        EXPECT_EQ(Velt::ElementBase::from(get(*list, Velt::kVeProperty_Selection)), two);
    }
}

// Fruit is there before the control is made; Apple and Bread come later, one inside the node and
// one beside it.
TEST_F(VeltControlsTest, ATreeShowsItsNodesByLevel)
{
    auto* tree = add(String(u"treeview"));
    auto* fruit = addItem(*tree, u"Fruit", u"node");
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    auto* apple = addItem(*fruit, u"Apple");
    addItem(*tree, u"Bread");
    auto& view = dynamic_cast<lumoui::controls::TreeView&>(widgetOf(*tree).node());
    EXPECT_EQ(view.GetRowCount(), 2u); // the node is closed
    // Closed, the rows are Fruit and Bread; opened, they are Fruit, Apple and Bread. Row 1 is
    // Apple only after this step, before it the same index would be Bread.
    ASSERT_EQ(fruit->put(Velt::kVeProperty_Expanded, Variant(true)), 0);
    EXPECT_EQ(view.GetRowCount(), 3u);

    // The user picks the apple: it is the tree's selection.
    view.SelectRow(1);
    Variant selection;
    ASSERT_EQ(tree->get(Velt::kVeProperty_Selection, selection), 0);
    EXPECT_EQ(Velt::ElementBase::from(selection), apple);
}

} // namespace
