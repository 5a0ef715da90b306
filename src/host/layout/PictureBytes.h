#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/document/IFrameFitting.h"

#include <string_view>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

/// The bytes of a PNG or a JPEG file as an image to draw with Cairo, for the caller to destroy; null when they are
/// neither, or damaged.
[[nodiscard]] cairo_surface_t* DecodePicture(std::string_view bytes);

/// Draws the picture into the box as the frame's fitting has it; the caller clips to the box. A box without width or
/// height shows nothing of it.
void DrawFittedPicture(cairo_t* cairo, const ZqRect& box, cairo_surface_t* picture, IFrameFitting::Fitting fitting);
