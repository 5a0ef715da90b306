#include "hostlib/base/TyFeatureManager.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>

namespace TyFeatureManager {
namespace {

std::mutex mutex;
std::map<std::string, Feature, std::less<>> features;

Feature Find(std::string_view name)
{
    const std::scoped_lock lock(mutex);
    const auto found = features.find(name);
    return found != features.end() ? found->second : Feature{.enabled = false, .mode = 0};
}

} // namespace

bool IsFeatureEnabled(std::string_view name)
{
    return Find(name).enabled;
}

bool IsFeatureEnabled(std::string_view name, int32_t& mode)
{
    const Feature feature = Find(name);
    mode = feature.mode;
    return feature.enabled;
}

std::string GetFeatureMetaData(std::string_view name)
{
    return Find(name).metaData;
}

bool IsFeaturesMapInitializedFromServer()
{
    const std::scoped_lock lock(mutex);
    return !features.empty();
}

void SetFeature(std::string_view name, Feature feature)
{
    const std::scoped_lock lock(mutex);
    features[std::string(name)] = std::move(feature);
}

void ClearFeatures()
{
    const std::scoped_lock lock(mutex);
    features.clear();
}

} // namespace TyFeatureManager

namespace FeatureFlagStatus {
namespace {

/// The limit at `index` of the assistant flag's "DAILY,TOTAL".
int32_t PromptLimit(std::size_t index)
{
    const std::string settings = TyFeatureManager::GetFeatureMetaData(kCreativeAssistant);
    std::size_t begin = 0;
    for (std::size_t skipped = 0; skipped < index; ++skipped) {
        begin = settings.find(',', begin);
        if (begin == std::string::npos)
            return 0;
        ++begin;
    }
    const std::size_t end = std::min(settings.find(',', begin), settings.size());
    int32_t limit = 0;
    const auto [stop, error] = std::from_chars(settings.data() + begin, settings.data() + end, limit);
    return error == std::errc() && stop == settings.data() + end ? limit : 0;
}

} // namespace

int32_t GetCreativeAssistantDailyPromptLimit()
{
    return PromptLimit(0);
}

int32_t GetCreativeAssistantTotalPromptLimit()
{
    return PromptLimit(1);
}

} // namespace FeatureFlagStatus
