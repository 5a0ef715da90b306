#pragma once

#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

/// The real number of all geometry.
using ZqReal = double;

/// Reals that differ by less than this are the same measure.
inline constexpr ZqReal kRealTolerance = 1e-8;

[[nodiscard]] inline bool IsNearlyEqual(ZqReal a, ZqReal b)
{
    return std::abs(a - b) < kRealTolerance;
}

/// Drops the fraction. A value out of range is reported, and gives the nearest integer rather than the far end of
/// the range; NaN, reported as both too small and too large, gives 0.
[[nodiscard]] inline int32_t TruncateZqRealToInt32(ZqReal value)
{
    using Limits = std::numeric_limits<int32_t>;
    const bool nan = std::isnan(value);
    const auto report = [value](const char* format) {
        char text[96];
        std::snprintf(text, sizeof text, format, value);
        ASSERT_FAIL(text);
    };
    if (nan || value < ZqReal(Limits::min()))
        report("Value %4.4f is too small to convert to int32");
    if (nan || value > ZqReal(Limits::max()))
        report("Value %4.4f is too large to convert to int32");
    return nan ? 0 : static_cast<int32_t>(std::clamp<ZqReal>(value, Limits::min(), Limits::max()));
}

/// Rounds to the nearest integer, halves away from zero.
[[nodiscard]] inline int32_t ToInt32(ZqReal value)
{
    return TruncateZqRealToInt32(std::round(value));
}
