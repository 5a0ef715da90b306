#pragma once

// The image of a document's tab that follows the mouse while the tab is dragged away from every strip, where the
// document's window would come when let go. It lets the mouse through to what lies below.

#include "platform/tarn/tree/Geometry.h"

namespace tarn {

struct Widget;

namespace DocumentTabGhost {

/// Shows `document`'s tab at `tab` on the screen, or moves it there.
void Show(const Widget& document, Bounds tab);
void Hide();
/// As `Hide`, and its window goes too, as the library ends.
void Destroy();
/// Where the image shows on the screen; empty while it is hidden.
[[nodiscard]] Bounds Shown();

} // namespace DocumentTabGhost

} // namespace tarn
