/*
 * Runs whole layout passes the way a script does: settings are put on elements as properties,
 * children come from the container's add method, and the call goes to the manager object read from
 * the container's layout property. Results are read back as location and size properties or from
 * the widgets' bounds. The fixture supplies the window, the element types and widgets with a
 * settable overhang. Expected numbers follow from margins, spacing and child sizes, and failures
 * are checked by code and by the chain of error entries.
 */
#include "libs/scripting_ui/LayoutManager.h"

#include "libs/scripting_ui/Alignment.h"
#include "libs/scripting_ui/Bounds.h"

#include "LayoutFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using fixture::LayoutElement;
using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using Velt::Dimension;
using Velt::Point;
using namespace Velt;

// Adds readers that turn value objects into pairs, so that one comparison covers both numbers.
class LayoutManagerTest : public fixture::LayoutTest {
protected:
    // Answers -999, -999 when the element has no location yet, a pair that no expectation here
    // uses, so a missing value fails the comparison instead of crashing.
    static std::pair<int, int> locationOf(LayoutElement& element)
    {
        const auto* point = element.read<Point>(kVeProperty_Location);
        return point ? std::pair{point->x(), point->y()} : std::pair{-999, -999};
    }
    // The id also allows reading the preferred size, which the layout computes for a container
    // separately from its actual size.
    static std::pair<int, int> sizeOf(LayoutElement& element, std::uint32_t id = kVeProperty_Size)
    {
        const auto* size = element.read<Dimension>(id);
        return size ? std::pair{size->width(), size->height()} : std::pair{-999, -999};
    }
};

// Each x is the previous one plus width and spacing: 5, then 5 + 20 + 10 = 35, then 35 + 30 + 10 =
// 75. The preferred width is 75 + 40 + 5 = 120, and the height is the tallest child, 20, between
// two margins of 5.
TEST_F(LayoutManagerTest, ARowPlacesItsChildrenOneAfterAnotherWithinItsMargins)
{
    LayoutElement* row = group(u"row", 10, 5, pair(u"left", u"top"));
    LayoutElement* first = child(*row, 20, 10);
    LayoutElement* second = child(*row, 30, 20);
    LayoutElement* third = child(*row, 40, 15);

    ASSERT_EQ(layout(*row, Array()), 0);
    EXPECT_EQ(locationOf(*first), std::pair(5, 5));
    EXPECT_EQ(locationOf(*second), std::pair(35, 5));
    EXPECT_EQ(locationOf(*third), std::pair(75, 5));
    EXPECT_EQ(sizeOf(*row, kVeProperty_PreferredSize), std::pair(120, 30));
    // What the children were given reached their widgets.
    EXPECT_EQ(second->widget().current.left, 35);
    EXPECT_EQ(second->widget().current.right, 65);
    EXPECT_EQ(second->widget().current.bottom, 25);
}

