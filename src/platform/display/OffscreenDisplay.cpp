#include "platform/display/OffscreenDisplay.h"

#include <cairo.h>
#include <cmath>

namespace display {
namespace {

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;
/// The same screen's physical size: 100 pixels to the inch at scale 1, twice as many at scale 2.
constexpr int kScreenWidthMm = 406;
constexpr int kScreenHeightMm = 254;
/// What a task bar along the bottom would take.
constexpr int kTaskBarHeight = 40;

/// Keeps what the screen shows apart from what was drawn, so that pixels drawn without damage stay unseen.
class OffscreenSurface final : public Surface {
public:
    using Surface::Surface;

    [[nodiscard]] const Bitmap& ShownPixels() const override { return shown_; }

protected:
    void OnPropertiesChanged(const SurfaceProperties& old) override
    {
        if (!Properties().bounds.HasSizeOf(old.bounds))
            shown_ = Bitmap(Properties().bounds.width, Properties().bounds.height);
    }

    void OnPresent(const Region& damage) override
    {
        const auto context = shown_.Draw(damage);
        cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(context.get(), Pixels().Surface(), 0, 0);
        cairo_paint(context.get());
    }

private:
    Bitmap shown_{0, 0};
};

int Scaled(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

} // namespace

OffscreenDisplay::OffscreenDisplay(double scale)
    : Display(scale)
{
    const Rect screen{0, 0, Scaled(kScreenWidth, scale), Scaled(kScreenHeight, scale)};
    monitors_ = {
        {screen, {0, 0, screen.width, screen.height - Scaled(kTaskBarHeight, scale)}, kScreenWidthMm, kScreenHeightMm}};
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
    return std::make_unique<OffscreenSurface>(id, options);
}

} // namespace display
