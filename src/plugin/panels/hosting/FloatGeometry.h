#pragma once

// Small float helpers for point lists and 3x3 matrices. A point list is n pairs (x, y); a matrix is nine floats in
// row-major order applied to row vectors, so that an affine matrix keeps its translation in elements 6 and 7.

#include <cstddef>

/// The bounding box of `count` points as (x, y, width, height); all zeros for no points.
void ComputePointsBounds(const float* points, std::size_t count, float bounds[4]);
/// Replaces `a` by the product a·b, and answers `a`.
float* ConcatMatrix3x3(float a[9], const float b[9]);
/// Maps `count` points in place: x' = x·m0 + y·m3 + m6, y' = x·m1 + y·m4 + m7.
void TransformPointsByMatrix(const float m[9], std::size_t count, float* points);
