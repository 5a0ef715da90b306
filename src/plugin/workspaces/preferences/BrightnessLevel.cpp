#include "plugin/workspaces/preferences/BrightnessLevel.h"

#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

namespace {

using Prefs = IUserInterfacePreferences;

/// The upper of two levels only when the value is nearer to it by more than the tolerance.
ZqReal NearerOf(ZqReal value, ZqReal lower, ZqReal upper)
{
    return (value - lower) - kRealTolerance > upper - value ? upper : lower;
}

} // namespace

ZqReal SnapToBrightnessLevel(ZqReal value)
{
    if (value > Prefs::kMediumDark + kRealTolerance)
        return NearerOf(value, Prefs::kMediumLight, Prefs::kLight);
    return NearerOf(value, Prefs::kDark, Prefs::kMediumDark);
}

bool IsLightBrightness(ZqReal level)
{
    return level > Prefs::kMediumDark + kRealTolerance;
}
