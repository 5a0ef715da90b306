#include "plugin/workspaces/preferences_panel/ScalingPreview.h"

#include "hostlib/session/ISession.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "hostlib/session/scaling/ScalingUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "plugin/workspaces/preferences_panel/RunningScale.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using lumoui::scrivet::PixelView;

/// The miniature's size in units, and its parts at the running scale.
constexpr float kWidth = 240;
constexpr float kHeight = 132;
constexpr float kMenuBar = 12;
constexpr float kPanelColumn = 44;
constexpr float kMargin = 10;

struct Palette {
    uint32_t window;
    uint32_t bar;
    uint32_t panel;
    uint32_t pasteboard;
    uint32_t page;
    uint32_t ink;
};

/// The four brightness levels, darkest first, as the themes colour the window. A brightness between the levels is
/// drawn in the darkest colours.
Palette PaletteFor(ZqReal brightness)
{
    static constexpr Palette kPalettes[] = {
        {0xff1e1e1e, 0xff2b2b2b, 0xff323232, 0xff141414, 0xffe8e8e8, 0xff6d8fd6},
        {0xff323232, 0xff3d3d3d, 0xff454545, 0xff262626, 0xffececec, 0xff7398e0},
        {0xffb8b8b8, 0xffc8c8c8, 0xffd2d2d2, 0xff9c9c9c, 0xffffffff, 0xff3467c8},
        {0xfff0f0f0, 0xffe2e2e2, 0xfffafafa, 0xffd4d4d4, 0xffffffff, 0xff2d5fc0},
    };
    static constexpr ZqReal kLevels[] = {0.0, 0.5, 0.51, 1.0};
    for (size_t level = 0; level < 4; ++level) {
        if (std::abs(brightness - kLevels[level]) < 1e-8)
            return kPalettes[level];
    }
    return kPalettes[0];
}

uint32_t Faded(uint32_t color, bool dimmed)
{
    if (!dimmed)
        return color;
    // Half opacity, premultiplied.
    const auto half = [color](int shift) { return ((color >> shift) & 0xff) / 2 << shift; };
    return half(24) | half(16) | half(8) | half(0);
}

/// Fills a rectangle given in units of the miniature, scaled by `zoom` about the origin and clipped to the picture.
class Painter {
public:
    Painter(PixelView pixels, float pixelsPerUnit, float zoom, bool dimmed)
        : pixels_(pixels)
        , factor_(pixelsPerUnit * zoom)
        , dimmed_(dimmed)
    {
    }

    void Fill(float x, float y, float width, float height, uint32_t color) const
    {
        const int left = std::max(0, int(std::lround(x * factor_)));
        const int top = std::max(0, int(std::lround(y * factor_)));
        const int right = std::min(pixels_.width, int(std::lround((x + width) * factor_)));
        const int bottom = std::min(pixels_.height, int(std::lround((y + height) * factor_)));
        const uint32_t shown = Faded(color, dimmed_);
        for (int row = top; row < bottom; ++row)
            std::fill(pixels_.pixels + row * pixels_.pixelsPerRow + left,
                      pixels_.pixels + row * pixels_.pixelsPerRow + std::max(left, right), shown);
    }

private:
    PixelView pixels_;
    float factor_;
    bool dimmed_;
};

} // namespace

lumocore::IntrusivePtr<lumoui::scrivet::RasterImage> ScalingPreview::Draw(float scale) const
{
    auto image =
        lumoui::scrivet::RasterImage::Create(int(std::ceil(kWidth * scale)), int(std::ceil(kHeight * scale)), scale);
    if (!image)
        return image;
    const Palette colors = PaletteFor(brightness);
    const PixelView pixels = image->GetPixels();
    // The window itself stays; what is inside it takes the chosen scale.
    Painter(pixels, scale, 1.f, dimmed).Fill(0, 0, kWidth, kHeight, colors.pasteboard);
    const Painter inside(pixels, scale, ratio > 0 && std::isfinite(ratio) ? ratio : 1.f, dimmed);
    inside.Fill(0, 0, kWidth * 4, kMenuBar, colors.bar);
    for (int item = 0; item < 4; ++item)
        inside.Fill(6 + item * 22, 4, 16, 4, colors.ink);
    inside.Fill(0, kMenuBar, kPanelColumn, kHeight * 4, colors.panel);
    for (int row = 0; row < 5; ++row)
        inside.Fill(6, kMenuBar + 8 + row * 14, kPanelColumn - 12, 8, row == 1 ? colors.ink : colors.window);
    inside.Fill(kPanelColumn + kMargin * 2, kMenuBar + kMargin, 90, 120, colors.page);
    inside.Fill(kPanelColumn + kMargin * 2 + 10, kMenuBar + kMargin + 12, 50, 6, colors.ink);
    return image;
}

void ShowScalingPreview(const IPanelControlData& panel)
{
    const auto widget = panel.FindWidget(ScalingPanel::kPreview, kSearchAllLevels);
    const InterfacePtr<IHostedWidgetNode> hosted(widget.get());
    auto* view = hosted ? hosted->GetControl<lumoui::controls::ImageView>() : nullptr;
    if (!view)
        return;
    const InterfacePtr<IRealValueData> slider(panel.FindWidget(ScalingPanel::kScaleSlider, kSearchAllLevels).get());
    const auto prefs = FromWorkspace<IUIScalingPrefs>();
    const auto appearance = FromWorkspace<IUserInterfacePreferences>();
    const float running = RunningScale();
    const ScalingPreview preview{
        .ratio = ScalingUtils::SliderValToAppScale(slider ? slider->GetValue() : 0.0) / running,
        .brightness = appearance ? appearance->GetUIBrightness() : IUserInterfacePreferences::kMediumDark,
        .dimmed = prefs && prefs->GetStepCount() == 1,
    };
    view->SetImage(preview.Draw(running));
    widget->Invalidate();
}

ZqString ScaleValueText(ZqReal position)
{
    const long percent = std::lround(ScalingUtils::SliderValToAppScale(position) * 100.0);
    return ZqString::Literal(std::to_string(percent) + "%");
}

void ShowScaleValue(const IPanelControlData& panel)
{
    const InterfacePtr<IRealValueData> slider(panel.FindWidget(ScalingPanel::kScaleSlider, kSearchAllLevels).get());
    const InterfacePtr<ITextControlData> value(panel.FindWidget(ScalingPanel::kScaleValue, kSearchAllLevels).get());
    if (slider && value)
        value->SetString(ScaleValueText(slider->GetValue()), true, false);
}
