/*
 * Holds a Cairo image surface by shared pointer, and draws into it, reads single pixels from it
 * and saves it as PNG.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <cairo.h>
#include <cstring>

namespace display {

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 0), std::max(height, 0)),
               cairo_surface_destroy)
{
}

Bitmap::Bitmap(cairo_surface_t* surface)
    : surface_(surface, cairo_surface_destroy)
{
}

int Bitmap::Width() const
{
    return cairo_image_surface_get_width(surface_.get());
}

int Bitmap::Height() const
{
    return cairo_image_surface_get_height(surface_.get());
}

std::uint32_t Bitmap::PixelAt(Point point) const
{
    if (point.x < 0 || point.y < 0 || point.x >= Width() || point.y >= Height())
        return 0;
    // Cairo may still hold drawing back; flushing brings it into memory before that is read
    // directly.
    cairo_surface_flush(surface_.get());
    const auto* row = cairo_image_surface_get_data(surface_.get())
                      + static_cast<std::ptrdiff_t>(point.y) * cairo_image_surface_get_stride(surface_.get());
    std::uint32_t pixel;
    // Rows are a stride apart, which may exceed four bytes a pixel: with a stride of 40, the pixel
    // at (3, 2) starts at byte 2 * 40 + 3 * 4 = 92.
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(point.x) * 4, sizeof pixel);
    return pixel;
}

CairoContext Bitmap::Draw(const Region& clip) const
{
    CairoContext context(cairo_create(surface_.get()), cairo_destroy);
    // The rectangles form one path that is clipped once, which gives their union. An empty region
    // lets nothing be drawn.
    for (const auto& rect : clip.Rects())
        cairo_rectangle(context.get(), rect.x, rect.y, rect.width, rect.height);
    cairo_clip(context.get());
    return context;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const
{
    cairo_surface_flush(surface_.get());
    return cairo_surface_write_to_png(surface_.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace display
