/*
 * Checks how elements store property values, pass them to their widgets and keep a tree of
 * children. The tests drive elements through the same put, get and call paths that scripts use,
 * then look at the recording widget or at the shared log of writes and notifications. Several
 * clear the log after setup so that it holds just the step under test. Windows are made directly,
 * while most children come from prototypes registered before each test, so those types must be in
 * place before a child is added.
 */
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Bounds.h"

#include "ElementFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using fixture::RefPtr;
using fixture::TestElement;
using JqCore::Array;
using JqCore::Rect;
using JqCore::String;
using JqCore::Variant;
using Velt::ElementKind::kContainer;

class ElementBaseTest : public fixture::ElementTest {
protected:
    // The registry is emptied after each test, so both types are registered afresh. "button" is a
    // plain element of kind 0, and "group" is a container that can hold further children.
    void SetUp() override
    {
        ElementTest::SetUp();
        registerPrototype(u"Button", u"button", 0);
        registerPrototype(u"Group", u"group", kContainer);
    }

    // Drops the code that get returns, so it suits reads that are expected to succeed. Tests of
    // failing reads call get themselves.
    Variant read(Velt::ElementBase& element, std::uint32_t id)
    {
        Variant value;
        element.get(id, value);
        return value;
    }
};

// A location alone is held back, because a widget's bounds need both parts. Once the size arrives,
// one call carries 10,20 and the far corner 10 + 100, 20 + 50.
TEST_F(ElementBaseTest, LocationThenSizeReachTheWidgetAsOneSetBounds)
{
    auto window = makeWindow();
    auto* button = window->add(String(u"button"));
    auto* widget = button->attachRecordingWidget();

    ASSERT_EQ(button->setLocation(10, 20), 0);
    EXPECT_TRUE(widget->setBoundsCalls.empty());
    ASSERT_EQ(button->setSize(100, 50), 0);
    ASSERT_EQ(widget->setBoundsCalls.size(), 1u);
    EXPECT_EQ(widget->setBoundsCalls[0], (Rect{10, 20, 110, 70}));

    // An unchanged put never reaches the widget.
    log.clear();
    // TestProperties::put writes to the widget only when setProperty reports a change, which is
    // why an equal value leaves no line in the log.
    ASSERT_EQ(button->setLocation(10, 20), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(widget->setBoundsCalls.size(), 1u);

    // The element's bounds are its location and size.
    const Variant value = read(*button, Velt::kVeProperty_Bounds);
    // The cast is unchecked and relies on get returning a Bounds object here; the next line
    // catches a value that holds no object at all.
    auto* bounds = static_cast<Velt::Bounds*>(value.getLiveObject());
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->toString(), String(u"10,20,110,70"));
}

TEST_F(ElementBaseTest, AnElementWithItsOwnBoundsTakesThemFromScriptValues)
{
    auto window = makeWindow();
    auto* element = window->add(String(u"button"));
    // Adds the flag to this one instance; the prototype and other buttons keep their kind.
    element->setKindFlags(element->getKindFlags() | Velt::ElementKind::kOwnBounds);
    EXPECT_FALSE(element->isPropertySet(Velt::kVeProperty_Bounds));

    auto literal = RefPtr<JqCore::LiveObject>::make();
    // The literal gives a width and a height, but bounds are read back as edges: x 10 plus width
    // 100 is right edge 110, y 20 plus height 50 is bottom edge 70.
    ASSERT_EQ(literal->parse(String(u"{x: 10, y: 20, width: 100, height: 50}"), nullptr), 0);
    ASSERT_EQ(element->put(Velt::kVeProperty_Bounds, Variant(literal)), 0);
    const Variant bounds = read(*element, Velt::kVeProperty_Bounds);
    ASSERT_NE(bounds.getLiveObject(), nullptr);
    EXPECT_EQ(bounds.getLiveObject()->toString(), String(u"10,20,110,70"));
    EXPECT_TRUE(element->isPropertySet(Velt::kVeProperty_Bounds));
    // Location was not put separately; putting the bounds is enough to count it as set.
    EXPECT_TRUE(element->isPropertySet(Velt::kVeProperty_Location));

    // Values that are no bounds fail with the conversion's code and leave the bounds as they were.
    EXPECT_EQ(element->put(Velt::kVeProperty_Bounds, Variant(Array{Variant(1), Variant(2), Variant(3)})), 19);
    // A boolean fails with another code than the three-element array above, so a caller can tell
    // the two kinds of bad value apart.
    EXPECT_EQ(element->put(Velt::kVeProperty_Bounds, Variant(true)), 47);
    EXPECT_EQ(read(*element, Velt::kVeProperty_Bounds).getLiveObject()->toString(), String(u"10,20,110,70"));
}

