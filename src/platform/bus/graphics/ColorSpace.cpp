/*
 * Converts colours between gray, RGB and CMYK by way of RGBA, and publishes the procedures that
 * make and query colour spaces. A colour is a run of floats, with the colour components first and
 * alpha last if the options ask for it. ConvertColors reads each colour with the source's ToRGBA
 * and writes it with the target's FromRGBA, so both keep to this layout. A space is no more than
 * its family and options, which is why its unique ID and equality rest on these two.
 */
#include "platform/bus/graphics/ColorSpace.h"

#include "platform/bus/TQRColorSpaceSuites.h"
#include "platform/bus/core/Containers.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/graphics/Refusal.h"

#include <algorithm>
#include <array>

namespace bus::tqr {

using lumoui::ColorRGBA;

int ColorSpace::NumColorComponents() const
{
    // Indexed by the family's value, so the entries must keep the order of the enumeration.
    constexpr std::array kByFamily{1, 3, 4};
    return kByFamily[static_cast<std::size_t>(family)];
}

ColorRGBA ColorSpace::ToRGBA(const float* color) const
{
    // Alpha sits right behind the colour components, at index 3 for RGB and 4 for CMYK. Without it
    // the colour is opaque.
    const float alpha = HasAlpha() ? color[NumColorComponents()] : 1;
    if (family == TQRColorFamily::kGray)
        return {color[0], color[0], color[0], alpha};
    if (family == TQRColorFamily::kRGB)
        return {color[0], color[1], color[2], alpha};

    // Ink and black add up, clamped at zero: cyan 0.25 with black 0.5 leaves red 0.25, and cyan
    // 0.75 with black 0.5 leaves none.
    const auto light = [black = color[3]](float ink) { return std::max(0.0f, 1 - ink - black); };
    return {light(color[0]), light(color[1]), light(color[2]), alpha};
}

void ColorSpace::FromRGBA(ColorRGBA color, float* out) const
{
    constexpr ColorRGBA kLuminance{0.30f, 0.59f, 0.11f};
    const auto [red, green, blue, alpha] = color;
    // The brightest channel decides the black: RGB 0.5, 0.25, 0 becomes CMYK 0, 0.25, 0.5, 0.5,
    // which ToRGBA turns back into the same RGB.
    const float white = std::max({red, green, blue});

    if (family == TQRColorFamily::kGray)
        out[0] = red * kLuminance.red + green * kLuminance.green + blue * kLuminance.blue;
    else if (family == TQRColorFamily::kRGB)
        std::ranges::copy(std::array{red, green, blue}, out);
    else
        std::ranges::copy(std::array{white - red, white - green, white - blue, 1 - white}, out);

    if (HasAlpha())
        out[NumColorComponents()] = alpha;
}

namespace {

const ColorSpace& SpaceOf(WOQContainer* handle)
{
    return *InstanceOf<ColorSpace>(handle);
}

WOQError* NewBaseColorSpace(WOQContainer** out, TQRColorFamily family, std::uint32_t options)
{
    // A larger value would index past the table in NumColorComponents. On refusal the out handle
    // is not written.
    if (family > TQRColorFamily::kCMYK)
        return Refusal("The colour family is unknown.");

    *out = NewObject<ColorSpace>(family, options);
    return nullptr;
}

WOQContainer* CloneAlpha(WOQContainer* space, bool hasAlpha)
{
    // Only the alpha bit may differ in the new space; the family and the other options carry over.
    const auto [family, options] = SpaceOf(space);
    return NewObject<ColorSpace>(family, hasAlpha ? options | kTQRHasAlpha : options & ~kTQRHasAlpha);
}

void ConvertColors(WOQContainer* from, const float* colors, WOQContainer* to, float* out, std::size_t count)
{
    const ColorSpace& source = SpaceOf(from);
    const ColorSpace& target = SpaceOf(to);
    // Each side steps by its own count: from RGB with alpha to plain gray, 4 floats are read and 1
    // is written per colour.
    for (; count > 0; --count, colors += source.NumComponents(), out += target.NumComponents())
        target.FromRGBA(source.ToRGBA(colors), out);
}

std::uint64_t UniqueIDOf(WOQContainer* space)
{
    const auto [family, options] = SpaceOf(space);
    // The family fills the upper 32 bits and the options the lower, so IDs match exactly when both
    // do.
    return static_cast<std::uint64_t>(family) << std::numeric_limits<std::uint32_t>::digits | options;
}

template <TQRColorSpaceOption kOption>
bool HasOption(WOQContainer* space)
{
    return SpaceOf(space).options & kOption;
}

} // namespace

void PublishColorSpaceSuites()
{
    Publish(TQRNewColorSpaceProcs{.NewBaseColorSpace = NewBaseColorSpace});
    Publish(TQRColorSpaceProcs{
        .GetFamily = kMemberProc<&ColorSpace::family>,
        .NumComponents = kMemberProc<&ColorSpace::NumComponents>,
        .NumColorComponents = kMemberProc<&ColorSpace::NumColorComponents>,
        .HasAlpha = kMemberProc<&ColorSpace::HasAlpha>,
        .CloneAlpha = CloneAlpha,
        .GetBaseFamily = kMemberProc<&ColorSpace::family>,
        .ConvertOneColor = [](auto... arguments) { ConvertColors(arguments..., 1); },
        .ConvertColors = ConvertColors,
        .GetDontSwapProfile = HasOption<kTQRDontSwapProfile>,
        .GetNoSameFamilyConversion = HasOption<kTQRNoSameFamilyConversion>,
        .GetSeparationIsSpotColor = kConstantProc<false>,
        .NumProcessComponents = kMemberProc<&ColorSpace::NumColorComponents>,
        .NumSpotComponents = kConstantProc<0>,
        .HasFullSetOfProcessComponents = kConstantProc<true>,
        .WillBehaveAsNChannel = kConstantProc<false>,
        .GetUniqueID = UniqueIDOf,
        .ColorSpaceEqual = [](WOQContainer* a, WOQContainer* b) { return UniqueIDOf(a) == UniqueIDOf(b); },
        .IsHSB = kConstantProc<false>,
    });
}

} // namespace bus::tqr
