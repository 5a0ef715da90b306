#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// The real number of all geometry.
using ZqReal = double;

/// Reals that differ by less than this are the same measure.
inline constexpr ZqReal kRealTolerance = 1e-8;

[[nodiscard]] inline bool IsNearlyEqual(ZqReal a, ZqReal b)
{
    return std::abs(a - b) < kRealTolerance;
}

/// Drops the fraction. A value out of range gives the nearest integer, and NaN gives 0.
[[nodiscard]] inline int32_t TruncateZqRealToInt32(ZqReal value)
{
    using Limits = std::numeric_limits<int32_t>;
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<ZqReal>(value, Limits::min(), Limits::max()));
}

/// Rounds to the nearest integer, halves away from zero.
[[nodiscard]] inline int32_t ToInt32(ZqReal value)
{
    return TruncateZqRealToInt32(std::round(value));
}