TEST_F(ElementBaseTest, ChildrenInsertAtTheirIndexOrAppend)
{
    auto window = makeWindow();
    // These references belong to the test and last until its end, separate from the ones handed to
    // the window's list.
    std::vector<RefPtr<TestElement>> children;
    for (const char16_t* name : {u"a", u"b", u"c"}) {
        children.push_back(RefPtr<TestElement>::adopt(
            new TestElement(String(u"Button"), String(u"button"), String(name), 0, nullptr, &log)));
    }
    // The index passed to insertChild, and the names of the whole list after that insertion.
    struct Row {
        std::ptrdiff_t index;
        std::vector<const char16_t*> expected;
    };
    // Each row inserts one more named child into the list so far.
    const std::vector<Row> rows = {{5, {u"a"}}, {0, {u"b", u"a"}}, {2, {u"b", u"a", u"c"}}};
    // Rows build on each other: index 5 lies past the end of the empty list and appends a, index 0
    // puts b in front of it, and index 2 equals the current length and appends c.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        children[i]->addRef(); // the list takes over this reference
        window->insertChild(children[i].get(), rows[i].index);
        ASSERT_EQ(window->getChildren().getLength(), rows[i].expected.size());
        for (std::size_t j = 0; j < rows[i].expected.size(); ++j) {
            Variant name;
            window->childAt(j)->getProperty(Velt::kVeProperty_Name, name);
            EXPECT_EQ(name, Variant(rows[i].expected[j])) << "row " << i << " position " << j;
        }
    }
    auto stray = RefPtr<TestElement>::adopt(
        new TestElement(String(u"Button"), String(u"button"), String(u"d"), 0, nullptr, &log));
    // insertChild takes a reference over, and stray releases its own at the end of the test, so
    // the child needs two. Index -1 then appends it as the fourth child, at position 3.
    stray->addRef();
    window->insertChild(stray.get(), -1);
    EXPECT_EQ(window->childAt(3), stray.get());
}

TEST_F(ElementBaseTest, RemovingANamedChildTellsTheWindowAndForgetsTheName)
{
    auto window = makeWindow();
    auto* named = window->add(String(u"button"), String(u"ok"));
    auto* unnamed = window->add(String(u"button"));
    // The unnamed button causes no line. The named one is announced when its name is put, which
    // the add helper does after inserting it.
    EXPECT_EQ(log, (std::vector<std::string>{"adnm ok"}));
    // Keeps the removed element in memory for the checks below. The unnamed one has no such
    // reference, so its pointer must not be used after removal.
    RefPtr<TestElement> keep(named);

    log.clear();
    window->removeChild(named);
    window->removeChild(unnamed);
    // The name is withdrawn before the window forgets the child, and the child can still report
    // its name at that point. The unnamed child skips the first step but is forgotten too, with an
    // empty name.
    EXPECT_EQ(log, (std::vector<std::string>{"rmnm ok", "window forgets ok", "window forgets "}));
    EXPECT_FALSE(window->hasChildren());
    // Removal ends the element's life even though a reference still holds its memory.
    EXPECT_FALSE(named->isAlive());
    EXPECT_EQ(named->getParent(), nullptr);
}

TEST_F(ElementBaseTest, AChildThatDiesByItselfLeavesTheList)
{
    auto window = makeWindow();
    auto* first = window->add(String(u"button"));
    auto* second = window->add(String(u"button"));
    ASSERT_EQ(window->getChildren().getLength(), 2u);
    // Someone lets go of the list's own reference: the child goes, and the list forgets it without a second
    // release (which the address sanitizer would catch).
    second->release();
    ASSERT_EQ(window->getChildren().getLength(), 1u);
    EXPECT_EQ(window->childAt(0), first);
}

