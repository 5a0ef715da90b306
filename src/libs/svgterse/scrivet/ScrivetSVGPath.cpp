/*
 * Turns SVG's basic shapes and path steps into the verbs of a drawing-layer path. The shapes are
 * built from the class's own MoveTo, LineTo and curve methods, so that lastPoint_ follows every
 * step; CurveToV depends on it. CreateScrivetPath copies the finished recording into the caller's
 * path, and the recording can be used again.
 */
#include "libs/svgterse/scrivet/ScrivetSVGPath.h"

#include "libs/svgterse/Tracing.h"

namespace SVGTerse {
namespace {

void TraceSegment(const ScrivetSVGPath::PathSegment& segment)
{
    using enum lumoui::scrivet::Path::Verb;
    // All three points are unpacked whatever the verb is, but b and c are read for a curve alone.
    const auto [a, b, c] = segment.points;
    switch (segment.verb) {
    case kMove:
        return Trace(kDrawTrace, "BuildPath MoveTo: ", a.x, ",", a.y);
    case kLine:
        return Trace(kDrawTrace, "BuildPath LineTo: ", a.x, ",", a.y);
    case kCurve:
        return Trace(kDrawTrace, "BuildPath CurveTo: ", a.x, ",", a.y, ",", b.x, ",", b.y, ",", c.x, ",", c.y);
    case kClose:
        return Trace(kDrawTrace, "BuildPath ClosePath");
    }
}

} // namespace

void ScrivetSVGPath::Rect(float x, float y, float width, float height)
{
    MoveTo({x, y});
    LineTo({x + width, y});
    LineTo({x + width, y + height});
    LineTo({x, y + height});
    ClosePath();
}

// Runs from the middle of the top edge leftwards and round by the left side. Each line must stay
// directly before its corner, since CurveToV takes the end of that line as its first control
// point.
void ScrivetSVGPath::RoundedRect(float x, float y, float width, float height, float rx, float ry)
{
    const float right = x + width;
    const float bottom = y + height;
    MoveTo({x + width / 2, y});
    LineTo({x + rx, y});
    CurveToV({x, y}, {x, y + ry});
    LineTo({x, bottom - ry});
    CurveToV({x, bottom}, {x + rx, bottom});
    LineTo({right - rx, bottom});
    CurveToV({right, bottom}, {right, bottom - ry});
    LineTo({right, y + ry});
    CurveToV({right, y}, {right - rx, y});
    ClosePath();
}

void ScrivetSVGPath::Ellipse(float cx, float cy, float rx, float ry)
{
    // The distance of a control point from the end of a quarter arc, as a share of the radius:
    // with rx = 100 the handles are 55.228 long.
    constexpr float kQuarterCircleReach = 0.55228f;
    const float kx = kQuarterCircleReach * rx;
    const float ky = kQuarterCircleReach * ry;
    MoveTo({cx + rx, cy});
    CurveTo({cx + rx, cy - ky}, {cx + kx, cy - ry}, {cx, cy - ry});
    CurveTo({cx - kx, cy - ry}, {cx - rx, cy - ky}, {cx - rx, cy});
    CurveTo({cx - rx, cy + ky}, {cx - kx, cy + ry}, {cx, cy + ry});
    CurveTo({cx + kx, cy + ry}, {cx + rx, cy + ky}, {cx + rx, cy});
    ClosePath();
}

void ScrivetSVGPath::MoveTo(PointF point)
{
    recorded_.MoveTo(point);
    lastPoint_ = point;
}

void ScrivetSVGPath::LineTo(PointF point)
{
    recorded_.LineTo(point);
    lastPoint_ = point;
}

void ScrivetSVGPath::CurveTo(PointF control1, PointF control2, PointF end)
{
    recorded_.CurveTo(control1, control2, end);
    lastPoint_ = end;
}

void ScrivetSVGPath::CurveToV(PointF control2, PointF end)
{
    CurveTo(lastPoint_, control2, end);
}

void ScrivetSVGPath::ClosePath()
{
    recorded_.Close();
    // A new subpath needs a MoveTo before any CurveToV, which would otherwise take the origin as
    // its first control point.
    lastPoint_ = {};
}

void ScrivetSVGPath::CreateScrivetPath(lumoui::scrivet::Path& target) const
{
    if (kDrawTrace.IsEnabled())
        std::ranges::for_each(recorded_.Segments(), TraceSegment);
    // Assigns rather than appends, so whatever the target held is replaced.
    target = recorded_;
}

} // namespace SVGTerse
