#pragma once

#include "hostlib/document/IUsageTrackingUIUtils.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <string_view>

/// Reports how the interface and the screen are set up: the brightness and the pasteboard colour, the scale and the
/// screen's pixels and densities; and brackets the host's interface-scaling logging. It keeps nothing.
class UsageTrackingUIUtils final : public CZqUnknown<IUsageTrackingUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] IDocument* GetDocumentForTracking() const override;
    void LogUIBrightnessPreferences(IUsageEventLogger* usage) const override;
    void LogDisplayProperties(IUsageEventLogger* usage) const override;
    void ReservedOperation() override { }
    void StopHangMonitor() override;
    void LogUIScalingLaunchInfo() override;
    void LogUIScalingExitInfo() override;

    /// The name a brightness level is reported under: one of the four levels, or "kCustomUI".
    [[nodiscard]] static std::string_view BrightnessName(double brightness);
    /// "1x", "1.5x" or "2x"; empty for any other factor, which is not reported.
    [[nodiscard]] static std::string_view ScaleFactorName(double factor);
    /// Pixels to the inch over a length in millimetres, truncated; 0 when the length is not positive.
    [[nodiscard]] static int PixelsPerInch(int pixels, int millimetres);
};
