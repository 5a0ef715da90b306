#pragma once

// What the graphics manager's suites share. Creation procedures check their arguments; every other procedure relies on
// being given an object of its kind.

#include "platform/bus/WOQSuites.h"

enum class TQRColorFamily : std::uint32_t { kGray, kRGB, kCMYK };

/// The options of a colour space. Only alpha changes what is drawn, because nothing here is colour-managed.
enum TQRColorSpaceOption : std::uint32_t {
    kTQRHasAlpha = 1,
    kTQRDontSwapProfile = 2,
    kTQRNoSameFamilyConversion = 4,
    kTQRForBlending = 8,
    kTQRForProofing = 16,
};

/// The two forms of a pixel are the bytes B G R, and B G R A with `kTQRImagePremultiplied`.
inline constexpr std::uint32_t kTQROpaqueBitsPerPixel = 24;
inline constexpr std::uint32_t kTQRAlphaBitsPerPixel = 32;
inline constexpr std::uint32_t kTQRImagePremultiplied = 256;

struct TQRBounds {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const TQRBounds&) const = default;
};
