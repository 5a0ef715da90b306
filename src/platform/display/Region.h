#pragma once

#include "platform/display/Geometry.h"

#include <vector>

using cairo_region_t = struct _cairo_region;

namespace display {

/// A set of pixels.
class Region {
public:
    Region();
    Region(const Rect& rect);
    Region(const Region& other);
    /// Takes the other's pixels without copying them, and leaves it empty.
    Region(Region&& other) noexcept;
    Region& operator=(Region other);
    ~Region();

    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool Contains(Point point) const;
    [[nodiscard]] Rect Bounds() const;
    [[nodiscard]] std::vector<Rect> Rects() const;
    [[nodiscard]] Region MovedBy(Point offset) const;

    Region& operator|=(const Region& other);
    Region& operator&=(const Region& other);
    Region& operator-=(const Region& other);
    Region& operator^=(const Region& other);
    bool operator==(const Region& other) const;

private:
    cairo_region_t* region_;
};

} // namespace display