TEST_F(ElementBaseTest, EnabledOnAContainerRestoresOnlyTheChildrenThatWereEnabled)
{
    auto window = makeWindow();
    auto* group = window->add(String(u"group"));
    auto* on = group->add(String(u"button"));
    auto* off = group->add(String(u"button"));
    // Disabled by its own put before the group is touched; this is the state the group has to
    // bring back.
    ASSERT_EQ(off->put(Velt::kVeProperty_Enabled, Variant(false)), 0);

    log.clear();
    EXPECT_EQ(group->put(Velt::kVeProperty_Enabled, Variant(true)), 0); // already enabled: nothing
    EXPECT_EQ(read(*group, Velt::kVeProperty_Enabled), Variant(true));
    // The true read above is a default supplied by TestProperties::get for a value that is
    // undefined, so putting the same value stores nothing.
    EXPECT_FALSE(group->isPropertySet(Velt::kVeProperty_Enabled));

    ASSERT_EQ(group->put(Velt::kVeProperty_Enabled, Variant(false)), 0);
    EXPECT_EQ(read(*on, Velt::kVeProperty_Enabled), Variant(false));
    // Enabling restores the saved states instead of writing true to each child: the first button
    // comes back enabled, the second stays disabled.
    ASSERT_EQ(group->put(Velt::kVeProperty_Enabled, Variant(true)), 0);
    EXPECT_EQ(read(*on, Velt::kVeProperty_Enabled), Variant(true));
    EXPECT_EQ(read(*off, Velt::kVeProperty_Enabled), Variant(false));
}

TEST_F(ElementBaseTest, HideThenShowOnAContainerShowsOnlyTheChildrenThatWereVisible)
{
    auto window = makeWindow();
    auto* group = window->add(String(u"group"));
    auto* shown = group->add(String(u"button"));
    auto* hidden = group->add(String(u"button"));
    Variant ignored;
    // Hidden on its own before the group is, so showing the group later must not reveal it.
    ASSERT_EQ(hidden->call(Velt::kVeProperty_Hide, Array(), ignored), 0);

    ASSERT_EQ(group->call(Velt::kVeProperty_Hide, Array(), ignored), 0);
    EXPECT_EQ(read(*shown, Velt::kVeProperty_Visible), Variant(false));
    // A second hide while the children are saved hides only the container.
    ASSERT_EQ(shown->call(Velt::kVeProperty_Show, Array(), ignored), 0);
    ASSERT_EQ(group->call(Velt::kVeProperty_Hide, Array(), ignored), 0);
    EXPECT_EQ(read(*shown, Velt::kVeProperty_Visible), Variant(true));

    // The child's own hide comes while its state from the group's first hide is still saved. The
    // group's show applies the saved state, so the child ends up visible despite this call.
    ASSERT_EQ(shown->call(Velt::kVeProperty_Hide, Array(), ignored), 0);
    ASSERT_EQ(group->call(Velt::kVeProperty_Show, Array(), ignored), 0);
    EXPECT_EQ(read(*shown, Velt::kVeProperty_Visible), Variant(true));
    EXPECT_EQ(read(*hidden, Velt::kVeProperty_Visible), Variant(false));
    EXPECT_EQ(read(*group, Velt::kVeProperty_Visible), Variant(true));
}

// Code 46 refuses a put to a read-only property, while code 2 answers each use of a hidden id,
// whether read, put or called.
TEST_F(ElementBaseTest, HiddenAndReadOnlyIdsFailWithTheirCodes)
{
    auto window = makeWindow();
    auto* button = window->add(String(u"button"));
    ASSERT_EQ(button->put(Velt::kVeProperty_Text, Variant(u"OK")), 0);
    JqCore::SimpleArray readOnly;
    readOnly.add(Velt::kVeProperty_Text);
    JqCore::SimpleArray hidden;
    hidden.add(Velt::kVeProperty_Show);
    hidden.add(Velt::kVeProperty_Visible);
    button->setReadOnlyProperties(readOnly);
    button->setHiddenProperties(hidden);

    Variant out;
    EXPECT_EQ(button->put(Velt::kVeProperty_Text, Variant(u"Cancel")), 46);
    // A read-only property can still be read, and the refused put has left its value alone.
    EXPECT_EQ(read(*button, Velt::kVeProperty_Text), Variant(u"OK"));
    EXPECT_EQ(button->get(Velt::kVeProperty_Visible, out), 2);
    EXPECT_EQ(button->put(Velt::kVeProperty_Visible, Variant(true)), 2);
    EXPECT_EQ(button->call(Velt::kVeProperty_Show, Array(), out), 2);

    // Setting an empty list lifts the restriction, so the same put and call now succeed.
    button->setReadOnlyProperties(JqCore::SimpleArray());
    button->setHiddenProperties(JqCore::SimpleArray());
    EXPECT_EQ(button->put(Velt::kVeProperty_Text, Variant(u"Cancel")), 0);
    EXPECT_EQ(button->call(Velt::kVeProperty_Show, Array(), out), 0);
}

