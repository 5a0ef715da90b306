#pragma once

namespace JqCore {

/// A location in doubles, as scripts pass points.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace JqCore
