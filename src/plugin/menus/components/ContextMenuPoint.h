#pragma once

#include "hostlib/base/ZqRect.h"

#include <optional>

/// Where the keyboard opens the selection's context menu: below the selection, at its left corner, or else at its
/// right one, whichever first lies inside the view; at the view's top left when neither does or there is no
/// selection. Both rectangles are in the coordinates of the window; the point is truncated to whole units.
[[nodiscard]] ZqPoint ContextMenuPoint(const ZqRect& view, const std::optional<ZqRect>& selection);
