/*
 * Plain value types for points and rectangles, which the display code uses both for places on the
 * screen and for places within a surface.
 */
#pragma once

/// Whole device pixels, with y growing downwards.
namespace display {

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    Point operator-() const { return {-x, -y}; }
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;

    [[nodiscard]] int Right() const { return x + width; }
    [[nodiscard]] int Bottom() const { return y + height; }
    [[nodiscard]] Point Origin() const { return {x, y}; }
    // Halves round towards zero: a width of 5 at x = 10 has its centre at 12.
    [[nodiscard]] Point Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool HasSizeOf(const Rect& other) const { return width == other.width && height == other.height; }
    // The right and bottom edges are outside: x = 10 with a width of 5 covers 10 to 14. An empty
    // rectangle therefore contains no point.
    [[nodiscard]] bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    [[nodiscard]] Rect MovedTo(Point origin) const { return {origin.x, origin.y, width, height}; }
    [[nodiscard]] Rect MovedBy(Point offset) const { return MovedTo(Origin() + offset); }
};

} // namespace display
