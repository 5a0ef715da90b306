/*
 * Computes with the four edges as plain numbers. The containment tests and the intersection expect
 * left <= right and top <= bottom, which `FromCorners` and `Normalize` establish and a large
 * `Inset` can undo.
 */
#include "hostlib/base/ZqRect.h"

ZqRect ZqRect::FromCorners(ZqPoint a, ZqPoint b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

ZqPoint ZqRect::GetPoint(PointIndex index) const
{
    constexpr int kPointsInRow = 3;
    // `kRightMiddle` is 5, so column 2 and row 1: all the way to the right edge and half-way down.
    const int column = index % kPointsInRow;
    const int row = index / kPointsInRow;
    return {std::lerp(left, right, column / 2.0), std::lerp(top, bottom, row / 2.0)};
}

bool ZqRect::PointIn(ZqPoint point) const
{
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

bool ZqRect::RectIn(const ZqRect& other) const
{
    return PointIn(other.LeftTop()) && PointIn(other.RightBottom());
}

bool ZqRect::Overlaps(const ZqRect& other) const
{
    return other.left <= right && other.right >= left && other.top <= bottom && other.bottom >= top;
}

void ZqRect::Normalize()
{
    *this = FromCorners(LeftTop(), RightBottom());
}

void ZqRect::MoveRel(ZqPoint delta)
{
    *this = {left + delta.x, top + delta.y, right + delta.x, bottom + delta.y};
}

void ZqRect::Inset(ZqReal dx, ZqReal dy)
{
    *this = {left + dx, top + dy, right - dx, bottom - dy};
}

// `kEmptyRect` is no neutral start: its union with {10, 10, 20, 20} is {0, 0, 20, 20}.
ZqRect Union(const ZqRect& a, const ZqRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

ZqRect Intersection(const ZqRect& a, const ZqRect& b)
{
    if (!a.Overlaps(b))
        return kEmptyRect;
    // Rectangles that only touch get here too: {0, 0, 10, 10} and {10, 0, 20, 10} give the line
    // {10, 0, 10, 10}.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
