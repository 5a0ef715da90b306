#pragma once

#include "hostlib/base/ZqReal.h"

#include <cstdint>
#include <vector>

/// A colour as a swatch keeps it: its colour space and its components in that space, each from 0 to 1.
struct SwatchColour {
    /// Red, green and blue.
    static constexpr int32_t kRGBSpace = 5;
    /// Cyan, magenta, yellow and black.
    static constexpr int32_t kCMYKSpace = 6;

    int32_t space = kRGBSpace;
    std::vector<ZqReal> components;

    bool operator==(const SwatchColour&) const = default;

    /// How the colour shows on screen: a process colour as inks over white paper. Nothing for an unknown space or a
    /// wrong count of components.
    [[nodiscard]] bool ToScreenRGB(double (&rgb)[3]) const;
};
