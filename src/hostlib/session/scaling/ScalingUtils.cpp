/*
 * Writes the running and the preferred interface scale to the usage log at launch and at exit.
 * Both entry points ask for the log first and do nothing without it, then share one helper that
 * takes the event names.
 */
#include "hostlib/session/scaling/ScalingUtils.h"

#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "hostlib/session/scaling/WDPIScalingUtils.h"

#include <cstdio>
#include <string>

namespace {

constexpr std::string_view kCategory = "UIScaling";

std::string FormatScale(double scale)
{
    // "%f" gives six decimals, so 1.25 becomes "1.250000".
    char text[32];
    std::snprintf(text, sizeof text, "%f", scale);
    return text;
}

InterfacePtr<IUsageEventLogger> EnabledUsageLog()
{
    auto usage = FromSession<IUsageEventLogger>();
    // A log that is switched off comes back as null, so callers need a single test.
    return usage && usage->IsEnabled() ? usage : InterfacePtr<IUsageEventLogger>();
}

/// The running scale and the preferred one, under the moment's names.
void LogScales(IUsageEventLogger& usage, std::string_view running, std::string_view preferred)
{
    usage.LogEvent(kCategory, running, FormatScale(WDPIScalingUtils::CalculateUIScaleFactor()));
    // Without preferences only the running scale is logged. A slider at 2.6 rounds to step 3 and
    // is logged as "1.750000".
    if (const auto preferences = FromWorkspace<IUIScalingPrefs>())
        usage.LogEvent(kCategory, preferred,
                       FormatScale(ScalingUtils::SliderValToAppScale(preferences->GetScaleSlider())));
}

} // namespace

void ScalingUtils::LogUIScalingLaunchInfo()
{
    if (const auto usage = EnabledUsageLog())
        LogScales(*usage, "LaunchScaleFactor", "LaunchPreferredScaleFactor");
}

void ScalingUtils::LogUIScalingExitInfo()
{
    const auto usage = EnabledUsageLog();
    if (!usage)
        return;
    LogScales(*usage, "ExitScaleFactor", "ExitPreferredScaleFactor");
    if (const auto preferences = FromWorkspace<IUIScalingPrefs>())
        usage->LogEvent(kCategory, "ExitRestartPending", preferences->GetRestartPending() ? "true" : "false");
}
