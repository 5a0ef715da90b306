#include "platform/display/OffscreenDisplay.h"

#include <cmath>

namespace display {
namespace {

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;
/// What a task bar along the bottom would take.
constexpr int kTaskBarHeight = 40;

int Scaled(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

} // namespace

OffscreenDisplay::OffscreenDisplay(double scale)
    : Display(scale)
{
    const Rect screen{0, 0, Scaled(kScreenWidth, scale), Scaled(kScreenHeight, scale)};
    monitors_ = {{screen, {0, 0, screen.width, screen.height - Scaled(kTaskBarHeight, scale)}}};
}

void OffscreenDisplay::SetMonitors(std::vector<Monitor> monitors)
{
    monitors_ = std::move(monitors);
    Inject(MonitorsChanged{});
}

void OffscreenDisplay::SetClipboardText(std::u16string_view text)
{
    clipboard_ = text;
    Inject(ClipboardChanged{});
}

std::unique_ptr<Surface> OffscreenDisplay::MakeSurface(SurfaceId id, const SurfaceOptions& options)
{
    return std::make_unique<Surface>(id, options);
}

} // namespace display
