/*
 * Gathers the pointer, geometry and colour types that drawing code shares, and lifts the core ones
 * and ColorRGBA into lumoui so that they can be named without their own namespaces.
 */
#pragma once

#include "platform/lumo/core/Geometry.h"
#include "platform/lumo/core/RefCounted.h"

#include <cstdint>

/// The vocabulary of everything that draws.
namespace lumoui {

using lumocore::IntrusivePtr;
using lumocore::KeepAlive;
using lumocore::MakeRef;
using lumocore::WeakPtr;
using lumocore::geom::InsetsF;
using lumocore::geom::PointF;
using lumocore::geom::RectF;
using lumocore::geom::SizeF;

namespace scrivet {

class Scrivet;
class SupplierInterface;

/// Components from 0 to 1, not premultiplied.
struct ColorRGBA {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    /// From 0xRRGGBB.
    static constexpr ColorRGBA FromHex(std::uint32_t rgb, float alpha = 1)
    {
        // Bits above the lowest 24 are masked away, so an alpha byte in `rgb` has no effect. For
        // 0x4C8DFF, shift 16 gives 0x4C, and 76 / 255 is about 0.298.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 0xFF; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    // Scales the present alpha, so fades compound: 0.5 faded by 0.5 is 0.25. Nothing is clamped.
    [[nodiscard]] constexpr ColorRGBA Faded(float opacity) const { return {red, green, blue, alpha * opacity}; }
    bool operator==(const ColorRGBA&) const = default;
};

inline constexpr ColorRGBA kBlack{0, 0, 0, 1};
inline constexpr ColorRGBA kWhite{1, 1, 1, 1};
inline constexpr ColorRGBA kTransparent{0, 0, 0, 0};

/// Someone else's pixels: premultiplied 0xAARRGGBB, top row first.
struct PixelView {
    // Not owned: copies of the view share these pixels.
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pixelsPerRow = 0;
};

} // namespace scrivet

using scrivet::ColorRGBA;
using scrivet::Scrivet;

} // namespace lumoui
