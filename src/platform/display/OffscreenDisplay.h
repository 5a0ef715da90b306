#pragma once

#include "platform/display/Display.h"
#include "platform/display/clock/Clock.h"

namespace display {

/// A screen in memory, 1600 by 1000 at scale 1, of 406 by 254 millimetres whatever the scale. It is the current
/// display, and time is virtual, while it lives. Its input comes from an InputInjector.
class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(double scale = 1);

    [[nodiscard]] std::vector<Monitor> Monitors() const override { return monitors_; }
    /// As if the user had plugged monitors in or out.
    void SetMonitors(std::vector<Monitor> monitors);

    [[nodiscard]] std::u16string ClipboardText() const override { return clipboard_; }
    void SetClipboardText(std::u16string_view text) override;

private:
    std::unique_ptr<Surface> MakeSurface(SurfaceId id, const SurfaceOptions& options) override;

    VirtualTime virtualTime_;
    std::vector<Monitor> monitors_;
    std::u16string clipboard_;
};

} // namespace display
