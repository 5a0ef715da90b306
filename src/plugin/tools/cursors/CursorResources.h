#pragma once

#include "hostlib/cursors/CursorSpec.h"
#include "platform/display/Bitmap.h"
#include "platform/windows/core/Types.h"

#include <iosfwd>
#include <optional>

/// The cursors of the plug-in's resources: `resources/cursors/ID.png`, or the drawing `ID.svg` where there is one,
/// which is taken before the image and drawn afresh for every scale, with its hot spot in `ID.hot` as two whole
/// numbers, x then y, in the image's pixels (the drawing's units). The standard pointer, the busy cursor and the resize
/// cursor are the platform's own.
namespace CursorResources {

/// A new cursor, to be freed with DestroyCursor; null when it is nowhere to be found or its files are damaged.
[[nodiscard]] HCURSOR Load(const CursorSpec& spec);
/// Whether the cursor spec's cursor can be loaded, without loading it.
[[nodiscard]] bool Exists(const CursorSpec& spec);
/// The image of a resource cursor; none for the platform's cursors and those that are nowhere to be found.
[[nodiscard]] std::optional<display::Bitmap> LoadImage(const CursorSpec& spec);
/// The image at a scale, in device pixels: the drawing at that scale, else the variant drawn for a scale of 2 (id +
/// 3000) or 1.5 (id + 4000) where there is one of the right size, else the image scaled.
[[nodiscard]] std::optional<display::Bitmap> LoadImageFor(const CursorSpec& spec, double scale);
/// Device pixels to one pixel of a cursor image: the display's scale.
[[nodiscard]] double CursorScaleFactor();
/// The hot spot of a resource cursor; none when its file is missing or damaged.
[[nodiscard]] std::optional<POINT> LoadHotSpot(std::uint32_t pluginID, std::int32_t cursorID);
/// A hot spot as its file holds it: "x y", each a signed 16-bit value, so that it may lie left of or above the image.
[[nodiscard]] std::optional<POINT> ReadHotSpot(std::istream& in);

} // namespace CursorResources
