/*
 * Answers whether the hang monitor and error recovery run, and with which threshold and reporting.
 * While the feature flag is off, CurrentMetaData gives the defaults, so a monitor requested
 * through the environment alone has a threshold of 0 and sends reports.
 */
#include "plugin/shell/hang_monitor/HangMonitorSettings.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace tessary::hang_settings {
namespace {

constexpr const char* kEnvironmentVariable = "ENABLE_HANG_MONITOR";

MetaData CurrentMetaData()
{
    if (!TyFeatureManager::IsFeatureEnabled(FeatureFlagStatus::kHangMonitor))
        return {};
    return ParseMetaData(TyFeatureManager::GetFeatureMetaData(FeatureFlagStatus::kHangMonitor));
}

} // namespace

// The text "1,10,1,0" gives 10 seconds and no reports; "1,10" gives 10 seconds and leaves reports
// on.
MetaData ParseMetaData(std::string_view text)
{
    MetaData result;
    std::istringstream in{std::string(text)};
    int unused = 0;
    char separator = 0;
    if (!(in >> unused >> separator >> result.thresholdSeconds)) {
        // A failed read may still have stored a number, such as the largest int on overflow, so
        // the default is put back.
        result.thresholdSeconds = 0;
        return result;
    }
    bool sendReports = true;
    if (in >> separator >> unused >> separator >> sendReports)
        result.sendReports = sendReports;
    return result;
}

bool LocaleAllowsMonitoring()
{
    const int product = WLocaleSetting::GetLocale().featureSet >> 8;
    return product == 0x01 || product == 0xFF;
}

bool MonitorRequested()
{
    int32_t mode = 0;
    // The variable counts by being set; its value is not looked at.
    return std::getenv(kEnvironmentVariable) != nullptr
           || TyFeatureManager::IsFeatureEnabled(FeatureFlagStatus::kHangMonitor, mode);
}

bool ErrorRecoveryEnabled()
{
    return LocaleAllowsMonitoring() && TyFeatureManager::IsFeatureEnabled(FeatureFlagStatus::kWindowsErrorRecovery);
}

int ThresholdSeconds()
{
    static const int threshold = CurrentMetaData().thresholdSeconds;
    return threshold;
}

bool SendReports()
{
    // Parsed again at each call, unlike the threshold, so a changed flag can take effect while the
    // monitor runs.
    return CurrentMetaData().sendReports;
}

} // namespace tessary::hang_settings
