/*
 * Wraps a cairo region as a value type for sets of pixels. Each Region owns a cairo region of its
 * own, even after being moved from, so the methods use the pointer without checking it. The
 * compound operators change that region in place.
 */
#include "platform/display/Region.h"

#include <cairo.h>

#include <utility>

namespace display {
namespace {

cairo_region_t* RegionOf(const Rect& rect)
{
    if (rect.IsEmpty())
        return cairo_region_create();
    const cairo_rectangle_int_t box{rect.x, rect.y, rect.width, rect.height};
    return cairo_region_create_rectangle(&box);
}

} // namespace

Region::Region()
    : region_(cairo_region_create())
{
}

Region::Region(const Rect& rect)
    : region_(RegionOf(rect))
{
}

Region::Region(const Region& other)
    : region_(cairo_region_copy(other.region_))
{
}

// The other gets a fresh empty region, so it can still be used and destroyed.
Region::Region(Region&& other) noexcept
    : region_(std::exchange(other.region_, cairo_region_create()))
{
}

// The parameter is already a copy or a moved value, so swapping suffices, even for
// self-assignment; the old region is destroyed with it.
Region& Region::operator=(Region other)
{
    std::swap(region_, other.region_);
    return *this;
}

Region::~Region()
{
    cairo_region_destroy(region_);
}

bool Region::IsEmpty() const
{
    return cairo_region_is_empty(region_);
}

bool Region::Contains(Point point) const
{
    return cairo_region_contains_point(region_, point.x, point.y);
}

// The smallest box around all the pixels, gaps included: {0,0,10,10} with {20,0,10,10} gives
// {0,0,30,10}.
Rect Region::Bounds() const
{
    cairo_rectangle_int_t box;
    cairo_region_get_extents(region_, &box);
    return {box.x, box.y, box.width, box.height};
}

// The rectangles do not overlap, so their areas add up to the number of pixels.
std::vector<Rect> Region::Rects() const
{
    std::vector<Rect> rects(cairo_region_num_rectangles(region_));
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        cairo_rectangle_int_t box;
        cairo_region_get_rectangle(region_, i, &box);
        rects[i] = {box.x, box.y, box.width, box.height};
    }
    return rects;
}

Region Region::MovedBy(Point offset) const
{
    Region moved(*this);
    cairo_region_translate(moved.region_, offset.x, offset.y);
    return moved;
}

Region& Region::operator|=(const Region& other)
{
    cairo_region_union(region_, other.region_);
    return *this;
}

Region& Region::operator&=(const Region& other)
{
    cairo_region_intersect(region_, other.region_);
    return *this;
}

Region& Region::operator-=(const Region& other)
{
    cairo_region_subtract(region_, other.region_);
    return *this;
}

// Keeps the pixels that are in exactly one of the two.
Region& Region::operator^=(const Region& other)
{
    cairo_region_xor(region_, other.region_);
    return *this;
}

bool Region::operator==(const Region& other) const
{
    return cairo_region_equal(region_, other.region_);
}

} // namespace display
