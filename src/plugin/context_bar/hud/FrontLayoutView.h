#pragma once

#include "hostlib/base/ZqRect.h"
#include "platform/windows/core/Types.h"

#include <optional>

/// The layout view in front, as the context bar sees it: on the screen, in pixels.
namespace FrontLayoutView {

/// Its bounds; nullopt when no layout view is in front.
[[nodiscard]] std::optional<ZqRect> GetScreenBounds();
/// Where a rectangle of the front view's document, in pasteboard points, lies on the screen.
[[nodiscard]] std::optional<ZqRect> PasteboardToScreen(const ZqRect& rect);
/// The window that shows it; null without one.
[[nodiscard]] HWND GetWindow();
/// The interface scale of the window that shows it; 1 without one.
[[nodiscard]] float GetScale();

} // namespace FrontLayoutView
