#pragma once

#include <string_view>

using cairo_surface_t = struct _cairo_surface;

/// The bytes of a PNG or a JPEG file as an image to draw with Cairo, for the caller to destroy; null when they are
/// neither, or damaged.
[[nodiscard]] cairo_surface_t* DecodePicture(std::string_view bytes);
