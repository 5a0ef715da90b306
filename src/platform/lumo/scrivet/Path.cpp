/*
 * Builds outlines as a list of move, line, curve and close segments. Rectangles go through
 * AddLines, while rounded rectangles and ellipses share one routine that turns four corners.
 * Curved parts are cubics whose control points lie along the tangents, at the distance that
 * HandleLength gives.
 */
#include "platform/lumo/scrivet/Path.h"

#include <numbers>

namespace lumoui::scrivet {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// How far along its tangents, in radii, lie the control points of the cubic that best follows an arc.
float HandleLength(float sweep)
{
    // A quarter turn gives 4/3 * tan(pi/8), about 0.552. A negative sweep gives a negative length,
    // which reverses the tangents for a counterclockwise arc.
    return 4.0f / 3 * std::tan(sweep / 4);
}

} // namespace

Path& Path::Add(const Segment& segment)
{
    segments_.push_back(segment);
    return *this;
}

Path& Path::AddLines(std::initializer_list<PointF> points)
{
    Verb verb = Verb::kMove;
    // The exchange hands out a move for the first point and a line for the others; an empty list
    // adds nothing.
    for (const PointF point : points)
        Add({std::exchange(verb, Verb::kLine), {point}});
    return *this;
}

Path& Path::AddRect(const RectF& rect)
{
    return AddLines({rect.Origin(), {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}})
        .Close();
}

Path& Path::AddRoundedRect(const RectF& rect, float radius)
{
    // Past half the shorter side the corners would overlap, so 30 on a 100 by 20 rectangle becomes
    // 10.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    return radius > 0 ? AddRoundedRect(rect, radius, radius) : AddRect(rect);
}

Path& Path::AddEllipse(const RectF& bounds)
{
    // With half the sides as radii the straight edges shrink to nothing, and four quarter curves
    // remain.
    return AddRoundedRect(bounds, bounds.width / 2, bounds.height / 2);
}

Path& Path::AddRoundedRect(const RectF& rect, float radiusX, float radiusY)
{
    const float left = rect.x, top = rect.y, right = rect.Right(), bottom = rect.Bottom();
    return MoveTo({left + radiusX, top})
        .TurnCorner({right - radiusX, top}, {right, top}, {right, top + radiusY})
        .TurnCorner({right, bottom - radiusY}, {right, bottom}, {right - radiusX, bottom})
        .TurnCorner({left + radiusX, bottom}, {left, bottom}, {left, bottom - radiusY})
        .TurnCorner({left, top + radiusY}, {left, top}, {left + radiusX, top})
        .Close();
}

Path& Path::TurnCorner(PointF start, PointF corner, PointF end)
{
    const float handle = HandleLength(kQuarterTurn);
    // The line draws the edge that leads to the corner. From (90, 0) round (100, 0) to (100, 10),
    // the control points are about (95.5, 0) and (100, 4.5).
    return LineTo(start).CurveTo(start + (corner - start) * handle, end + (corner - end) * handle, end);
}

Path& Path::AddArc(PointF center, float radius, float startAngle, float sweep)
{
    constexpr int kCurves = 4; // None spans more than a quarter of a circle.
    const float step = sweep / kCurves;
    const auto spoke = [radius](float angle) { return PointF{std::cos(angle), std::sin(angle)} * radius; };
    // The tangent at an angle points along the spoke a quarter turn further on.
    const auto handle = [&](float angle) { return spoke(angle + kQuarterTurn) * HandleLength(step); };

    MoveTo(center + spoke(startAngle));
    for (int curve = 0; curve < kCurves; ++curve) {
        const float from = startAngle + step * static_cast<float>(curve);
        const float to = from + step;
        // The second handle is subtracted because the curve arrives along the tangent, so its
        // control point lies behind the end.
        CurveTo(center + spoke(from) + handle(from), center + spoke(to) - handle(to), center + spoke(to));
    }
    return *this;
}

} // namespace lumoui::scrivet
