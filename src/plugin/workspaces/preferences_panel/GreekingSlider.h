#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/document/IDragDrawingPreferences.h"

// The Interface panel's greeking slider: its three positions run from the fastest scrolling, images and text greyed,
// to none greyed.

/// The slider's position for a greeking mode; an unknown mode shows as greeking images.
[[nodiscard]] inline ZqReal GreekingSliderPosition(int32_t mode)
{
    if (mode == IGreekingPreference::kNoGreeking)
        return 2.0;
    return mode == IGreekingPreference::kGreekImagesAndText ? 0.0 : 1.0;
}

/// The mode of a slider position, by its whole part; anything but the two left positions greeks nothing.
[[nodiscard]] inline int32_t GreekingMode(ZqReal position)
{
    switch (TruncateZqRealToInt32(position)) {
    case 0:
        return IGreekingPreference::kGreekImagesAndText;
    case 1:
        return IGreekingPreference::kGreekImages;
    default:
        return IGreekingPreference::kNoGreeking;
    }
}

/// What the slider's position greys, as the panel names it.
[[nodiscard]] inline ZqString GreekingName(ZqReal position)
{
    switch (GreekingMode(position)) {
    case IGreekingPreference::kNoGreeking:
        return ZqString("No Greeking").Translated();
    case IGreekingPreference::kGreekImagesAndText:
        return ZqString("Greek Images && Text").Translated();
    default:
        return ZqString("Greek Images").Translated();
    }
}
