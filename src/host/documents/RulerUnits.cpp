/*
 * Keeps units as stored numbers and translates them when asked, so an unknown number survives
 * until a unit is set.
 */
#include "host/documents/RulerUnits.h"

MeasurementUnit RulerUnits::Known(int32_t stored)
{
    return MeasurementUnitFrom(stored).value_or(MeasurementUnit::kPoints);
}

void RulerUnits::SetHorizontalUnits(MeasurementUnit unit)
{
    // Compares the stored number, not the unit shown: setting points replaces an unknown number.
    if (static_cast<int32_t>(unit) == horizontal_)
        return;
    PreDirty();
    horizontal_ = static_cast<int32_t>(unit);
}

void RulerUnits::SetVerticalUnits(MeasurementUnit unit)
{
    if (static_cast<int32_t>(unit) == vertical_)
        return;
    PreDirty();
    vertical_ = static_cast<int32_t>(unit);
}
