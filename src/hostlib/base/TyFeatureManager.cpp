#include "hostlib/base/TyFeatureManager.h"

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
