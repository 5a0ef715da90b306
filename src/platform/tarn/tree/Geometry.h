#pragma once

// The plain geometry of the palette library's tree: sizes, bounds and the size limits that layout keeps.

#include <algorithm>

namespace tarn {

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

/// A point on the screen.
struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

/// A rectangle as the library stores it: its left and top corner and its extent.
struct Bounds {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] float Right() const { return left + width; }
    [[nodiscard]] float Bottom() const { return top + height; }
    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool Contains(Point point) const
    {
        return point.x >= left && point.x < Right() && point.y >= top && point.y < Bottom();
    }
    /// The smallest rectangle that holds both; an empty one adds nothing.
    [[nodiscard]] Bounds United(const Bounds& other) const
    {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        const float l = std::min(left, other.left), t = std::min(top, other.top);
        return {l, t, std::max(Right(), other.Right()) - l, std::max(Bottom(), other.Bottom()) - t};
    }
    /// True when the two share area; touching edges do not overlap.
    [[nodiscard]] bool Overlaps(const Bounds& other) const
    {
        return !IsEmpty() && !other.IsEmpty() && left < other.Right() && other.left < Right() && top < other.Bottom()
               && other.top < Bottom();
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// The smallest, preferred and largest size of a widget. A maximum of 0 leaves that dimension unbounded.
struct SizeLimits {
    Size minimum;
    Size preferred;
    Size maximum;

    [[nodiscard]] float ClampWidth(float width) const { return Clamp(width, minimum.width, maximum.width); }
    [[nodiscard]] float ClampHeight(float height) const { return Clamp(height, minimum.height, maximum.height); }
    [[nodiscard]] Size Clamp(Size size) const { return {ClampWidth(size.width), ClampHeight(size.height)}; }
    /// The preferred size brought within the limits.
    [[nodiscard]] Size Preferred() const { return Clamp(preferred); }
    [[nodiscard]] bool Holds(Size size) const { return Clamp(size) == size; }

private:
    static float Clamp(float value, float low, float high)
    {
        if (high > 0)
            value = std::min(value, std::max(high, low));
        return std::max(value, low);
    }
};

} // namespace tarn
