#pragma once

#include <cstdint>

/// What the product says of itself to the interface framework and in its about box.
namespace ProductSettings {

inline constexpr char16_t kShortName[] = u"Tessary";
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::int32_t kPatchVersion = 0;
inline constexpr std::int32_t kBuildNumber = 1;
/// A year, then an optional suffix in parentheses.
inline constexpr char kBrandingText[] = "2027";

} // namespace ProductSettings
