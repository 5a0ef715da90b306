#pragma once

// The tip of a document's or a palette's tab: once the mouse has rested a moment on a document's tab, in the document
// area or in a floating document window, a tool tip below the tab shows the document's tip (label 1), and on a
// palette's tab the tip that its strip's host gives, or else the palette's title, and on a palette's menu button or a
// docked pane's collapse button the theme's tip for it, until the mouse moves to another tab or away, a press or a
// drag begins, or the frame is left or held by a dialog. One tip shows at a time.

#include "platform/tarn/tree/Geometry.h"

#include <string>

namespace tarn {

struct Widget;

namespace DocumentTabTip {

/// The mouse is at `point` on the screen over the document area's strips, or over `floatingDock`'s.
void Hover(Point point, const Widget* floatingDock = nullptr);
/// The mouse left, was pressed or the tabs changed: no tip shows or is about to.
void Hide();
/// As `Hide`, as the library ends.
void Destroy();
/// The text of the tip that shows; empty for none.
[[nodiscard]] const std::u16string& Shown();

constexpr unsigned kDelayMilliseconds = 600;

} // namespace DocumentTabTip

} // namespace tarn
