#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <cairo.h>

#include <memory>

/// Owners of Cairo's objects, for the drawing layer's own sources.
namespace lumoui::scrivet {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

using CairoContextPtr = std::unique_ptr<cairo_t, FreeWith<cairo_destroy>>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, FreeWith<cairo_surface_destroy>>;
using CairoPatternPtr = std::unique_ptr<cairo_pattern_t, FreeWith<cairo_pattern_destroy>>;

inline CairoSurfacePtr Wrap(const PixelView& view)
{
    return CairoSurfacePtr(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(view.pixels), CAIRO_FORMAT_ARGB32, view.width, view.height,
        view.pixelsPerRow * static_cast<int>(sizeof *view.pixels)));
}

class TextLayout;

/// Paints the text with the context's source.
void PaintText(cairo_t* context, const TextLayout& text, double x, double y);

} // namespace lumoui::scrivet