TEST_F(ElementBaseTest, TheWindowOfADeadAncestorIsNone)
{
    auto window = makeWindow();
    auto* group = window->add(String(u"group"));
    auto* button = group->add(String(u"button"));
    EXPECT_EQ(button->getWindow(true), window.get());
    EXPECT_EQ(read(*button, Velt::kVeProperty_Window).getLiveObject(), window.get());

    auto loose = makeWindow(kContainer); // a container without a window above it
    EXPECT_EQ(loose->getWindow(false), nullptr);

    // The group and the button are used again after the group is invalidated, so the test holds
    // references of its own.
    RefPtr<TestElement> keepGroup(group);
    RefPtr<TestElement> keepButton(button);
    group->Velt::ElementBase::invalidate();
    // The window is still alive, but the way up to it passes through the dead group, so the button
    // no longer finds it.
    EXPECT_EQ(button->getWindow(true), nullptr);
    // Invalidating the group directly does not take it out of its parent's list, unlike
    // removeChild.
    EXPECT_EQ(window->getChildren().getLength(), 1u);
}

TEST_F(ElementBaseTest, AContainersDirectionReachesTheChildrenWithoutOneOfTheirOwn)
{
    constexpr std::uint32_t kLayoutDirection = JqCore::FourCC("ldir");
    auto window = makeWindow();
    auto* group = window->add(String(u"group"));
    auto* plain = group->add(String(u"button"));
    auto* own = group->add(String(u"button"));
    auto* inner = group->add(String(u"group"));
    auto* deep = inner->add(String(u"button"));
    // The two groups get no widget, so a direction has to pass through them to reach the buttons.
    // The deep button lies two levels below the outer group.
    for (auto* element : {plain, own, deep})
        element->attachRecordingWidget();
    // Put before the group's direction, so that the later change has a value to respect.
    ASSERT_EQ(own->put(kLayoutDirection, Variant(0)), 0);

    ASSERT_EQ(group->put(kLayoutDirection, Variant(1)), 0); // right to left
    EXPECT_FALSE(plain->recordingWidget()->isLayoutLeftToRight());
    // Still left to right, because the child's own 0 outranks the group's 1.
    EXPECT_TRUE(own->recordingWidget()->isLayoutLeftToRight());
    EXPECT_FALSE(deep->recordingWidget()->isLayoutLeftToRight());

    // Without a value of its own the container passes on what it inherits.
    ASSERT_EQ(window->put(kLayoutDirection, Variant(0)), 0);
    // Null removes the group's own value. The window's 0 then applies, and it has to be passed
    // down again to children that were set right to left.
    ASSERT_EQ(group->put(kLayoutDirection, Variant::null()), 0);
    EXPECT_TRUE(plain->recordingWidget()->isLayoutLeftToRight());
    EXPECT_TRUE(deep->recordingWidget()->isLayoutLeftToRight());
}

TEST_F(ElementBaseTest, WithoutAWidgetsAnswerWindowBoundsAddTheAncestorsBelowTheWindow)
{
    auto window = makeWindow();
    window->setLocation(300, 200); // the window's own place does not count
    window->setSize(500, 400);
    auto* group = window->add(String(u"group"));
    group->setLocation(5, 6);
    group->setSize(200, 100);
    auto* button = group->add(String(u"button"));
    button->setLocation(10, 20);
    button->setSize(30, 40);

    JqCore::Rect rect;
    button->getWindowRelativeBounds(rect);
    // The button's 10,20 plus the group's 5,6 gives 15,26; adding the size 30 x 40 gives 45,66.
    // The window's 300,200 would show here if it were counted.
    EXPECT_EQ(rect, (Rect{15, 26, 45, 66}));
    button->attachRecordingWidget(); // it refuses the question, as a widget without back end does
    button->getWindowRelativeBounds(rect);
    EXPECT_EQ(rect, (Rect{15, 26, 45, 66}));
    // Asked about itself, the window starts at 0,0 and keeps just its size.
    window->getWindowRelativeBounds(rect);
    EXPECT_EQ(rect, (Rect{0, 0, 500, 400}));
}

