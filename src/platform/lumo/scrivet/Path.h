#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace lumoui::scrivet {

/// An outline to fill, stroke or clip to. Shapes run clockwise.
class Path {
public:
    enum class Verb { kMove, kLine, kCurve, kClose };

    struct Segment {
        Verb verb;
        std::array<PointF, 3> points;
    };

    Path& MoveTo(PointF point) { return Add({Verb::kMove, {point}}); }
    Path& LineTo(PointF point) { return Add({Verb::kLine, {point}}); }
    Path& CurveTo(PointF control1, PointF control2, PointF end)
    {
        return Add({Verb::kCurve, {control1, control2, end}});
    }
    Path& Close() { return Add({Verb::kClose, {}}); }

    /// An open figure through the points.
    Path& AddLines(std::initializer_list<PointF> points);
    Path& AddRect(const RectF& rect);
    Path& AddRoundedRect(const RectF& rect, float radius);
    Path& AddEllipse(const RectF& bounds);
    /// An open figure. Angles are in radians, clockwise from three o'clock.
    Path& AddArc(PointF center, float radius, float startAngle, float sweep);

    [[nodiscard]] const std::vector<Segment>& Segments() const { return segments_; }

private:
    Path& Add(const Segment& segment);
    /// A quarter of an ellipse from `start` to `end` that bulges toward `corner`.
    Path& TurnCorner(PointF start, PointF corner, PointF end);
    Path& AddRoundedRect(const RectF& rect, float radiusX, float radiusY);

    std::vector<Segment> segments_;
};

} // namespace lumoui::scrivet
