/*
 * Declares a colour space as a family and option bits, from which the component counts and
 * conversions are worked out.
 */
#pragma once

#include "platform/bus/TQRTypes.h"
#include "platform/lumo/scrivet/Types.h"

namespace bus::tqr {

/// A device colour space. Colours convert by way of RGB.
struct ColorSpace {
    static constexpr const char* kClassName = "TQRColorSpace";

    [[nodiscard]] bool HasAlpha() const { return options & kTQRHasAlpha; }
    [[nodiscard]] int NumColorComponents() const;
    [[nodiscard]] int NumComponents() const { return NumColorComponents() + (HasAlpha() ? 1 : 0); }

    // Reads NumComponents() floats; FromRGBA writes as many, so the caller's array must have room
    // for alpha too.
    [[nodiscard]] lumoui::ColorRGBA ToRGBA(const float* color) const;
    void FromRGBA(lumoui::ColorRGBA color, float* out) const;

    TQRColorFamily family;
    std::uint32_t options;
};

void PublishColorSpaceSuites();

} // namespace bus::tqr
