#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "platform/lumo/scrivet/Image.h"

#include <cstdint>

/// The picture of the UI Scaling panel: a miniature of the application's window, a menu bar, a panel column and a
/// page, drawn as the interface would look at the chosen scale beside the running one. The pictures are images of
/// the plug-in, `resources/preferences_panel/NUMBER.svg`: a set of four, one for each brightness, and another set for
/// the products that have their own.
struct ScalingPreview {
    static constexpr const char* kImageOwner = "preferences_panel";

    /// The picture for a product feature set and an interface brightness: 700 on, or 704 on for the feature sets
    /// 0x02xx and 0xFFxx; then 0 to 3 more for the brightness levels from dark to light, 0 for any other brightness.
    [[nodiscard]] static std::int32_t ImageID(std::uint16_t featureSet, ZqReal brightness);

    /// The chosen scale over the running one; the picture grows or shrinks about its top left corner.
    float ratio = 1.f;
    std::int32_t imageID = 701;
    /// Drawn at half opacity when the scale cannot be changed.
    bool dimmed = false;

    /// At `scale` pixels to the unit, so that it is sharp on the running display.
    [[nodiscard]] lumocore::IntrusivePtr<lumoui::scrivet::RasterImage> Draw(float scale) const;
};

/// The interface size of a scale slider position, as the panel reads it out: "150%".
[[nodiscard]] ZqString ScaleValueText(ZqReal position);

/// Reads out the size that the panel's slider chooses beside it, widget 137254 of `panel`.
void ShowScaleValue(const IPanelControlData& panel);

/// Draws the preview of the scale that the panel's slider shows into its picture, widget 137248 of `panel`.
void ShowScalingPreview(const IPanelControlData& panel);
