#include "hostlib/document/IRulerUnits.h"

#include <array>

namespace {

struct UnitRecord {
    MeasurementUnit unit;
    double points;
    std::string_view name;
};

// A pica and a cicero are 12 of their points; a Didot point is 0.376065 mm, an agate line 1/14 inch. A pixel is a
// point, as the layout draws at 72 pixels to the inch.
constexpr std::array kUnits{
    UnitRecord{MeasurementUnit::kPoints, 1, "points"},
    UnitRecord{MeasurementUnit::kPicas, 12, "picas"},
    UnitRecord{MeasurementUnit::kInches, 72, "inches"},
    UnitRecord{MeasurementUnit::kInchesDecimal, 72, "inches_decimal"},
    UnitRecord{MeasurementUnit::kMillimeters, 72 / 25.4, "millimeters"},
    UnitRecord{MeasurementUnit::kCentimeters, 72 / 2.54, "centimeters"},
    UnitRecord{MeasurementUnit::kCiceros, 12 * 0.376065 * 72 / 25.4, "ciceros"},
    UnitRecord{MeasurementUnit::kAgates, 72.0 / 14, "agates"},
    UnitRecord{MeasurementUnit::kPixels, 1, "pixels"},
    UnitRecord{MeasurementUnit::kCustom, 1, "custom"},
};

const UnitRecord& RecordOf(MeasurementUnit unit)
{
    const auto index = static_cast<std::size_t>(unit);
    return index < kUnits.size() ? kUnits[index] : kUnits[0];
}

} // namespace

double PointsPerUnit(MeasurementUnit unit)
{
    return RecordOf(unit).points;
}

std::string_view NameOf(MeasurementUnit unit)
{
    return RecordOf(unit).name;
}

std::optional<MeasurementUnit> MeasurementUnitFrom(int32_t number)
{
    if (number < 0 || static_cast<std::size_t>(number) >= kUnits.size())
        return std::nullopt;
    return kUnits[static_cast<std::size_t>(number)].unit;
}
