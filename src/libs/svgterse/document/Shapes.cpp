/*
 * Turns shape elements into paths made by the renderer. ParseShape picks the reader by element
 * name, and each reader takes its numbers from the node's attributes and adds them to a new path.
 * Null means that there is nothing to draw, but an empty path is also a possible result, so
 * callers cannot take a path as proof of content.
 */
#include "libs/svgterse/document/SVGDocumentImpl.h"
#include "libs/svgterse/strings/SVGStringParser.h"

namespace SVGTerse {

/// Null when the node is no shape, or one without extent.
std::unique_ptr<Path> SVGDocumentImpl::ParseShape(const XMLNode& node) const
{
    const std::string_view name = node.Name();
    if (name == "path")
        return ParsePath(node);
    if (name == "rect")
        return ParseRect(node);
    if (name == "ellipse")
        return ParseEllipse(node, ParsePoint(node, "rx", "ry"));
    // A circle is an ellipse with equal radii; a percentage refers to the diagonal, as it belongs
    // to neither axis.
    if (name == "circle")
        return ParseEllipse(node, PointF{1, 1} * ParseLengthAttribute(node, "r", LengthAxis::kDiagonal));
    if (name == "polygon" || name == "polyline")
        return ParsePolyline(node, name == "polygon");
    if (name == "line")
        return ParseLine(node);
    return nullptr;
}

std::unique_ptr<Path> SVGDocumentImpl::ParseRect(const XMLNode& node) const
{
    const auto [x, y] = ParsePoint(node, "x", "y");
    const auto [width, height] = ParsePoint(node, "width", "height");
    if (IsZero(width) || IsZero(height))
        return nullptr;

    // One radius stands in for the other.
    const PointF radii = ParsePoint(node, "rx", "ry");
    // Each radius is limited to half its side after the other has stood in for it. A rectangle of
    // 100 by 20 with only rx="30" gets rx = 30 and ry = min(10, 30) = 10.
    const float rx = std::min(width / 2, node.Attribute("rx") ? radii.x : radii.y);
    const float ry = std::min(height / 2, node.Attribute("ry") ? radii.y : radii.x);

    auto path = mRenderer->CreatePath();
    // Rounding needs both radii, so a zero in either gives square corners.
    if (IsZero(rx) || IsZero(ry))
        path->Rect(x, y, width, height);
    else
        path->RoundedRect(x, y, width, height, rx, ry);
    return path;
}

std::unique_ptr<Path> SVGDocumentImpl::ParseEllipse(const XMLNode& node, PointF radii) const
{
    if (IsZero(radii.x) || IsZero(radii.y))
        return nullptr;
    const PointF center = ParsePoint(node, "cx", "cy");
    auto path = mRenderer->CreatePath();
    path->Ellipse(center.x, center.y, radii.x, radii.y);
    return path;
}

std::unique_ptr<Path> SVGDocumentImpl::ParsePolyline(const XMLNode& node, bool closed) const
{
    const auto points = node.Attribute("points");
    if (!points)
        return nullptr;

    std::vector<float> numbers;
    SVGStringParser::ParseListOfNumbers(points.value, numbers); // What comes before an error is drawn.
    auto path = mRenderer->CreatePath();
    // Without one full pair there is no starting point, and the path stays empty.
    if (numbers.size() < 2)
        return path;

    path->MoveTo({numbers[0], numbers[1]});
    // Numbers are taken in pairs, and an odd one at the end is dropped: 0 0 10 0 10 gives a move
    // to (0, 0) and a line to (10, 0).
    for (std::size_t index = 2; index + 1 < numbers.size(); index += 2)
        path->LineTo({numbers[index], numbers[index + 1]});
    if (closed)
        path->ClosePath();
    return path;
}

std::unique_ptr<Path> SVGDocumentImpl::ParsePath(const XMLNode& node) const
{
    const auto data = node.Attribute("d");
    if (!data)
        return nullptr;
    auto path = mRenderer->CreatePath();
    // The parser writes straight into the path, and what it has added is returned without further
    // checks.
    SVGStringParser::ParsePathString(data.value, *path);
    return path;
}

std::unique_ptr<Path> SVGDocumentImpl::ParseLine(const XMLNode& node) const
{
    // There is no test for extent here: a line whose ends coincide still yields a path.
    auto path = mRenderer->CreatePath();
    path->MoveTo(ParsePoint(node, "x1", "y1"));
    path->LineTo(ParsePoint(node, "x2", "y2"));
    return path;
}

} // namespace SVGTerse
