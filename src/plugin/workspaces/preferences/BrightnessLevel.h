#pragma once

#include "hostlib/base/ZqReal.h"

/// The interface offers four brightness levels; a stored or requested value is snapped to the nearest of its half,
/// a value halfway between going to the lower one.
[[nodiscard]] ZqReal SnapToBrightnessLevel(ZqReal value);

/// Light from the medium-light level up, dark below.
[[nodiscard]] bool IsLightBrightness(ZqReal level);
