/*
 * Draws the UI Scaling panel's sample picture and writes the chosen size beside it, both from the
 * current position of the scale slider. ShowScalingPreview turns that position into a ratio to the
 * running scale, picks a picture by product and brightness, and puts the raster that
 * ScalingPreview::Draw makes into the panel's image view. Nothing is kept between calls: slider,
 * preferences and running scale are read afresh, so both Show functions have to run again after
 * the slider moves.
 */
#include "plugin/workspaces/preferences_panel/ScalingPreview.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "hostlib/session/scaling/ScalingUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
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

/// The picture's size in units.
constexpr float kWidth = 240;
constexpr float kHeight = 132;

/// The second product and the build for every product have their own set of pictures.
constexpr std::int32_t kFirstImage = 700;
constexpr std::int32_t kOtherProductFirstImage = 704;

// Halves the four bytes one by one, so that no bit of one channel spills into the next: 0xff804020
// becomes 0x7f402010.
uint32_t Faded(uint32_t color, bool dimmed)
{
    if (!dimmed)
        return color;
    // Half opacity, premultiplied.
    const auto half = [color](int shift) { return ((color >> shift) & 0xff) / 2 << shift; };
    return half(24) | half(16) | half(8) | half(0);
}

} // namespace

std::int32_t ScalingPreview::ImageID(std::uint16_t featureSet, ZqReal brightness)
{
    const std::uint16_t product = featureSet & 0xFF00;
    std::int32_t id = product == 0x0200 || product == 0xFF00 ? kOtherProductFirstImage : kFirstImage;
    // The levels 0.5 and 0.51 lie only 0.01 apart, so the match has to be much tighter than that:
    // feature set 0x0203 at 0.51 gives 704 + 2 = 706.
    static constexpr ZqReal kLevels[] = {0.0, 0.5, 0.51, 1.0};
    for (std::int32_t level = 0; level < 4; ++level) {
        if (std::abs(brightness - kLevels[level]) < 1e-8)
            return id + level;
    }
    return id;
}

lumocore::IntrusivePtr<lumoui::scrivet::RasterImage> ScalingPreview::Draw(float scale) const
{
    // Rounded up so that a partly covered last pixel still has room: at scale 1.1 the frame is 264
    // by 146 pixels.
    auto image =
        lumoui::scrivet::RasterImage::Create(int(std::ceil(kWidth * scale)), int(std::ceil(kHeight * scale)), scale);
    if (!image)
        return image;
    // From here on, a failure returns the frame with no picture copied into it instead of null.
    const auto picture = LoadResourceSVG(kImageOwner, std::to_string(imageID) + ".svg");
    if (!picture)
        return image;
    // Scaled by the ratio about the top left corner; the frame stays and cuts off what grows past it.
    const float zoom = ratio > 0 && std::isfinite(ratio) ? ratio : 1.f;
    // At scale 2 and ratio 1.5 the picture is rendered at 720 by 396 pixels for a frame of 480 by
    // 264.
    const auto drawn = picture->GetRasterFor({kWidth * scale * zoom, kHeight * scale * zoom});
    if (!drawn)
        return image;
    const PixelView to = image->GetPixels();
    const PixelView from = drawn->GetPixels();
    // Copying only the common area keeps to the bounds of both rasters; with a ratio of 0.5 the
    // picture fills just the upper left quarter.
    const int width = std::min(to.width, from.width);
    const int height = std::min(to.height, from.height);
    for (int row = 0; row < height; ++row) {
        const uint32_t* source = from.pixels + row * from.pixelsPerRow;
        std::transform(source, source + width, to.pixels + row * to.pixelsPerRow,
                       [this](uint32_t color) { return Faded(color, dimmed); });
    }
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
    const ZqReal brightness = appearance ? appearance->GetUIBrightness() : IUserInterfacePreferences::kMediumDark;
    const ScalingPreview preview{
        .ratio = ScalingUtils::SliderValToAppScale(slider ? slider->GetValue() : 0.0) / running,
        .imageID = ScalingPreview::ImageID(WLocaleSetting::GetLocale().featureSet, brightness),
        .dimmed = prefs && prefs->GetStepCount() == 1,
    };
    view->SetImage(preview.Draw(running));
    widget->Invalidate();
}

ZqString ScaleValueText(ZqReal position)
{
    // Rounded rather than cut off, so that a scale held as slightly less than 1.15 still reads
    // 115%.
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