TEST_F(LayoutManagerTest, AStrictLayoutRefusesAlignmentsThatANormalOneCentres)
{
    // Code 513 is for a name that is no alignment at all, 514 for a known one that does not fit
    // the axis it is used on. A null alignment leaves the child to the container's alignChildren.
    struct Case {
        const char16_t* orientation;
        Variant alignChildren;
        const char16_t* alignment;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {u"row", pair(u"left", u"top"), u"sideways", 513, "Unknown alignment 'sideways'"},
        {u"row", Variant(u"left"), nullptr, 514, "left"},
        {u"column", pair(u"right", u"before"), nullptr, 514, "before"},
    };
    for (const auto& c : cases) {
        LayoutElement* container = group(c.orientation, 0, 0, c.alignChildren);
        // A fixed size gives room to centre in: (100 - 20) / 2 = 40, the value checked below.
        container->setValue<Dimension>(kVeProperty_Size, 100, 100);
        LayoutElement* button = child(*container, 20, 20);
        if (c.alignment)
            button->set(kVeProperty_Alignment, Variant(c.alignment));

        JqCore::Error error;
        EXPECT_EQ(layout(*container, Array{Variant(2), Variant(true)}, &error), c.code);
        // Entries run from the cause outwards, so the general message is last and the cause stands
        // just before it.
        ASSERT_GE(error.getEntries().size(), 2u);
        EXPECT_EQ(error.getEntries().back().argument->encode(), "Group layout failed");
        const auto& cause = error.getEntries()[error.getEntries().size() - 2];
        EXPECT_EQ(cause.code, c.code);
        if (c.code == 513)
            EXPECT_EQ(JqCore::Error::format(cause.code, cause.argument).encode(), c.text);
        else
            EXPECT_EQ(cause.argument->encode(), c.text);

        // Without strict the same alignment is centred on the axis that refused it.
        ASSERT_EQ(layout(*container, Array{Variant(2)}), 0);
        const auto [x, y] = locationOf(*button);
        // Either axis may be the one that refused, depending on the case, so one coordinate at 40
        // is enough.
        EXPECT_TRUE(x == 40 || y == 40) << x << ", " << y;
    }
}

TEST_F(LayoutManagerTest, TheFirstArgumentPicksTheModeAndAContainerWithBoundsIsLeftAloneInModeZero)
{
    LayoutElement* container = group(u"column", 0, 0, pair(u"left", u"top"));
    container->set(kVeProperty_Bounds, Variant(Array{Variant(0), Variant(0), Variant(80), Variant(60)}));
    LayoutElement* button = child(*container, 20, 20);

    // Modes 5 and -1 act like 0 here: the button is not given a location at all.
    for (const int mode : {0, 5, -1}) {
        ASSERT_EQ(layout(*container, Array{Variant(mode)}), 0);
        EXPECT_EQ(button->read<Point>(kVeProperty_Location), nullptr) << mode;
    }
    // A boolean is accepted as the mode too, and true does lay out a container that has bounds.
    ASSERT_EQ(layout(*container, Array{Variant(true)}), 0);
    EXPECT_EQ(locationOf(*button), std::pair(0, 0));
}

// Width is the wider child plus margins, 50 + 20 = 70; height is 20 + 4 + 20 plus margins, 64. In
// mode 1 the window's own size is set to this as well.
TEST_F(LayoutManagerTest, ModeOneGivesAWindowItsPreferredSize)
{
    window->set(kVeProperty_Orientation, Variant(u"column"));
    window->set(kVeProperty_Spacing, Variant(4));
    window->set(kVeProperty_Margins, Variant(10));
    window->set(kVeProperty_AlignChildren, pair(u"left", u"top"));
    child(*window, 50, 20);
    child(*window, 30, 20);

    ASSERT_EQ(layout(*window, Array{Variant(1)}), 0);
    EXPECT_EQ(sizeOf(*window, kVeProperty_PreferredSize), std::pair(70, 64));
    EXPECT_EQ(sizeOf(*window), std::pair(70, 64));
}

// The row is first measured at its natural width of 20, where the button would sit at 0. Once
// stretched to 300, it must be laid out again for the right-aligned button to reach 300 - 20 =
// 280.
TEST_F(LayoutManagerTest, AStretchedChildContainerIsLaidOutAgainAtItsNewSize)
{
    window->set(kVeProperty_Orientation, Variant(u"column"));
    window->set(kVeProperty_Spacing, Variant(0));
    window->set(kVeProperty_Margins, Variant(0));
    window->set(kVeProperty_AlignChildren, pair(u"fill", u"top"));
    window->setValue<Dimension>(kVeProperty_Size, 300, 100);
    LayoutElement* row = group(u"row", 0, 0, pair(u"right", u"top"));
    LayoutElement* button = child(*row, 20, 10);

    ASSERT_EQ(layout(*window, Array()), 0);
    EXPECT_EQ(sizeOf(*row), std::pair(300, 10));
    EXPECT_EQ(locationOf(*button), std::pair(280, 0));
}

