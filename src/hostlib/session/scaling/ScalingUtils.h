#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

/// The scale steps that the host offers its interface, the positions of the scale slider that choose them, and the
/// usage events that tell the scale a session ran at.
namespace ScalingUtils {

inline constexpr std::array<float, 5> kSteps{1.f, 1.25f, 1.5f, 1.75f, 2.f};

[[nodiscard]] constexpr int32_t StepCount()
{
    return static_cast<int32_t>(kSteps.size());
}

/// The scale factor of a slider position; a position between steps takes the nearer one, and one outside the slider
/// the nearer end, so that a damaged or older preference still gives a scale the host offers.
[[nodiscard]] inline float SliderValToAppScale(double position)
{
    if (!std::isfinite(position))
        return kSteps.front();
    const double clamped = std::clamp(position, 0.0, double(StepCount() - 1));
    return kSteps[static_cast<size_t>(std::lround(clamped))];
}

/// To the session's usage log, when it is on, in category "UIScaling": at launch the scale the interface runs at
/// ("LaunchScaleFactor") and the one the preferences choose ("LaunchPreferredScaleFactor"); they differ when the
/// command line chose. Once the preferences exist.
void LogUIScalingLaunchInfo();
/// At exit the same two ("ExitScaleFactor", "ExitPreferredScaleFactor") and whether a scale chosen in this session
/// awaits the next start ("ExitRestartPending", "true" or "false").
void LogUIScalingExitInfo();

} // namespace ScalingUtils
