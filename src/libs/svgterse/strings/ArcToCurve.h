#pragma once

#include "libs/svgterse/model/SVGRenderer.h"

namespace SVGTerse {

/// An elliptical arc as path data gives it: by its ends.
struct Arc {
    PointF from;
    float radiusX = 0;
    float radiusY = 0;
    float angle = 0; ///< Of the x axis, in degrees. It is not applied.
    bool large = false;
    bool sweep = false;
    PointF to;
};

/// Adds the arc as up to three cubic curves, and gives the second control point of the last.
/// A zero radius gives a line, and an arc that ends where it starts gives nothing; `lastControl` then stays as it is.
void ArcToCurve(Path& path, const Arc& arc, PointF& lastControl);

} // namespace SVGTerse