TEST_F(LayoutManagerTest, AChildWithoutUsableSizeLimitsFailsTheLayoutWithItsTypeAndTheContainersClass)
{
    LayoutElement* container = group(u"row", 0, 0, pair(u"left", u"top"));
    LayoutElement* button = child(*container, 20, 20);
    // A string where a size is expected: the layout stops with an error that names the property
    // and the child's type instead of assuming a limit.
    button->setProperty(kVeProperty_MinimumSize, Variant(u"big"), false);

    JqCore::Error error;
    EXPECT_EQ(layout(*container, Array(), &error), 1);
    ASSERT_EQ(error.getEntries().size(), 2u);
    EXPECT_EQ(error.getEntries()[0].argument->encode(), "cannot get value of minimumSize property for button: ");
    EXPECT_EQ(error.getEntries()[1].argument->encode(), "Group layout failed");
}

TEST_F(LayoutManagerTest, AGroupReachesIntoItsParentsMarginsOnlyWhileItsChildrenOverhang)
{
    window->set(kVeProperty_Orientation, Variant(u"column"));
    window->set(kVeProperty_Spacing, Variant(0));
    window->set(kVeProperty_Margins, Variant(10));
    window->set(kVeProperty_AlignChildren, pair(u"left", u"top"));
    LayoutElement* inner = group(u"row", 0, 0, pair(u"left", u"top"));
    LayoutElement* button = child(*inner, 20, 10);
    // Overhang of 6 on the left and 4 at the top, while the group's own margins are 0, so the
    // group has to grow to hold it.
    button->widget().overhang = {6, 4, 0, 0};

    ASSERT_EQ(layout(*window, Array{Variant(1)}), 0);
    Variant overlap;
    inner->get(String(u".marginOverlap"), overlap);
    ASSERT_EQ(overlap.getKind(), Variant::Kind::kRect);
    EXPECT_EQ(overlap.getRect().left, 6);
    EXPECT_EQ(overlap.getRect().top, 4);
    // The group grows to 20 + 6 by 10 + 4 and moves back by the same amounts, from 10, 10 to 4, 6.
    // The button itself therefore still lines up with the window's margin.
    EXPECT_EQ(locationOf(*inner), std::pair(4, 6));
    EXPECT_EQ(sizeOf(*inner), std::pair(26, 14));
    // It is the layout's own, which a script that lists the group's properties does not see.
    std::vector<std::uint32_t> listed;
    // Dynamic properties are asked for explicitly, so the absence shows that the property is
    // hidden, not merely filtered out by the selection.
    inner->enumerate(listed, JqCore::kSelectDeclared | JqCore::kSelectDynamic);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), JqCore::LiveObject::dynamicIDForName(String(u".marginOverlap"))),
              0);

    // Without an overhang the next pass must remove the stored overlap; a stale one would keep the
    // group shifted into the margin.
    button->widget().overhang = {};
    ASSERT_EQ(layout(*window, Array{Variant(1)}), 0);
    // Emptied first, so that the rectangle from the earlier read cannot remain in the variable.
    overlap.erase();
    inner->get(String(u".marginOverlap"), overlap);
    EXPECT_TRUE(overlap.isUndefined());
    EXPECT_EQ(locationOf(*inner), std::pair(10, 10));
}

