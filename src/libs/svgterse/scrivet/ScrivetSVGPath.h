#pragma once

#include "libs/svgterse/model/SVGRenderer.h"
#include "platform/lumo/scrivet/Path.h"

namespace SVGTerse {

/// Records a path, to replay it on the drawing layer at each render.
class ScrivetSVGPath final : public Path {
public:
    using PathSegment = lumoui::scrivet::Path::Segment;
    using PathSegmentType = lumoui::scrivet::Path::Verb;

    void Rect(float x, float y, float width, float height) override;
    void RoundedRect(float x, float y, float width, float height, float rx, float ry) override;
    void Ellipse(float cx, float cy, float rx, float ry) override;
    void MoveTo(PointF point) override;
    void LineTo(PointF point) override;
    void CurveTo(PointF control1, PointF control2, PointF end) override;
    void CurveToV(PointF control2, PointF end) override;
    void ClosePath() override;

    void CreateScrivetPath(lumoui::scrivet::Path& target) const;

private:
    lumoui::scrivet::Path recorded_;
    PointF lastPoint_; ///< The origin at first, and after a close.
};

} // namespace SVGTerse
