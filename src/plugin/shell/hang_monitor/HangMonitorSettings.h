#pragma once

#include <string_view>

/// When the hang monitor and error recovery run, and how long a delay counts as a hang: from the interface locale,
/// the environment and the host's feature flags, read when asked.
namespace tessary::hang_settings {

struct MetaData {
    /// Seconds; 0 makes every delay of 4 s or more a hang.
    int thresholdSeconds = 0;
    bool sendReports = true;
};

/// Reads "integer, separator, threshold, separator, integer, separator, 0 or 1"; what is missing keeps its default.
[[nodiscard]] MetaData ParseMetaData(std::string_view text);

/// The monitor and error recovery run only for these products.
[[nodiscard]] bool LocaleAllowsMonitoring();
[[nodiscard]] bool MonitorRequested();
[[nodiscard]] bool ErrorRecoveryEnabled();

/// Read on first use and kept for the life of the process.
[[nodiscard]] int ThresholdSeconds();
[[nodiscard]] bool SendReports();

} // namespace tessary::hang_settings
