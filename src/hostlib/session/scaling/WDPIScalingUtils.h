#pragma once

/// The interface scale as the screen sets it, and how far the screen lets it go.
namespace WDPIScalingUtils {

/// The scale the interface runs at: the system's pixels to the inch over the standard 96.
[[nodiscard]] double CalculateUIScaleFactor();

/// The largest of the host's scale steps at which the main screen still shows the smallest interface the host lays
/// out, 1024 by 768; the smallest step when even that is too large.
[[nodiscard]] double GetMaxScaleFactorPossibleOnDevice();

} // namespace WDPIScalingUtils
