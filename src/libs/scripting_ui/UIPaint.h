#pragma once

#include "platform/jq/LiveObject.h"

#include <cstdint>

namespace Velt {

/// A colour as four components from 0 to 1: red, green, blue, alpha.
struct Rgba {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// What brushes and pens tell a graphics state: a colour of their own, or the index of a theme colour.
class UIPaint : public JqCore::LiveObject {
public:
    using JqCore::LiveObject::LiveObject;

    /// False when the paint has no colour of its own; writes `rgba` only when it has one.
    virtual bool getColor(Rgba& rgba) const = 0;
    /// True for a theme colour, whose index it gives.
    virtual bool getThemeIndex(std::int32_t& index) const = 0;
};

} // namespace Velt
