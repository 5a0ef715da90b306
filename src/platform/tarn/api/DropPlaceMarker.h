#pragma once

// The outline of the place where a palette dragged by the mouse would dock. The docks' palettes show the host's
// windows, which would hide a mark drawn in the frame below them: the outline is four thin windows of its own above
// everything, which let the mouse through and leave what lies inside in view.

#include "platform/tarn/tree/Geometry.h"

namespace tarn::DropPlaceMarker {

/// Outlines `place` on the screen, or moves the outline there; an empty place hides it.
void Show(Bounds place);
void Hide();
/// As `Hide`, and its windows go too, as the library ends.
void Destroy();
/// What is outlined; empty while hidden.
[[nodiscard]] Bounds Shown();

} // namespace tarn::DropPlaceMarker
