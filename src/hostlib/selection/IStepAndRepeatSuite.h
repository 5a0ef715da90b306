#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// A selection suite: copies of the selection laid out in a grid. `view` is the boss of the view; it may be null.
class IStepAndRepeatSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{505};

    [[nodiscard]] virtual bool CanStepAndRepeat() = 0;
    /// Whether the last step and repeat can be made again on the selection, one more copy at the same offset.
    [[nodiscard]] virtual bool CanRepeatLastStep() = 0;
    /// Whether the copies can keep the selection's groups whole.
    [[nodiscard]] virtual bool CanKeepGroups() = 0;
    /// Whether a grid of `rows` by `columns` can be made: at least one copy, and not too many.
    [[nodiscard]] virtual bool CanStepAndRepeatGrid(const IZqUnknown* view, int32_t rows, int32_t columns) = 0;
    /// Fills a grid of `rows` by `columns` with the selection at its top left and copies at each other place, one
    /// column `offset->x` to the right and one row `offset->y` down, and selects the copies. One undoable step.
    virtual ErrorCode StepAndRepeat(const IZqUnknown* view, int32_t rows, int32_t columns, const ZqPoint* offset) = 0;
    /// Makes one copy of the selection at the offset of the last step and repeat, and selects it. One undoable step.
    virtual ErrorCode RepeatLastStep(const IZqUnknown* view) = 0;
};
