#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <vector>

/// What paths are filled and stroked with. Gradients carry their end colours on beyond their ends.
namespace lumoui::scrivet {

struct Brush {
    ColorRGBA color;
};

struct LinearShader {
    PointF start;
    PointF end;
    std::vector<ColorRGBA> colors;
    std::vector<float> positions; ///< One for each colour, from 0 at the start to 1 at the end.
};

struct RadialShader {
    PointF center;
    PointF edge; ///< Any point on the outer circle.
    ColorRGBA innerColor;
    ColorRGBA outerColor;
};

enum class LineJoin { kMiter = 0, kBevel = 1, kRound = 2 };
enum class LineCap { kButt = 0, kRound = 1, kSquare = 2 };

struct Pen {
    ColorRGBA color;
    float width = 1;
    LineJoin join = LineJoin::kMiter;
    LineCap cap = LineCap::kButt;
    float miterLimit = 10;
    std::vector<float> dashes; ///< Lengths drawn and skipped in turn. None, or unusable ones, give a solid line.
};

} // namespace lumoui::scrivet
