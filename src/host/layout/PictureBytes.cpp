/*
 * Decodes picture files into Cairo image surfaces and paints such a surface, scaled, into a
 * frame's box. The surface is all that the two functions share. DrawFittedPicture borrows it,
 * takes the target rectangle from FittedPictureBounds and restores the context's state after
 * painting.
 */
#include "host/layout/PictureBytes.h"

#include "platform/lumo/scrivet/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

cairo_surface_t* DecodePicture(std::string_view bytes)
{
    const auto image = lumoui::scrivet::DecodeImage(bytes);
    if (!image)
        return nullptr;
    const auto pixels = image->GetPixels();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height);
    // Cairo reports a failure through the surface's status, not through a null pointer, and the
    // failed surface is released like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // The decoder's premultiplied 0xAARRGGBB is Cairo's own format, row by row.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows are copied one at a time because the two sides may pad them differently: stride counts
    // bytes, pixelsPerRow counts pixels.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                    pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.pixelsPerRow,
                    static_cast<std::size_t>(pixels.width) * sizeof(std::uint32_t));
    cairo_surface_mark_dirty(surface);
    return surface;
}

void DrawFittedPicture(cairo_t* cairo, const ZqRect& box, cairo_surface_t* picture, IFrameFitting::Fitting fitting)
{
    const double width = cairo_image_surface_get_width(picture);
    const double height = cairo_image_surface_get_height(picture);
    const ZqRect bounds = FittedPictureBounds(box, width, height, fitting);
    // A 200 by 100 picture in bounds of 50 by 50 gets the scales 0.25 and 0.5. The tests below are
    // written as !(scale > 0) so that a NaN is refused too.
    const double scaleX = bounds.Width() / width;
    const double scaleY = bounds.Height() / height;
    // A scale of 0 would leave the drawing context broken for everything drawn after.
    if (bounds.IsEmpty() || !(scaleX > 0) || !(scaleY > 0))
        return;
    cairo_save(cairo);
    cairo_translate(cairo, bounds.left, bounds.top);
    cairo_scale(cairo, scaleX, scaleY);
    // Set after the translation and the scaling, so that the picture's 0, 0 falls on the top left
    // corner of bounds.
    cairo_set_source_surface(cairo, picture, 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}
