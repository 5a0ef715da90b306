#pragma once

#include "platform/jq/LiveObject.h"
#include "platform/jq/String.h"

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

/// A font of the drawing layer, as a widget's graphics state holds it. Scripts make fonts through the global
/// object; what a graphics state reads of one is its family, style and size.
class UIFont : public JqCore::LiveObject {
public:
    using JqCore::LiveObject::LiveObject;

    [[nodiscard]] virtual JqCore::String getFamilyName() const = 0;
    [[nodiscard]] virtual JqCore::String getStyleText() const = 0;
    [[nodiscard]] virtual double getSize() const = 0;
};

/// What brushes and pens tell a graphics state: a colour of their own, or the index of a theme colour.
class UIPaint : public JqCore::LiveObject {
public:
    using JqCore::LiveObject::LiveObject;

    /// False when the paint has no colour of its own.
    virtual bool getColor(Rgba& rgba) const = 0;
    /// True for a theme colour, whose index it gives.
    virtual bool getThemeIndex(std::int32_t& index) const = 0;
};

/// Fills backgrounds.
class UIBrush : public UIPaint {
public:
    using UIPaint::UIPaint;
};

/// Draws foregrounds: text and lines.
class UIPen : public UIPaint {
public:
    using UIPaint::UIPaint;
};

} // namespace Velt
