#include "hostlib/document/SwatchColour.h"

#include <algorithm>

bool SwatchColour::ToScreenRGB(double (&rgb)[3]) const
{
    const auto unit = [](ZqReal value) { return std::clamp(static_cast<double>(value), 0.0, 1.0); };
    if (space == kRGBSpace && components.size() == 3) {
        for (int i = 0; i < 3; ++i)
            rgb[i] = unit(components[i]);
        return true;
    }
    if (space == kCMYKSpace && components.size() == 4) {
        const double black = 1 - unit(components[3]);
        for (int i = 0; i < 3; ++i)
            rgb[i] = (1 - unit(components[i])) * black;
        return true;
    }
    return false;
}
