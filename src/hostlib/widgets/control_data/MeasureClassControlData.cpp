/*
 * Stores the class of a measure field's unit and hands it back, without converting, redrawing or
 * notifying.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"

namespace {

/// Remembers the unit; the field's owner converts its numbers.
class MeasureClassControlData final : public CZqUnknown<IMeasureClassControlData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetMeasureClass(ClassID unit) override { unit_ = unit; }
    [[nodiscard]] ClassID GetMeasureClass() const override { return unit_; }

private:
    // Value-initialized, so a query before the first set gives a default ClassID.
    ClassID unit_{};
};

REGISTER_IMPLEMENTATION(MeasureClassControlData, kMeasureClassControlDataImpl);

} // namespace
