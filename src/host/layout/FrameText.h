#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/document/TextStyle.h"

#include <string>
#include <vector>

using cairo_t = struct _cairo;

/// The text of a text frame, laid out once in the document's points: its lines break in the same places at any zoom,
/// and in an exported page, since neither the zoom nor the device takes part in the layout. Only the drawing scales.
namespace FrameText {

/// How far the text stands in from the frame's edges, in points.
inline constexpr ZqReal kInset = 4;

/// Draws the text in `box`, a rectangle of the user space of `cairo` whose units are the document's points, clipped
/// to the box. The style's colour, where it has one, else `ink` (red, green, blue from 0 to 1).
void Draw(cairo_t* cairo, const ZqRect& box, const std::string& text, const TextStyle& style, const double (&ink)[3]);
/// Where the caret before byte `index` of the text stands in a frame `width` points wide, in points from the frame's
/// top left: no wider than nothing and a line high. Empty where the frame leaves the text no room.
[[nodiscard]] ZqRect CaretBox(ZqReal width, const std::string& text, const TextStyle& style, int index);
/// Where each line of the text starts, as a byte offset, in a frame `width` points wide.
[[nodiscard]] std::vector<int> LineStarts(ZqReal width, const std::string& text, const TextStyle& style);

} // namespace FrameText