TEST_F(LayoutManagerTest, AResizeThatNeedsNoChangeTouchesNoChild)
{
    LayoutElement* row = group(u"row", 10, 5, pair(u"left", u"top"));
    LayoutElement* first = child(*row, 20, 10);
    child(*row, 40, 15);
    ASSERT_EQ(layout(*row, Array()), 0);
    // Exactly the natural size: 5 + 20 + 10 + 40 + 5 = 80 by 5 + 15 + 5 = 25, so the resize has no
    // space to share out.
    row->setValue<Dimension>(kVeProperty_Size, 80, 25);
    // The object's id is kept, not the pointer, because the next read on this element drops the
    // reference behind it. An equal id afterwards shows that the location was not replaced, which
    // equal coordinates could not show.
    const auto placed = first->read<Point>(kVeProperty_Location)->getObjectID();

    Variant manager;
    row->get(kVeProperty_Layout, manager);
    Variant result;
    ASSERT_EQ(manager.getLiveObject()->call(kVeProperty_Resize, Array(), result), 0);
    EXPECT_EQ(first->read<Point>(kVeProperty_Location)->getObjectID(), placed);
}

TEST_F(LayoutManagerTest, SettingsFarOutOfRangeAreLaidOutWithoutOverflowing)
{
    // Fits a signed 32-bit integer, but twice the value does not, so adding two margins or two
    // gaps would already overflow one.
    constexpr double kHuge = 2e9;
    for (const char16_t* orientation : {u"row", u"column", u"stack"}) {
        LayoutElement* container = window->add(String(u"group"));
        container->set(kVeProperty_Orientation, Variant(orientation));
        container->set(kVeProperty_Spacing, Variant(kHuge));
        container->set(kVeProperty_Margins, Variant(kHuge));
        container->set(kVeProperty_AlignChildren, pair(u"fill", u"center"));
        for (int i = 0; i < 3; ++i) {
            LayoutElement* button = container->add(String(u"button"));
            button->set(kVeProperty_PreferredSize, Variant(Array{Variant(kHuge), Variant(-kHuge)}));
            // Overhangs of 1e300 fit no integer type, so converting them needs a bound. Only the
            // result codes are checked, as no particular position is expected.
            button->widget().overhang = {1e300, -1e300, 1e300, 1e300};
        }
        for (const int mode : {0, 1, 2}) {
            Variant manager;
            container->get(kVeProperty_Layout, manager);
            EXPECT_EQ(layout(*container, Array{Variant(mode)}), 0) << mode;
            Variant result;
            EXPECT_EQ(manager.getLiveObject()->call(kVeProperty_Resize, Array(), result), 0);
        }
    }
}

// The constants are reached as properties of a global object that carries the component. Two reads
// of Alignment give two different objects, so a script cannot rely on comparing them by identity.
TEST_F(LayoutManagerTest, TheGlobalConstantsNameTheAlignmentsAndDirections)
{
    auto global = RefPtr<JqCore::LiveObject>::make();
    global->addComponent(RefPtr<VeltLayoutProperties>::make().get());
    Variant alignment;
    Variant again;
    Variant direction;
    ASSERT_EQ(global->get(String(u"Alignment"), alignment), 0);
    ASSERT_EQ(global->get(String(u"Alignment"), again), 0);
    ASSERT_EQ(global->get(String(u"WritingDirection"), direction), 0);
    EXPECT_NE(alignment.getLiveObject(), again.getLiveObject());

    Variant value;
    EXPECT_EQ(alignment.getLiveObject()->get(String(u"FILL"), value), 0);
    EXPECT_EQ(value.getInteger(), 5);
    EXPECT_EQ(direction.getLiveObject()->get(String(u"RTL"), value), 0);
    EXPECT_EQ(value.getInteger(), 1);
    EXPECT_EQ(alignment.getLiveObject()->get(9, value), 2);

    // Names back to values, in any case; a name of none is not handled and leaves the value alone.
    std::int32_t found = -1;
    EXPECT_EQ(Velt::alignmentFromConstantName(String(u"center"), found), 0);
    EXPECT_EQ(found, Velt::Alignment::kCenter);
    EXPECT_EQ(Velt::alignmentFromConstantName(String(u"sideways"), found), JqCore::ErrorCode::kNotHandled);
    EXPECT_EQ(found, Velt::Alignment::kCenter);
}

} // namespace
