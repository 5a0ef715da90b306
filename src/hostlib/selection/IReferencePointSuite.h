#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// A straight line, y = slope * x + intercept, in pasteboard points.
struct ZqLine {
    ZqLine(ZqReal slope, ZqReal intercept)
        : slope(slope)
        , intercept(intercept)
    {
    }

    ZqReal slope;
    ZqReal intercept;
    friend bool operator==(const ZqLine&, const ZqLine&) = default;
};

/// A selection suite: the reference point of the selection, one of the nine points of its bounds (0 its top left, 4
/// its centre, 8 its bottom right) about which it is placed. `view` is the boss of the view; it may be null.
class IReferencePointSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{504};

    /// The positions, row by row.
    static constexpr int32_t kPositionCount = 9;
    /// What `IsLine` answers for a selection that is a line.
    static constexpr int32_t kLine = 1;

    [[nodiscard]] virtual bool CanShowReferencePoint(const IZqUnknown* view) const = 0;
    /// Which of the nine positions it is.
    [[nodiscard]] virtual int32_t GetReferencePoint(const IZqUnknown* view) = 0;
    /// How many positions the selection offers: `kPositionCount` for one with bounds.
    [[nodiscard]] virtual int32_t GetPositionCount(const IZqUnknown* view) = 0;
    /// `kLine` when the selection is a line.
    [[nodiscard]] virtual int32_t IsLine(const IZqUnknown* view) = 0;
    [[nodiscard]] virtual ZqLine GetReferenceLine(const IZqUnknown* view) = 0;
    /// Whether the selection can be moved by its reference point.
    [[nodiscard]] virtual bool CanMoveReferencePoint(const IZqUnknown* view) const = 0;
    /// Where the position lies on the selection's bounds, in pasteboard points.
    [[nodiscard]] virtual ZqPoint GetReferencePosition(const IZqUnknown* view, int32_t position) = 0;
    /// Moves the selection so that the position lands on `to`, as one undoable step, and answers in `moved` (when
    /// not null) how far it went. `kSuccess` or an error code.
    virtual int32_t MoveReferencePointTo(const IZqUnknown* view, int32_t position, const ZqPoint* to,
                                         ZqPoint* moved) = 0;
    /// Makes the position the selection's reference point. `kSuccess`, or an error code for one outside the nine.
    virtual int32_t SetReferencePoint(const IZqUnknown* view, int32_t position) = 0;
};
