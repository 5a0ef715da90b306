/*
 * Builds, combines and applies affine matrices, whose translation sits in elements 6 and 7, and
 * finds the box around a set of points.
 */
#include "platform/lumo/core/Matrix.h"

namespace lumocore::geom {

Matrix3x3 RotationMatrix(float radians)
{
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return AffineMatrix(cosine, sine, -sine, cosine, 0, 0);
}

Matrix3x3& ConcatMatrix3x3(Matrix3x3& first, const Matrix3x3& second)
{
    constexpr std::size_t kOrder = 3;
    // Summed into a separate matrix, because `first` is read until the last term and may be the
    // same object as `second`. Moving by (10, 0) and then scaling by 2 gives 10 * 2 = 20 in
    // element 6.
    Matrix3x3 product{};
    for (std::size_t row = 0; row < kOrder; ++row) {
        for (std::size_t column = 0; column < kOrder; ++column) {
            for (std::size_t term = 0; term < kOrder; ++term)
                product[row * kOrder + column] += first[row * kOrder + term] * second[term * kOrder + column];
        }
    }
    return first = product;
}

void TransformPointsByMatrix(const Matrix3x3& m, std::span<PointF> points)
{
    for (auto& point : points)
        point = {point.x * m[0] + point.y * m[3] + m[6], point.x * m[1] + point.y * m[4] + m[7]};
}

RectF ComputePointsBounds(std::span<const PointF> points)
{
    if (points.empty())
        return {};
    // Starting from a point rather than from zero keeps the origin out of the box.
    PointF least = points.front();
    PointF most = least;
    for (const auto& point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return RectF::FromEdges(least.x, least.y, most.x, most.y);
}

} // namespace lumocore::geom
