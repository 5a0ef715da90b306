/*
 * Adds, subtracts, scales and compares points coordinate by coordinate; the compound forms assign
 * the result of the plain ones, so the two agree.
 */
#pragma once

#include "hostlib/base/ZqReal.h"

/// A position or a distance; y grows downwards.
struct ZqPoint {
    ZqReal x = 0;
    ZqReal y = 0;

    friend constexpr ZqPoint operator+(ZqPoint a, ZqPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr ZqPoint operator-(ZqPoint a, ZqPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr ZqPoint operator*(ZqPoint point, ZqReal factor) { return {point.x * factor, point.y * factor}; }
    friend constexpr ZqPoint operator/(ZqPoint point, ZqReal factor) { return {point.x / factor, point.y / factor}; }
    constexpr ZqPoint operator-() const { return {-x, -y}; }
    constexpr ZqPoint& operator+=(ZqPoint other) { return *this = *this + other; }
    constexpr ZqPoint& operator-=(ZqPoint other) { return *this = *this - other; }
    // Compares exactly, without `kRealTolerance`: {0.1 + 0.2, 0} does not equal {0.3, 0}.
    friend constexpr bool operator==(const ZqPoint&, const ZqPoint&) = default;
};
