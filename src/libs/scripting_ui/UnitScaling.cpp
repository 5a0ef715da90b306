/*
 * Converts numbers, points and rectangles between logical and device units and turns doubles into
 * 32-bit pixel counts. The overloads all read their factors from the one record behind Record(),
 * so a change made through getUnitScaleRecord affects every later conversion.
 */
#include "libs/scripting_ui/UnitScaling.h"

#include <cmath>
#include <limits>

namespace Velt {

namespace {

const std::intptr_t zero = 0;

UnitScaleRecord& Record()
{
    static UnitScaleRecord record{0, &zero, 0, 0, 1.0, 1.0};
    return record;
}

// With a factor of 1.5, dividing 7 gives 4.67 and so 4, and multiplying 4 gives 6: integers may
// not survive a round trip. For double the cast changes nothing.
template <class T>
T Scaled(T value, double factor, bool divide)
{
    const double scaled = divide ? double(value) / factor : double(value) * factor;
    return T(scaled); // toward zero
}

template <class Point>
Point ScaledPoint(Point p, bool divide)
{
    const auto& r = Record();
    return {Scaled(p.x, r.horizontal, divide), Scaled(p.y, r.vertical, divide)};
}

// Edges are scaled one by one, so equal widths can come out unequal: divided by 1.5, 0 to 2
// becomes 0 to 1, but 1 to 3 becomes 0 to 2.
template <class Rect>
Rect ScaledRect(Rect v, bool divide)
{
    const auto& r = Record();
    return {Scaled(v.left, r.horizontal, divide), Scaled(v.top, r.vertical, divide),
            Scaled(v.right, r.horizontal, divide), Scaled(v.bottom, r.vertical, divide)};
}

} // namespace

std::int32_t toWholePixels(double value)
{
    // NaN fails every comparison below and would reach the cast, so it is handled first.
    // Infinities end at the limits, and -2.9 gives -2.
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (t <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(t);
}

UnitScaleRecord& getUnitScaleRecord()
{
    return Record();
}

double toLogicalUnits(double value)
{
    return value / Record().vertical;
}
IntPoint toLogicalUnits(IntPoint value)
{
    return ScaledPoint(value, true);
}
IntRect toLogicalUnits(IntRect value)
{
    return ScaledRect(value, true);
}
UIntPoint toLogicalUnits(UIntPoint value)
{
    return ScaledPoint(value, true);
}
UIntRect toLogicalUnits(UIntRect value)
{
    return ScaledRect(value, true);
}
DoubleRect toLogicalUnits(DoubleRect value)
{
    return ScaledRect(value, true);
}
double toDeviceUnits(double value)
{
    return value * Record().vertical;
}
IntPoint toDeviceUnits(IntPoint value)
{
    return ScaledPoint(value, false);
}
IntRect toDeviceUnits(IntRect value)
{
    return ScaledRect(value, false);
}
UIntPoint toDeviceUnits(UIntPoint value)
{
    return ScaledPoint(value, false);
}
UIntRect toDeviceUnits(UIntRect value)
{
    return ScaledRect(value, false);
}
DoubleRect toDeviceUnits(DoubleRect value)
{
    return ScaledRect(value, false);
}

} // namespace Velt
