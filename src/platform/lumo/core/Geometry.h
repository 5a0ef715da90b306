/*
 * Value types for layout arithmetic: points, sizes, insets, rectangles and a scale-and-offset
 * mapping. A rectangle is stored as origin and size, while the operations that combine or round
 * rectangles work on edges and convert back through FromEdges. That conversion may yield a
 * negative size, which IsEmpty treats as empty; intersection and union build on this.
 */
#pragma once

#include <algorithm>
#include <cmath>

/// Points, sizes and rectangles of the interface framework. The y axis points down.
namespace lumocore::geom {

template <class T>
struct PointT {
    T x{};
    T y{};

    constexpr PointT operator+(PointT other) const { return {x + other.x, y + other.y}; }
    constexpr PointT operator-(PointT other) const { return {x - other.x, y - other.y}; }
    constexpr PointT operator-() const { return {-x, -y}; }
    constexpr PointT operator*(T factor) const { return {x * factor, y * factor}; }
    constexpr PointT operator/(T divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const PointT&) const = default;
};

template <class T>
struct SizeT {
    T width{};
    T height{};

    bool operator==(const SizeT&) const = default;
};

template <class T>
struct InsetsT {
    T left{};
    T top{};
    T right{};
    T bottom{};

    static constexpr InsetsT All(T inset) { return {inset, inset, inset, inset}; }
    // Symmetric(8, 2) gives 8 at the left and right and 2 at the top and bottom.
    static constexpr InsetsT Symmetric(T sides, T ends) { return {sides, ends, sides, ends}; }
    bool operator==(const InsetsT&) const = default;
};

/// Holds its left and top edges, but not its right and bottom ones.
template <class T>
struct RectT {
    T x{};
    T y{};
    T width{};
    T height{};

    static constexpr RectT FromEdges(T left, T top, T right, T bottom)
    {
        // Edges in the wrong order are kept as a negative size, not swapped; Intersected relies on
        // that to recognise rectangles that do not meet.
        return {left, top, right - left, bottom - top};
    }
    static constexpr RectT At(PointT<T> origin, SizeT<T> size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr T Right() const { return x + width; }
    constexpr T Bottom() const { return y + height; }
    constexpr PointT<T> Origin() const { return {x, y}; }
    constexpr SizeT<T> Size() const { return {width, height}; }
    constexpr PointT<T> Center() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN size also counts as empty.
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    // With x 0 and width 10, 0 is inside and 10 is not, so a point on the edge between two
    // adjoining rectangles belongs to one of them.
    constexpr bool Contains(PointT<T> p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    // Rectangles that merely touch share an area of zero and so do not intersect.
    constexpr bool Intersects(const RectT& other) const { return !Intersected(other).IsEmpty(); }

    constexpr RectT Translated(PointT<T> by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr RectT Scaled(T factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    constexpr RectT Inset(T by) const { return Inset(InsetsT<T>::All(by)); }
    constexpr RectT Inset(const InsetsT<T>& by) const
    {
        // The size stops at zero but the origin still moves: width 10 inset by 6 on each side
        // leaves width 0 at x + 6. Negative insets enlarge the rectangle.
        return {x + by.left, y + by.top, std::max(T{}, width - by.left - by.right),
                std::max(T{}, height - by.top - by.bottom)};
    }
    /// A rectangle of that size in the middle of this one.
    constexpr RectT Centered(SizeT<T> size) const
    {
        // A size larger than this one overhangs equally on both sides: 14 in a width of 10 starts
        // at x - 2.
        return At({x + (width - size.width) / 2, y + (height - size.height) / 2}, size);
    }

    constexpr RectT Intersected(const RectT& other) const
    {
        const auto common = FromEdges(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                                      std::min(Bottom(), other.Bottom()));
        // Spans 0 to 10 and 12 to 20 give left 12 and right 10, a width of -2; such results become
        // the zero rectangle, so that no stray position or negative size gets out.
        return common.IsEmpty() ? RectT{} : common;
    }

    constexpr RectT United(const RectT& other) const
    {
        // An empty rectangle adds nothing, wherever it lies; without this its origin would stretch
        // the union.
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                         std::max(Bottom(), other.Bottom()));
    }

    RectT RoundedOut() const
    {
        return FromEdges(std::floor(x), std::floor(y), std::ceil(Right()), std::ceil(Bottom()));
    }
    // Rounds edges rather than the size, so neighbours with a common edge keep it: x 0.4 and width
    // 1.2 become 0 to 2, a width of 2.
    RectT Rounded() const { return FromEdges(std::round(x), std::round(y), std::round(Right()), std::round(Bottom())); }

    bool operator==(const RectT&) const = default;
};

/// Scales, then offsets.
template <class T>
struct ScaleMatrixT {
    T offsetX{};
    T offsetY{};
    T scaleX{1};
    T scaleY{1};

    constexpr PointT<T> Map(PointT<T> p) const { return {p.x * scaleX + offsetX, p.y * scaleY + offsetY}; }
    constexpr RectT<T> Map(const RectT<T>& r) const
    {
        return RectT<T>::At(Map(r.Origin()), {r.width * scaleX, r.height * scaleY});
    }
    // Undoes Map: with scale 2 and offset 10, 3 maps to 16 and (16 - 10) / 2 is 3 again. Neither
    // scale may be zero.
    constexpr PointT<T> Unmap(PointT<T> p) const { return {(p.x - offsetX) / scaleX, (p.y - offsetY) / scaleY}; }
    bool operator==(const ScaleMatrixT&) const = default;
};

using PointF = PointT<float>;
using SizeF = SizeT<float>;
using RectF = RectT<float>;
using InsetsF = InsetsT<float>;

} // namespace lumocore::geom
