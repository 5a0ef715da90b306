#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "platform/lumo/scrivet/Image.h"

/// The picture of the UI Scaling panel: a miniature of the application's window, a menu bar, a panel column and a
/// page, drawn as the interface would look at the chosen scale beside the running one.
struct ScalingPreview {
    /// The chosen scale over the running one; the miniature grows or shrinks about its top left corner.
    float ratio = 1.f;
    /// The interface brightness, which picks the miniature's colours.
    ZqReal brightness = 0.5;
    /// Drawn faded when the scale cannot be changed.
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
