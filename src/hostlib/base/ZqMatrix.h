#pragma once

#include "hostlib/base/ZqRect.h"

#include <array>
#include <optional>

/// A rectangle after any transformation: its corners, clockwise from the left top.
using ZqPolygon4 = std::array<ZqPoint, 4>;

[[nodiscard]] ZqPolygon4 CornersOf(const ZqRect& rect);
[[nodiscard]] ZqRect BoundsOf(const ZqPolygon4& polygon);

/// An affine transformation: (x, y) becomes (a x + c y + e, b x + d y + f).
struct ZqMatrix {
    ZqReal a = 1;
    ZqReal b = 0;
    ZqReal c = 0;
    ZqReal d = 1;
    ZqReal e = 0;
    ZqReal f = 0;

    [[nodiscard]] static constexpr ZqMatrix Translation(ZqPoint delta) { return {1, 0, 0, 1, delta.x, delta.y}; }
    [[nodiscard]] static constexpr ZqMatrix Scaling(ZqReal x, ZqReal y) { return {x, 0, 0, y, 0, 0}; }
    /// Positive angles turn clockwise on the screen.
    [[nodiscard]] static ZqMatrix Rotation(ZqReal degrees);

    [[nodiscard]] ZqPoint Transform(ZqPoint point) const;
    [[nodiscard]] ZqPolygon4 Transform(ZqPolygon4 polygon) const;
    /// The bounds of the transformed corners.
    [[nodiscard]] ZqRect Transform(const ZqRect& rect) const;

    /// None when the matrix flattens the plane.
    [[nodiscard]] std::optional<ZqMatrix> Inverse() const;

    friend constexpr bool operator==(const ZqMatrix&, const ZqMatrix&) = default;
};

/// The transformation that applies `first`, then `second`.
[[nodiscard]] ZqMatrix operator*(const ZqMatrix& first, const ZqMatrix& second);
