/*
 * Checks how an element keeps its value, minimum and maximum consistent, first on its own and then
 * with a widget that has numbers of its own. Properties go in through put and are read back
 * through get, so the tests see the outcome after clamping and not the number that was put.
 */
#include "ManagerFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using JqCore::String;
using JqCore::Variant;
using managers::Role;
namespace Code = JqCore::ErrorCode;

class ValuePropertiesTest : public managers::ManagerTest {
protected:
    // Reads the three numbers in the order value, minimum, maximum, which is also the order of the
    // widget's getValues and setValues.
    std::array<double, 3> values(Velt::ElementBase& element)
    {
        return {get(element, Velt::kVeProperty_Value).getNumber(), get(element, Velt::kVeProperty_MinValue).getNumber(),
                get(element, Velt::kVeProperty_MaxValue).getNumber()};
    }
};

TEST_F(ValuePropertiesTest, AValueIsKeptWithinItsRange)
{
    auto slider = make(Role::kValue);
    EXPECT_EQ(values(*slider), (std::array{0.0, 0.0, 1.0}));
    ASSERT_EQ(slider->put(Velt::kVeProperty_Value, Variant(5)), 0);
    EXPECT_EQ(values(*slider), (std::array{1.0, 0.0, 1.0})); // the default maximum is 1
    ASSERT_EQ(slider->put(Velt::kVeProperty_MaxValue, Variant(100)), 0);
    // The 5 is put again because the first one was cut to 1 when it was stored.
    ASSERT_EQ(slider->put(Velt::kVeProperty_Value, Variant(5)), 0);
    EXPECT_EQ(values(*slider), (std::array{5.0, 0.0, 100.0}));

    // A bound moves the value and the other bound along.
    ASSERT_EQ(slider->put(Velt::kVeProperty_MinValue, Variant(10)), 0);
    // Raising the minimum to 10 lifts the value from 5 to 10, while the maximum of 100 already
    // fits.
    EXPECT_EQ(values(*slider), (std::array{10.0, 10.0, 100.0}));
    ASSERT_EQ(slider->put(Velt::kVeProperty_MaxValue, Variant(-1)), 0);
    // A maximum of -1 lies below the minimum of 10, so minimum and value both come down to it; the
    // bound set last wins.
    EXPECT_EQ(values(*slider), (std::array{-1.0, -1.0, -1.0}));
    ASSERT_EQ(slider->put(Velt::kVeProperty_Value, Variant(-50)), 0);
    EXPECT_EQ(values(*slider), (std::array{-1.0, -1.0, -1.0}));
}

/// A slider that keeps its three numbers.
class SliderWidget : public Velt::UIWidget {
public:
    using UIWidget::UIWidget;
    void getValues(double& v, double& lo, double& hi) override { v = value, lo = minimum, hi = maximum; }
    void setValues(double v, double lo, double hi) override { value = v, minimum = lo, maximum = hi; }
    // These starting numbers differ from the element's own 0, 0 and 1, so a test can tell which
    // side answered.
    double value = 3;
    double minimum = 2;
    double maximum = 9;
};

TEST_F(ValuePropertiesTest, TheWidgetKeepsWhatTheElementHasNotSet)
{
    auto slider = make(Role::kValue);
    auto* widget = new SliderWidget(slider.get());
    slider->attachWidget(widget);
    slider->markUnsyncedProperties(); // nothing set: the widget's values hold
    EXPECT_EQ(values(*slider), (std::array{3.0, 2.0, 9.0}));
    ASSERT_EQ(slider->put(Velt::kVeProperty_Value, Variant(7)), 0);
    // Only the value was put, yet the widget gets all three numbers, with 2 and 9 taken from
    // itself. Against the element's default maximum of 1, the 7 would have been cut to 1.
    EXPECT_EQ((std::array{widget->value, widget->minimum, widget->maximum}), (std::array{7.0, 2.0, 9.0}));
}

TEST_F(ValuePropertiesTest, ScrollDeltasMustBeNumbers)
{
    auto bar = make(Role::kValue);
    EXPECT_EQ(get(*bar, Velt::kVeProperty_StepDelta), Variant(1.0));
    JqCore::Error error;
    EXPECT_EQ(bar->put(Velt::kVeProperty_StepDelta, Variant(u"lots"), &error), Code::kBadArgument);
    // A refused put leaves the old number in place.
    EXPECT_EQ(get(*bar, Velt::kVeProperty_StepDelta), Variant(1.0));
    ASSERT_EQ(bar->put(Velt::kVeProperty_JumpDelta, Variant(10)), 0);
    EXPECT_EQ(get(*bar, Velt::kVeProperty_JumpDelta), Variant(10));
}

} // namespace
