#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// A unit in which a document's rulers and measurements are shown. The numbers are those that documents store.
enum class MeasurementUnit : int32_t {
    kPoints = 0,
    kPicas = 1,
    kInches = 2,
    kInchesDecimal = 3,
    kMillimeters = 4,
    kCentimeters = 5,
    kCiceros = 6,
    kAgates = 7,
    kPixels = 8,
    /// A step of the person's own, which the rulers count in points.
    kCustom = 9,
};

/// How many points one unit is.
[[nodiscard]] double PointsPerUnit(MeasurementUnit unit);
/// The unit's name in lower case, as descriptions of a document give it: "points", "inches_decimal", ...
[[nodiscard]] std::string_view NameOf(MeasurementUnit unit);
/// The unit that a number stands for; none for a number that is no unit.
[[nodiscard]] std::optional<MeasurementUnit> MeasurementUnitFrom(int32_t number);

/// On a document: the units of its horizontal and vertical rulers, in which its measurements are shown and scripts
/// read and give them. Both are points in a new document.
class IRulerUnits : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IRulerUnits");

    [[nodiscard]] virtual MeasurementUnit GetHorizontalUnits() const = 0;
    [[nodiscard]] virtual MeasurementUnit GetVerticalUnits() const = 0;
    virtual void SetHorizontalUnits(MeasurementUnit unit) = 0;
    virtual void SetVerticalUnits(MeasurementUnit unit) = 0;
};
