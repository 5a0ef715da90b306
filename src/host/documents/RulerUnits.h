#pragma once

#include "hostlib/document/IRulerUnits.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// The document's ruler units, saved with it.
class RulerUnits final : public CZqUnknown<IRulerUnits> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] MeasurementUnit GetHorizontalUnits() const override { return Known(horizontal_); }
    [[nodiscard]] MeasurementUnit GetVerticalUnits() const override { return Known(vertical_); }
    void SetHorizontalUnits(MeasurementUnit unit) override;
    void SetVerticalUnits(MeasurementUnit unit) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(horizontal_, vertical_); }

private:
    /// A unit from a later version is kept, and shown as points.
    [[nodiscard]] static MeasurementUnit Known(int32_t stored);

    int32_t horizontal_ = static_cast<int32_t>(MeasurementUnit::kPoints);
    int32_t vertical_ = static_cast<int32_t>(MeasurementUnit::kPoints);
};
