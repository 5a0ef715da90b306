#pragma once

#include "platform/lumo/core/Geometry.h"

#include <array>
#include <span>

/// Affine matrices, row-major and applied to row vectors: [a b 0; c d 0; tx ty 1].
namespace lumocore::geom {

using Matrix3x3 = std::array<float, 9>;

constexpr Matrix3x3 AffineMatrix(float a, float b, float c, float d, float tx, float ty)
{
    return {a, b, 0, c, d, 0, tx, ty, 1};
}
constexpr Matrix3x3 TranslationMatrix(float tx, float ty)
{
    return AffineMatrix(1, 0, 0, 1, tx, ty);
}
constexpr Matrix3x3 ScalingMatrix(float sx, float sy)
{
    return AffineMatrix(sx, 0, 0, sy, 0, 0);
}
/// Clockwise on the screen.
Matrix3x3 RotationMatrix(float radians);

inline constexpr Matrix3x3 kIdentityMatrix = ScalingMatrix(1, 1);

/// Replaces `first` by the matrix that does `first`, then `second`.
Matrix3x3& ConcatMatrix3x3(Matrix3x3& first, const Matrix3x3& second);
void TransformPointsByMatrix(const Matrix3x3& matrix, std::span<PointF> points);
/// All zeros for no points.
[[nodiscard]] RectF ComputePointsBounds(std::span<const PointF> points);

} // namespace lumocore::geom
