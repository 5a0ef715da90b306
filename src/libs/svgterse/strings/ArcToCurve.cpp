/*
 * Converts an SVG arc, given by its two ends, into cubic curves. EllipseOf finds the centre and
 * the final radii, then both ends become angles, which are shifted by a full turn where needed so
 * that going from start to end follows the sweep flag. AddArcPieces cuts that range into parts,
 * and AddArcToCurve adds one curve for each and overwrites the last control point, so the caller
 * is left with that of the final curve. The work is done in double and narrowed to float on
 * output.
 */
#include "libs/svgterse/strings/ArcToCurve.h"

#include "libs/svgterse/Tracing.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SVGTerse {
namespace {

using Point = lumocore::geom::PointT<double>;
using std::numbers::pi;

// A third of a turn. One cubic follows an arc less well the longer it is, and the handle length in
// AddArcToCurve grows without bound towards a full turn.
constexpr double kLargestPiece = 2 * pi / 3;

Point Widened(PointF point)
{
    return {point.x, point.y};
}

PointF Narrowed(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

double Degrees(double radians)
{
    return radians * 180 / pi;
}

struct Ellipse {
    Point center;
    double rx = 0;
    double ry = 0;

    Point At(double angle) const { return center + Point{rx * std::cos(angle), ry * std::sin(angle)}; }
    Point TangentAt(double angle) const { return {-rx * std::sin(angle), ry * std::cos(angle)}; }
    double DistanceTo(PointF point) const
    {
        return std::sqrt(std::pow(point.x - center.x, 2) + std::pow(point.y - center.y, 2));
    }

    /// From 0 up to a full turn.
    double AngleOf(PointF point) const
    {
        // Rounding can push the quotient slightly past 1, where asin gives NaN, hence the clamp.
        // The arcsine covers the right half alone, so points left of the centre are mirrored: 30
        // degrees becomes 150.
        double angle = std::asin(std::clamp((point.y - center.y) / ry, -1.0, 1.0));
        if (point.x < center.x)
            angle = pi - angle;
        return angle < 0 ? angle + 2 * pi : angle;
    }
};

struct PointOnArc {
    Point point;
    double angle;
};

/// The ellipse through both ends, enlarged if its radii cannot span them.
Ellipse EllipseOf(const Arc& arc)
{
    const Point half = (Widened(arc.from) - Widened(arc.to)) / 2;
    double rx = std::abs(arc.radiusX);
    double ry = std::abs(arc.radiusY);
    // Above 1 the ends are too far apart for the radii. From (0,0) to (10,0) with radius 3 it is
    // 25/9, so the radii grow by 5/3 to 5, and the centre is the midpoint (5,0).
    const double span = std::pow(half.x / rx, 2) + std::pow(half.y / ry, 2);
    double offset = 0;
    if (span > 1) {
        rx *= std::sqrt(span);
        ry *= std::sqrt(span);
    } else {
        // Two ellipses pass through both ends, and the flags choose one. From (0,0) to (6,0) with
        // radius 5, a small arc with sweep set has span 0.36 and offset 4/3, which puts the centre
        // at (3,4).
        offset = std::sqrt((1 - span) / span) * (arc.large == arc.sweep ? -1 : 1);
    }
    return {Widened(arc.to) + half + Point{rx * half.y / ry, -ry * half.x / rx} * offset, rx, ry};
}

void AddArcToCurve(Path& path, const Ellipse& ellipse, PointOnArc start, PointOnArc end, PointF& lastControl)
{
    // The handle length for a cubic that follows the arc, about 0.5523 of the radius for 90
    // degrees. It is negative when the angles fall, which turns both handles round to the
    // direction of travel.
    const double reach = 4.0 / 3 * std::tan((end.angle - start.angle) / 4);
    const PointF firstControl = Narrowed(start.point + ellipse.TangentAt(start.angle) * reach);
    lastControl = Narrowed(end.point - ellipse.TangentAt(end.angle) * reach);

    Trace(kParseTrace, "AddArcToCurve startAngle=", Degrees(start.angle), " endAngle=", Degrees(end.angle));
    Trace(kParseTrace, "AddArcToCurve startCP=(", firstControl.x, ",", firstControl.y, ") endCP=(", lastControl.x, ",",
          lastControl.y, ") EndPoint=(", end.point.x, ",", end.point.y, ")");
    path.CurveTo(firstControl, lastControl, Narrowed(end.point));
}

void AddArcPieces(Path& path, const Ellipse& ellipse, PointOnArc start, PointOnArc end, PointF& lastControl)
{
    // An arc of 300 degrees is cut into 120, 120 and 60; copysign makes the steps go down when the
    // end angle is the smaller one.
    while (std::abs(end.angle - start.angle) > kLargestPiece) {
        const double angle = start.angle + std::copysign(kLargestPiece, end.angle - start.angle);
        const PointOnArc next{ellipse.At(angle), angle};
        // The exchange hands over the old start and moves start on to the end of this piece in one
        // step.
        AddArcToCurve(path, ellipse, std::exchange(start, next), next, lastControl);
    }
    AddArcToCurve(path, ellipse, start, end, lastControl);
}

void TraceGeometry(const Arc& arc, const Ellipse& ellipse)
{
    Trace(kParseTrace, "ArcToCurve ----------------------------------------------");
    Trace(kParseTrace, "parsePathString ArcToCurve: rx=", arc.radiusX, " ry=", arc.radiusY, " large=", arc.large,
          " sweep=", arc.sweep, " previous=(", arc.from.x, ",", arc.from.y, ")", " next=(", arc.to.x, ",", arc.to.y,
          ")");
    if (arc.radiusX != arc.radiusY)
        Trace(kParseTrace, "parsePathString ELLIPTICAL: ", arc.angle * kRadiansPerDegree);
    Trace(kParseTrace, "ArcToCurve final radii: rx=", ellipse.rx, " ry=", ellipse.ry);
    Trace(kParseTrace, "parsePathString ArcToCurve: center(", ellipse.center.x, ",", ellipse.center.y, ")");
    Trace(kParseTrace, "parsePathString ArcToCurve: radius(", ellipse.DistanceTo(arc.from), ",",
          ellipse.DistanceTo(arc.to), ")");
}

} // namespace

void ArcToCurve(Path& path, const Arc& arc, PointF& lastControl)
{
    ASSERT_MSG(arc.angle == 0, "angle == 0");
    // This test and the one for equal ends must come before EllipseOf, which divides by the radii
    // and by a span that is zero when the ends coincide.
    if (arc.radiusX == 0 || arc.radiusY == 0)
        return path.LineTo(arc.to);
    ASSERT_MSG(arc.radiusX == arc.radiusY, "radiusX == radiusY");
    if (arc.from == arc.to)
        return;

    const Ellipse ellipse = EllipseOf(arc);
    if (kParseTrace.IsEnabled())
        TraceGeometry(arc, ellipse);

    double start = ellipse.AngleOf(arc.from);
    double end = ellipse.AngleOf(arc.to);
    Trace(kParseTrace, "parsePathString ArcToCurve: angles(", Degrees(start), ",", Degrees(end), ")");
    // With sweep the angle must rise, without it fall. From 350 to 10 degrees with sweep, start
    // becomes -10 and the arc covers 20 degrees; from 10 to 350 without it, end becomes -10.
    if (!arc.sweep && start < end)
        end -= 2 * pi;
    else if (arc.sweep && end < start)
        start -= 2 * pi;
    Trace(kParseTrace, "parsePathString ArcToCurve: anglesF(", Degrees(start), ",", Degrees(end), ")");

    // The given ends are passed on rather than recomputed from their angles, so the curves meet
    // their neighbours without a rounding gap.
    AddArcPieces(path, ellipse, {Widened(arc.from), start}, {Widened(arc.to), end}, lastControl);
}

} // namespace SVGTerse
