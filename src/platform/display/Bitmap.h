#pragma once

#include "platform/display/Region.h"

#include <cstdint>
#include <filesystem>
#include <memory>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace display {

using CairoContext = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// Premultiplied ARGB32 pixels that Cairo can draw into. Copies share their pixels.
class Bitmap {
public:
    Bitmap(int width, int height);
    /// Takes over an ARGB32 image surface that Cairo made, over memory of the caller's for one: the memory must last
    /// as long as the surface, which says when it goes by the destroy function of its user data.
    explicit Bitmap(cairo_surface_t* surface);

    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    [[nodiscard]] cairo_surface_t* Surface() const { return surface_.get(); }
    /// 0xAARRGGBB, or 0 outside the bitmap.
    [[nodiscard]] std::uint32_t PixelAt(Point point) const;
    [[nodiscard]] CairoContext Draw(const Region& clip) const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace display
