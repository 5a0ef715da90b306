#pragma once

#include "hostlib/base/ZqPoint.h"

/// A rectangle given by its four edges.
struct ZqRect {
    /// The nine points of a rectangle, in reading order.
    enum PointIndex {
        kLeftTop,
        kMiddleTop,
        kRightTop,
        kLeftMiddle,
        kCenter,
        kRightMiddle,
        kLeftBottom,
        kMiddleBottom,
        kRightBottom,
    };

    ZqReal left = 0;
    ZqReal top = 0;
    ZqReal right = 0;
    ZqReal bottom = 0;

    [[nodiscard]] static constexpr ZqRect FromSize(ZqPoint leftTop, ZqReal width, ZqReal height)
    {
        return {leftTop.x, leftTop.y, leftTop.x + width, leftTop.y + height};
    }
    /// The normalized rectangle between two opposite corners.
    [[nodiscard]] static ZqRect FromCorners(ZqPoint a, ZqPoint b);

    [[nodiscard]] constexpr ZqReal Width() const { return right - left; }
    [[nodiscard]] constexpr ZqReal Height() const { return bottom - top; }
    [[nodiscard]] constexpr ZqPoint Dimensions() const { return {Width(), Height()}; }
    [[nodiscard]] constexpr ZqPoint LeftTop() const { return {left, top}; }
    [[nodiscard]] constexpr ZqPoint RightBottom() const { return {right, bottom}; }
    [[nodiscard]] constexpr ZqPoint GetCenter() const { return (LeftTop() + RightBottom()) / 2; }
    [[nodiscard]] ZqPoint GetPoint(PointIndex index) const;

    [[nodiscard]] constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    /// Whether the point lies inside or on an edge.
    [[nodiscard]] bool PointIn(ZqPoint point) const;
    /// Whether `other` lies wholly inside this rectangle.
    [[nodiscard]] bool RectIn(const ZqRect& other) const;
    /// Whether the two share a point, be it only on an edge.
    [[nodiscard]] bool Overlaps(const ZqRect& other) const;

    /// Swaps the edges that are the wrong way round.
    void Normalize();
    void MoveRel(ZqPoint delta);
    void MoveTo(ZqPoint leftTop) { MoveRel(leftTop - LeftTop()); }
    void SetCenter(ZqPoint center) { MoveRel(center - GetCenter()); }
    /// Moves each edge inwards; negative amounts grow the rectangle.
    void Inset(ZqReal dx, ZqReal dy);

    friend constexpr bool operator==(const ZqRect&, const ZqRect&) = default;
};

inline constexpr ZqRect kEmptyRect{};

/// The bounds of both. A rectangle without area counts too, since a line has bounds.
[[nodiscard]] ZqRect Union(const ZqRect& a, const ZqRect& b);
/// What both cover; `kEmptyRect` when they are apart.
[[nodiscard]] ZqRect Intersection(const ZqRect& a, const ZqRect& b);
