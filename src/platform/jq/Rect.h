#pragma once

namespace JqCore {

/// A rectangle by its edges, in doubles. The empty rectangle is all zeros.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
    [[nodiscard]] bool isEmpty() const { return !(right > left) || !(bottom > top); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace JqCore
