/*
 * Works on plain float arrays owned by the caller, without allocating; the matrix and point
 * functions overwrite their input.
 */
#include "plugin/panels/hosting/FloatGeometry.h"

#include <algorithm>
#include <array>

void ComputePointsBounds(const float* points, std::size_t count, float bounds[4])
{
    if (count == 0) {
        std::fill_n(bounds, 4, 0.F);
        return;
    }
    // Starting from the first point rather than zero keeps the origin out of the box: (1, 5) and
    // (4, 2) give 1, 2, 3, 3.
    float left = points[0], top = points[1], right = points[0], bottom = points[1];
    for (std::size_t index = 1; index < count; ++index) {
        left = std::min(left, points[2 * index]);
        right = std::max(right, points[2 * index]);
        top = std::min(top, points[2 * index + 1]);
        bottom = std::max(bottom, points[2 * index + 1]);
    }
    bounds[0] = left;
    bounds[1] = top;
    bounds[2] = right - left;
    bounds[3] = bottom - top;
}

float* ConcatMatrix3x3(float a[9], const float b[9])
{
    // The product is gathered apart because a is still being read. For row vectors, the result
    // applies a first, then b.
    std::array<float, 9> product{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int k = 0; k < 3; ++k)
                product[3 * row + column] += a[3 * row + k] * b[3 * k + column];
    std::copy(product.begin(), product.end(), a);
    return a;
}

void TransformPointsByMatrix(const float m[9], std::size_t count, float* points)
{
    for (std::size_t index = 0; index < count; ++index) {
        // Both coordinates are saved first, since the new y needs the old x.
        const float x = points[2 * index], y = points[2 * index + 1];
        points[2 * index] = x * m[0] + y * m[3] + m[6];
        points[2 * index + 1] = x * m[1] + y * m[4] + m[7];
    }
}
