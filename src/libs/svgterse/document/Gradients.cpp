/*
 * Reads gradient elements into a map by id, which is handed to the paint parser when fill and
 * stroke are read. A gradient starts as a copy of the one its href names, if that has been read
 * already; its own stops, coordinates and other attributes then replace what it inherited. Stops
 * are read in order, each given the offset of the one before as its lower bound.
 */
#include "libs/svgterse/document/Keywords.h"
#include "libs/svgterse/document/SVGDocumentImpl.h"
#include "libs/svgterse/strings/SVGStringParser.h"

namespace SVGTerse {
namespace {

struct Coordinate {
    GradientType type;
    const char* name;
    LengthAxis axis;
    float Gradient::*member;
};

using enum GradientType;
using enum LengthAxis;

constexpr Coordinate kCoordinates[] = {
    {kLinearGradient, "x1", kHorizontal, &Gradient::x1}, {kLinearGradient, "y1", kVertical, &Gradient::y1},
    {kLinearGradient, "x2", kHorizontal, &Gradient::x2}, {kLinearGradient, "y2", kVertical, &Gradient::y2},
    {kRadialGradient, "cx", kHorizontal, &Gradient::cx}, {kRadialGradient, "cy", kVertical, &Gradient::cy},
    {kRadialGradient, "fx", kHorizontal, &Gradient::fx}, {kRadialGradient, "fy", kVertical, &Gradient::fy},
    {kRadialGradient, "r", kDiagonal, &Gradient::r},
};

/// Repeats the outer stops at 0 and 1.
void ExtendToBothEnds(std::vector<GradientStop>& stops)
{
    // The stop is copied because inserting can move the elements. The list must not be empty.
    // Offsets 0.2 and 0.8 become 0, 0.2, 0.8 and 1.
    if (const GradientStop first = stops.front(); first.offset != 0)
        stops.insert(stops.begin(), {first.opacity, first.color, 0});
    if (const GradientStop last = stops.back(); last.offset != 1)
        stops.push_back({last.opacity, last.color, 1});
}

} // namespace

void SVGDocumentImpl::ParseGradient(const XMLNode& node, GradientType type)
{
    GradientImpl gradient;
    if (const auto href = node.Attribute("href", "xlink"); href && *href.value) {
        // Skips the first character, so "#a" finds "a". An unknown id leaves the defaults.
        if (const auto base = mGradientMap.find(href.value + 1); base != mGradientMap.end())
            gradient = base->second;
    }

    ParseColorStops(node, gradient);
    // Set after the copy, since the base may be of the other type.
    gradient.type = type;
    for (const Coordinate& coordinate : kCoordinates) {
        // The current value is the fallback, so a missing attribute keeps what was inherited.
        if (float& value = gradient.*coordinate.member; coordinate.type == type)
            value = ParseLengthAttribute(node, coordinate.name, coordinate.axis, value);
    }
    if (const auto spread = node.Attribute("spreadMethod")) {
        ParseKeyword(
            spread.value, gradient.spreadMethod,
            {{"pad", SpreadMethod::kPad}, {"reflect", SpreadMethod::kReflect}, {"repeat", SpreadMethod::kRepeat}});
    }
    if (node.Attribute("gradientTransform"))
        gradient.transform = ParseTransformAttribute(node, "gradientTransform");

    // The first gradient with an id stays; later ones with the same id are dropped.
    if (const auto id = node.Attribute("id"))
        mGradientMap.try_emplace(id.value, std::move(gradient));
}

/// A gradient without stops of its own keeps those that it inherited.
void SVGDocumentImpl::ParseColorStops(const XMLNode& node, GradientImpl& gradient) const
{
    std::vector<GradientStop> stops;
    for (auto child = node.FirstChild(); child; child = child->NextSibling()) {
        if (std::string_view(child->Name()) == "stop")
            stops.push_back(ParseColorStop(*child, stops.empty() ? 0 : stops.back().offset));
    }
    if (stops.size() >= 2)
        ExtendToBothEnds(stops);
    if (!stops.empty())
        gradient.parsedStops = std::move(stops);
}

GradientStop SVGDocumentImpl::ParseColorStop(const XMLNode& node, float previousOffset) const
{
    float offset = previousOffset;
    if (const auto attribute = node.Attribute("offset"))
        SVGStringParser::ParseNumber(attribute.value, offset);

    const ParsedNode parsed = ParseGraphic(node);
    // The current colour is settled here, from the stop's own surroundings. Left for drawing, it
    // would become that of the shape being painted.
    const ColorImpl& color = parsed.graphic.stopColor;
    // After a stop at 0.5, one at 0.3 is also placed at 0.5.
    return {parsed.graphic.stopOpacity, std::holds_alternative<CurrentColor>(color) ? parsed.fill.color : color,
            std::clamp(offset, previousOffset, 1.0f)};
}

} // namespace SVGTerse
