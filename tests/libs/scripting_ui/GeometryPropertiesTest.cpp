/*
 * Checks how an element's location, size, limits and bounds depend on each other and how a change
 * to one of them reaches the widget. Values are written through the element's properties and then
 * read back both from the element and from the widget's current rectangle. The last test builds a
 * window of its own, whose frame properties are answered by a widget interface instead of being
 * plain stored values.
 */
#include "libs/scripting_ui/GeometryProperties.h"

#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"
#include "libs/scripting_ui/ValueHelpers.h"
#include "libs/scripting_ui/WindowGeometryProperties.h"

#include "LayoutFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using fixture::LayoutElement;
using JqCore::Array;
using JqCore::String;
using JqCore::Variant;
using namespace Velt;

class GeometryPropertiesTest : public fixture::LayoutTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, because the button is added to the `window` it sets up.
        LayoutTest::SetUp();
        button = window->add(String(u"button"));
    }
    // A size that cannot be read comes back as -999 x -999, which no test here expects, so it
    // fails a comparison instead of crashing on a null pointer.
    static std::pair<int, int> sizeOf(LayoutElement& element, std::uint32_t id = kVeProperty_Size)
    {
        const auto* size = element.read<Dimension>(id);
        return size ? std::pair{size->width(), size->height()} : std::pair{-999, -999};
    }
    LayoutElement* button = nullptr;
};

TEST_F(GeometryPropertiesTest, BoundsAreLocationAndSizeAndWriteThemBothBack)
{
    Variant bounds;
    // Neither location nor size has been set yet, so there are no bounds to give and the read
    // answers 2.
    EXPECT_EQ(button->get(kVeProperty_Bounds, bounds), 2);
    button->setValue<Point>(kVeProperty_Location, 10, 20);
    button->setValue<Dimension>(kVeProperty_Size, 30, 40);

    auto* read = button->read<Bounds>(kVeProperty_Bounds);
    ASSERT_NE(read, nullptr);
    // The edges are sums: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_EQ(read->toRect().right, 40);
    EXPECT_EQ(read->toRect().bottom, 60);
    // Writing to the object that was read changes the element too. The left edge stays at 10, so a
    // right edge of 100 makes the width 90, and the widget follows.
    ASSERT_EQ(read->put(String(u"right"), Variant(100)), 0);
    EXPECT_EQ(sizeOf(*button), std::pair(90, 40));
    EXPECT_EQ(button->widget().current.right, 100);

    // placement is bounds by another name; a fraction is cut off, not rounded.
    ASSERT_EQ(button->put(String(u"placement"), Variant(Array{Variant(1.9), Variant(2), Variant(11.5), Variant(12)})),
              0);
    // 1.9 becomes 1 and 11.5 becomes 11, so the width is 11 - 1 = 10, and the height is 12 - 2 =
    // 10.
    EXPECT_EQ(button->read<Point>(kVeProperty_Location)->x(), 1);
    EXPECT_EQ(sizeOf(*button), std::pair(10, 10));
}

