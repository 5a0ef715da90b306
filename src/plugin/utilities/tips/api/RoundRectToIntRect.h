#pragma once

#include <cstdint>

/// A rectangle as the touch workspace measures it: its corner and its size, in fractional pixels.
struct FloatRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// The same in whole pixels.
struct IntRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    friend bool operator==(const IntRect&, const IntRect&) = default;
};

/// How `RoundRectToIntRect` moves the edges to whole pixels. Any other number rounds outward.
inline constexpr int32_t kRoundOuter = 0;
inline constexpr int32_t kRoundInner = 1;
inline constexpr int32_t kRoundNearest = 2;

/// Rounds the edges, not the size, so that a rectangle and its neighbour still meet: nearest (a half goes up), inner
/// (the largest whole rectangle inside) or outer (the smallest one around it).
[[nodiscard]] IntRect RoundRectToIntRect(const FloatRect& rect, int32_t mode);
