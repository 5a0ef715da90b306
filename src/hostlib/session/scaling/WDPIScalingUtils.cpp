/*
 * Derives the running scale from the system DPI, and the largest usable step from the main
 * screen's size in pixels.
 */
#include "hostlib/session/scaling/WDPIScalingUtils.h"

#include "hostlib/session/scaling/ScalingUtils.h"
#include "platform/windows/system/Monitors.h"

namespace {

constexpr int kSmallestInterfaceWidth = 1024;
constexpr int kSmallestInterfaceHeight = 768;

} // namespace

double WDPIScalingUtils::CalculateUIScaleFactor()
{
    // The cast keeps the fraction: 144 / 96 gives 1.5, not 1.
    return static_cast<double>(GetDpiForSystem()) / USER_DEFAULT_SCREEN_DPI;
}

double WDPIScalingUtils::GetMaxScaleFactorPossibleOnDevice()
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    double largest = ScalingUtils::kSteps.front();
    for (const float step : ScalingUtils::kSteps) {
        // The steps ascend, so the last one that fits both ways wins: 1920 by 1080 gives 1.25, as
        // 1.5 needs 1152 lines.
        if (width >= kSmallestInterfaceWidth * step && height >= kSmallestInterfaceHeight * step)
            largest = step;
    }
    return largest;
}