TEST_F(GeometryPropertiesTest, ASizeIsHeldBetweenTheLimits)
{
    button->setValue<Dimension>(kVeProperty_MinimumSize, 10, 20);
    button->setValue<Dimension>(kVeProperty_MaximumSize, 50, 60);
    // Width and height are limited separately: 100 x 5 becomes 50 x 20, one lowered and the other
    // raised. A size outside the limits is corrected and still accepted with code 0.
    const struct {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {{100, 5, 50, 20}, {5, 100, 10, 60}, {30, 30, 30, 30}, {-5, 1000000000, 10, 60}};
    for (const auto& c : cases) {
        ASSERT_EQ(button->setValue<Dimension>(kVeProperty_Size, c.width, c.height), 0);
        EXPECT_EQ(sizeOf(*button), std::pair(c.expectedWidth, c.expectedHeight)) << c.width << " x " << c.height;
    }
    // A value that is no size stores nothing.
    EXPECT_NE(button->set(kVeProperty_Size, Variant(true)), 0);
    // This is the result of the last case above, untouched by the refused value.
    EXPECT_EQ(sizeOf(*button), std::pair(10, 60));
}

TEST_F(GeometryPropertiesTest, ANewLimitResizesTheWidgetAtOnce)
{
    // With the left and top edges at 0, the widget's right and bottom edges equal its width and
    // height.
    button->setValue<Point>(kVeProperty_Location, 0, 0);
    button->setValue<Dimension>(kVeProperty_Size, 100, 80);
    ASSERT_EQ(button->widget().current.right, 100);
    // The size object a script holds is its own: the new limit leaves it as it was.
    Variant held;
    ASSERT_EQ(button->get(kVeProperty_Size, held), 0);

    ASSERT_EQ(button->setValue<Dimension>(kVeProperty_MaximumSize, 60, 90), 0);
    // Only the width is above its new limit: 100 drops to 60, while 80 is within 90 and stays.
    EXPECT_EQ(sizeOf(*button), std::pair(60, 80));
    EXPECT_EQ(button->widget().current.right, 60);
    EXPECT_EQ(sizeOf(*button, kVeProperty_MaximumSize), std::pair(60, 90));
    ASSERT_NE(valueObject<Dimension>(held), nullptr);
    // Limiting must therefore replace the stored size and not change it in place, or the object
    // held here would shrink to 60 as well.
    EXPECT_EQ(valueObject<Dimension>(held)->width(), 100);

    ASSERT_EQ(button->setValue<Dimension>(kVeProperty_MinimumSize, 10, 85), 0);
    // The height rises from 80 to 85, and the width of 60 already meets the minimum of 10.
    EXPECT_EQ(sizeOf(*button), std::pair(60, 85));
    EXPECT_EQ(button->widget().current.bottom, 85);

    // A maximum below the minimum is raised to it.
    ASSERT_EQ(button->setValue<Dimension>(kVeProperty_MaximumSize, 5, 5), 0);
    EXPECT_EQ(sizeOf(*button, kVeProperty_MaximumSize), std::pair(10, 85));
}

TEST_F(GeometryPropertiesTest, APreferredSizeIsComputedOnceAndCompletesWhatWasGiven)
{
    button->widget().preferredWidth = 33;
    button->widget().preferredHeight = 44;
    EXPECT_FALSE(button->isPropertySet(kVeProperty_PreferredSize));
    // The first read asks the widget and stores the answer, which is why the property counts as
    // set from then on and later changes in the widget go unnoticed.
    EXPECT_EQ(sizeOf(*button, kVeProperty_PreferredSize), std::pair(33, 44));
    EXPECT_TRUE(button->isPropertySet(kVeProperty_PreferredSize));
    button->widget().preferredWidth = 1;
    EXPECT_EQ(sizeOf(*button, kVeProperty_PreferredSize), std::pair(33, 44));

    // A width or height of -1 means not given. The width of 100 is kept and the open height is
    // filled in with the computed 44.
    ASSERT_EQ(button->setValue<Dimension>(kVeProperty_PreferredSize, 100, -1), 0);
    EXPECT_EQ(sizeOf(*button, kVeProperty_PreferredSize), std::pair(100, 44));
}

TEST_F(GeometryPropertiesTest, WithoutAWidgetTheMinimumIsZeroAndThereIsNoMaximum)
{
    // This test sets no maximum, so the value read here is a default that exists only while there
    // is a widget.
    EXPECT_EQ(sizeOf(*button, kVeProperty_MaximumSize), std::pair(1870, 1030));
    button->releaseWidget();
    EXPECT_EQ(sizeOf(*button, kVeProperty_MinimumSize), std::pair(0, 0));
    Variant maximum;
    // The read succeeds and gives undefined, so a caller has to look at the value and not just at
    // the code.
    EXPECT_EQ(button->get(kVeProperty_MaximumSize, maximum), 0);
    EXPECT_TRUE(maximum.isUndefined());
    EXPECT_EQ(button->set(kVeProperty_WindowBounds, Variant(Array{Variant(0), Variant(0), Variant(1), Variant(1)})),
              JqCore::ErrorCode::kNotHandled);
}

/// A window widget whose frame lies around its bounds.
class FrameWidget : public fixture::SizedWidget {
public:
    explicit FrameWidget(ElementBase* element)
        : SizedWidget(element, 0, 0)
        , frame(this)
    {
    }
    // The address goes out as void*, so the receiver relies on `kind` to know the type behind it.
    // Other kinds get null, which says that this widget does not offer them.
    void* getInterface(int kind) override { return kind == WidgetInterfaceKind::kWindow ? &frame : nullptr; }

    class Frame : public UIWidgetWindowInterface {
    public:
        using UIWidgetWindowInterface::UIWidgetWindowInterface;
        // The width has a fraction so that the test can see how it is converted: 100 + 300.7 =
        // 400.7 has to read as 400.
        void getFrameBounds(JqCore::Rect& bounds) override { bounds = {left, top, left + 300.7, top + 300}; }
        void getFrameLocation(std::int32_t& x, std::int32_t& y) override
        {
            x = std::int32_t(left);
            y = std::int32_t(top);
        }
        void setFrameLocation(std::int32_t x, std::int32_t y) override
        {
            left = x;
            top = y;
        }
        double left = 100;
        double top = 50;
    } frame;
};

TEST_F(GeometryPropertiesTest, AWindowsFrameComesFromItsWidgetAndOnlyItsLocationCanBeSet)
{
    // The reference that comes with `new` is taken over by adopt, not added to.
    auto frameWindow = JqCore::RefPtr<LayoutElement>::adopt(new LayoutElement(
        String(u"Window"), String(u"palette"), ElementKind::kWindow | ElementKind::kContainer, nullptr, false));
    frameWindow->addComponent(JqCore::RefPtr<WindowGeometryProperties>::make().get());
    Variant frame;
    // Without a widget there is no frame to ask about, and the read answers 2.
    EXPECT_EQ(frameWindow->get(kVeProperty_FrameBounds, frame), 2);

    auto* widget = new FrameWidget(frameWindow.get());
    frameWindow->attachWidget(widget);
    // Location and size are pulled separately, and the frame bounds read below are made up of
    // both.
    frameWindow->pullFromWidget(kVeProperty_FrameLocation);
    frameWindow->pullFromWidget(kVeProperty_FrameSize);
    const auto* bounds = frameWindow->read<Bounds>(kVeProperty_FrameBounds);
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->toRect().left, 100);
    EXPECT_EQ(bounds->toRect().right, 400);
    EXPECT_EQ(bounds->toRect().bottom, 350);

    // The new location has to arrive in the widget through setFrameLocation, not just be stored in
    // the element.
    ASSERT_EQ(frameWindow->setValue<Point>(kVeProperty_FrameLocation, 10, 20), 0);
    EXPECT_EQ(widget->frame.left, 10);
    EXPECT_EQ(widget->frame.top, 20);
    // Size and bounds of the frame are refused with code 2, although the location was accepted
    // just before.
    EXPECT_EQ(frameWindow->set(kVeProperty_FrameSize, Variant(Array{Variant(1), Variant(1)})), 2);
    EXPECT_EQ(frameWindow->set(kVeProperty_FrameBounds, Variant(Array{Variant(1), Variant(1), Variant(2), Variant(2)})),
              2);
    // The rest of its geometry is that of every element.
    ASSERT_EQ(frameWindow->setValue<Dimension>(kVeProperty_Size, 30, 40), 0);
    EXPECT_EQ(frameWindow->read<Dimension>(kVeProperty_Size)->height(), 40);
}

} // namespace