TEST_F(ElementBaseTest, DescendantsAreFoundByValueOrByText)
{
    auto window = makeWindow();
    auto* group = window->add(String(u"group"), String(u"box"));
    auto* first = group->add(String(u"button"), String(u"ok"));
    // The group in between has no name, so the search has to go through an element that does not
    // match.
    auto* deep = group->add(String(u"group"))->add(String(u"button"), String(u"deep"));
    first->put(Velt::kVeProperty_Text, Variant(u"Apply"));
    deep->put(Velt::kVeProperty_Text, Variant(u"Close"));

    EXPECT_EQ(window->searchDescendants(Velt::kVeProperty_Name, Variant(u"deep"), nullptr, nullptr), deep);
    // A child that matches but is refused is not searched further; the search goes on after it.
    const auto notBox = [](Velt::ElementBase& element, void*) {
        Variant name;
        element.getProperty(Velt::kVeProperty_Name, name);
        return name != Variant(u"box");
    };
    // Refusing the box also rules out its descendants, and nothing else in the window has that
    // name, so the result is null.
    EXPECT_EQ(window->searchDescendants(Velt::kVeProperty_Name, Variant(u"box"), notBox, nullptr), nullptr);

    // The text is "Close", so the comparison ignores case.
    EXPECT_EQ(window->searchDescendantsByText(String(u"Button"), String(u"close"), false), deep);
    // This button's text is "Apply" and its name is "ok": with the last argument true, a name
    // matches as well, again without regard to case.
    EXPECT_EQ(window->searchDescendantsByText(String(u"Button"), String(u"OK"), true), first);
    EXPECT_EQ(window->searchDescendantsByText(String(u"Button"), String(u"Cancel"), false), nullptr);
    EXPECT_TRUE(window->isAncestorOf(deep));
    EXPECT_FALSE(first->isAncestorOf(deep));
}

TEST_F(ElementBaseTest, ValuesFromTheWidgetAreReadUntilStored)
{
    auto window = makeWindow();
    auto* button = window->add(String(u"button"));
    auto& hooks = Velt::getElementHooks();
    // Replaces a hook shared by the whole process; TearDown puts the saved one back. Ids other
    // than text, and elements without a widget, leave the output as it was.
    hooks.readFromWidget = [](JqCore::LiveComponent&, Velt::ElementBase& element, std::uint32_t id, Variant& out) {
        String text;
        if (id == Velt::kVeProperty_Text && element.getWidget())
            out = Variant(element.getWidget()->getText(text));
        return true;
    };
    auto* widget = button->attachRecordingWidget();
    widget->text = String(u"typed");
    // From here the element no longer trusts its stored values and asks the widget through the
    // hook. A read alone does not store the answer; pullFromWidget does.
    button->markUnsyncedProperties();
    EXPECT_FALSE(button->isStored(Velt::kVeProperty_Text));
    EXPECT_EQ(read(*button, Velt::kVeProperty_Text), Variant(u"typed"));
    button->pullFromWidget(Velt::kVeProperty_Text);
    EXPECT_TRUE(button->isStored(Velt::kVeProperty_Text));

    // The widget changed it: pulled back, stored, not written again.
    widget->text = String(u"edited");
    log.clear();
    // The first pull finds "edited" in place of the stored "typed" and reports a change. The
    // second finds equal values and reports none.
    EXPECT_TRUE(button->pullPropertyChanged(Velt::kVeProperty_Text));
    EXPECT_FALSE(button->pullPropertyChanged(Velt::kVeProperty_Text));
    // An empty log shows that the pulled value was not sent back to the widget it came from.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(read(*button, Velt::kVeProperty_Text), Variant(u"edited"));
}

TEST_F(ElementBaseTest, WidgetsCreatedLaterReceiveEveryValueThatWaited)
{
    auto window = makeWindow();
    window->setWidgetCreator(String(), [](Velt::ElementBase* element, int) -> Velt::UIWidget* {
        return new fixture::RecordingWidget(element);
    });
    auto buttonPrototype = window->findPrototype(String(u"Button"));
    // The creator is set on the prototype, not on the button, so buttons made from it share it.
    // The window did not come from a prototype and gets its own above.
    Velt::ElementBase::from(buttonPrototype)
        ->setWidgetCreator(String(), [](Velt::ElementBase* element, int) -> Velt::UIWidget* {
            return new fixture::RecordingWidget(element);
        });
    auto* button = window->add(String(u"button"));
    ASSERT_EQ(button->put(Velt::kVeProperty_Text, Variant(u"OK")), 0);
    ASSERT_EQ(button->setLocation(1, 2), 0);
    ASSERT_EQ(button->setSize(30, 20), 0);
    // With no widget, TestProperties::write returns false and the value stays marked as waiting.
    EXPECT_FALSE(button->isWidgetSynced(Velt::kVeProperty_Text));

    // Called on the window, yet it also creates the button's widget and delivers the waiting
    // values to it.
    ASSERT_EQ(window->createWidgets(nullptr), 0);
    auto* widget = button->recordingWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->text, String(u"OK"));
    // Location and size again arrive as one call: 1 + 30 = 31 and 2 + 20 = 22.
    EXPECT_EQ(widget->setBoundsCalls, (std::vector<Rect>{{1, 2, 31, 22}}));
    EXPECT_TRUE(button->isWidgetSynced(Velt::kVeProperty_Text));
}

} // namespace
