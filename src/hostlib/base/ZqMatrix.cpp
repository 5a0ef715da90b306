#include "hostlib/base/ZqMatrix.h"

#include <numbers>

ZqPolygon4 CornersOf(const ZqRect& rect)
{
    return {rect.LeftTop(), {rect.right, rect.top}, rect.RightBottom(), {rect.left, rect.bottom}};
}

ZqRect BoundsOf(const ZqPolygon4& polygon)
{
    return Union(ZqRect::FromCorners(polygon[0], polygon[1]), ZqRect::FromCorners(polygon[2], polygon[3]));
}

ZqMatrix ZqMatrix::Rotation(ZqReal degrees)
{
    constexpr ZqReal kRadiansPerDegree = std::numbers::pi / 180;
    const ZqReal sine = std::sin(degrees * kRadiansPerDegree);
    const ZqReal cosine = std::cos(degrees * kRadiansPerDegree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

ZqPoint ZqMatrix::Transform(ZqPoint point) const
{
    return {a * point.x + c * point.y + e, b * point.x + d * point.y + f};
}

ZqPolygon4 ZqMatrix::Transform(ZqPolygon4 polygon) const
{
    for (ZqPoint& corner : polygon)
        corner = Transform(corner);
    return polygon;
}

ZqRect ZqMatrix::Transform(const ZqRect& rect) const
{
    return BoundsOf(Transform(CornersOf(rect)));
}

std::optional<ZqMatrix> ZqMatrix::Inverse() const
{
    const ZqReal determinant = a * d - b * c;
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Translation({-e, -f}) * ZqMatrix{d / determinant, -b / determinant, -c / determinant, a / determinant};
}

ZqMatrix operator*(const ZqMatrix& first, const ZqMatrix& second)
{
    const ZqPoint origin = second.Transform(ZqPoint{first.e, first.f});
    return {first.a * second.a + first.b * second.c,
            first.a * second.b + first.b * second.d,
            first.c * second.a + first.d * second.c,
            first.c * second.b + first.d * second.d,
            origin.x,
            origin.y};
}
