#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Feature flags, by name. A flag that nobody has set is off. Any thread may call.
namespace TyFeatureManager {

struct Feature {
    bool enabled = true;
    int32_t mode = 1;
    std::string metaData;
};

[[nodiscard]] bool IsFeatureEnabled(std::string_view name);
[[nodiscard]] bool IsFeatureEnabled(std::string_view name, int32_t& mode);
/// The settings that come with a flag; empty when it has none.
[[nodiscard]] std::string GetFeatureMetaData(std::string_view name);
/// Whether any flag has been delivered yet.
[[nodiscard]] bool IsFeaturesMapInitializedFromServer();

void SetFeature(std::string_view name, Feature feature);
void ClearFeatures();

} // namespace TyFeatureManager

/// The flags that are asked for in many places.
namespace FeatureFlagStatus {

inline constexpr std::string_view kCreativeAssistant = "ENABLE_CREATIVE_ASSISTANT";
inline constexpr std::string_view kEditImageBrio = "ENABLE_EDIT_IMAGE_BRIO";
inline constexpr std::string_view kEditImageBrioFeedback = "ENABLE_EDIT_IMAGE_BRIO_FEEDBACK";
inline constexpr std::string_view kHangMonitor = "ENABLE_HANG_MONITOR";
inline constexpr std::string_view kWindowsErrorRecovery = "ENABLE_WINDOWS_ERROR_RECOVERY";
inline constexpr std::string_view kImprovedPowerManagement = "ENABLE_IMPROVED_POWER_MANAGEMENT";

inline bool IsCreativeAssistantEnabled()
{
    return TyFeatureManager::IsFeatureEnabled(kCreativeAssistant);
}
/// The assistant's prompt limits, from its flag's settings "DAILY,TOTAL" (decimal, as "20,100"); 0 for a limit that
/// the settings do not give as a whole number.
[[nodiscard]] int32_t GetCreativeAssistantDailyPromptLimit();
[[nodiscard]] int32_t GetCreativeAssistantTotalPromptLimit();
inline bool IsEditImageBrioEnabled()
{
    return TyFeatureManager::IsFeatureEnabled(kEditImageBrio);
}
inline bool IsEditImageBrioFeedbackEnabled()
{
    return TyFeatureManager::IsFeatureEnabled(kEditImageBrioFeedback);
}

} // namespace FeatureFlagStatus
