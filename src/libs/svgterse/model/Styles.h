/*
 * Holds what is known of an element's look between parsing and drawing, with the colour, gradient
 * and paint types it is built from. The parsers in SVGStringParser write a ColorImpl or a
 * PaintImpl, the type of internalPaint, while ScrivetSVGRenderer draws from paint, so paint must
 * be filled in before a shape is drawn. Transforms, paths and clipping paths sit behind shared
 * pointers, so a copied record points to the same objects as its source.
 */
#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// Colours, paints and the three style records of an element.
// The `Impl` forms are as parsed, and may still name a custom property; a renderer sees only the resolved ones.

namespace SVGTerse {

class Path;
class Transform;

using lumoui::PointF;
using lumoui::RectF;
using Color = lumoui::ColorRGBA;

/// The colours of custom properties, by their names without the two hyphens.
using ColorMap = std::map<std::string, Color>;

// ReadVariable stores the name without its hyphens, which makes it a key for ColorMap. The
// fallback stays a default Color when var() gives none.
struct VariableColor {
    std::string name;
    Color fallback;

    bool operator==(const VariableColor&) const = default;
};

struct CurrentColor {
    bool operator==(const CurrentColor&) const = default;
};

using ColorImpl = std::variant<Color, VariableColor, CurrentColor>;

struct ColorStop {
    float offset = 0;
    Color color;
};

// The fields come in another order than in ColorStop, so a braced list written for one would put
// the offset into the opacity of the other.
struct GradientStop {
    float opacity = 1;
    ColorImpl color;
    float offset = 0;
};

enum class GradientType { kLinearGradient, kRadialGradient };
enum class SpreadMethod { kPad, kReflect, kRepeat };

struct Gradient {
    // NaN, because zero is a valid coordinate. It is unequal even to itself, so test with
    // std::isfinite, as WithDefaultGeometry does, and not with ==.
    static constexpr float kNotGiven = std::numeric_limits<float>::quiet_NaN();

    GradientType type = GradientType::kLinearGradient;
    SpreadMethod spreadMethod = SpreadMethod::kPad;
    std::vector<ColorStop> colorStops;
    float x1 = kNotGiven;
    float y1 = kNotGiven;
    float x2 = kNotGiven;
    float y2 = kNotGiven;
    float cx = kNotGiven;
    float cy = kNotGiven;
    float fx = kNotGiven;
    float fy = kNotGiven;
    float r = kNotGiven;
    std::shared_ptr<Transform> transform;
};

// Converting this to a Gradient slices parsedStops off, so the colours to draw must be in
// colorStops by then.
struct GradientImpl : Gradient {
    std::vector<GradientStop> parsedStops;
};

using GradientMap = std::map<std::string, GradientImpl, std::less<>>;

using PaintImpl = std::variant<Color, GradientImpl, VariableColor, CurrentColor>;
using Paint = std::variant<Color, Gradient>;

enum class FillRule { kNonZero, kEvenOdd };
enum class LineCap { kButt, kRound, kSquare };
enum class LineJoin { kMiter, kRoundJoin, kBevel };

struct ClippingPath {
    bool hasClipContent = false;
    FillRule clipRule = FillRule::kNonZero;
    std::shared_ptr<Path> path;
    std::shared_ptr<Transform> transform;
};

/// What an element does not inherit.
struct GraphicStyle {
    float opacity = 1;
    std::shared_ptr<Transform> transform;
    std::shared_ptr<ClippingPath> clippingPath;
    bool display = true;
    float stopOpacity = 1;
    ColorImpl stopColor;
};

// Visibility, colour and clip rule are here although they are no part of a fill: SVG inherits
// them, and GraphicStyle is for what is not inherited.
struct FillStyle {
    bool hasFill = true;
    FillRule fillRule = FillRule::kNonZero;
    float fillOpacity = 1;
    Paint paint;
    PaintImpl internalPaint;
    bool visibility = true;
    ColorImpl color;
    FillRule clipRule = FillRule::kNonZero;
};

struct StrokeStyle {
    bool hasStroke = false;
    float strokeOpacity = 1;
    float lineWidth = 1;
    LineCap lineCap = LineCap::kButt;
    LineJoin lineJoin = LineJoin::kMiter;
    float miterLimit = 4;
    std::vector<float> dashArray;
    float dashOffset = 0;
    Paint paint;
    PaintImpl internalPaint;
};

/// The three records together.
struct Styles {
    GraphicStyle graphic;
    FillStyle fill;
    StrokeStyle stroke;
};

} // namespace SVGTerse
