#pragma once

#include <cstdint>

/// What the product says of itself to the interface framework and in its about box.
namespace ProductSettings {

inline constexpr char16_t kShortName[] = u"Tessary";
/// The project's version, as the build declares it: the program's `--version` gives the same numbers.
extern const std::int32_t kMajorVersion;
extern const std::int32_t kMinorVersion;
extern const std::int32_t kPatchVersion;
extern const std::int32_t kBuildNumber;
/// A year, then an optional suffix in parentheses.
inline constexpr char kBrandingText[] = "2027";

} // namespace ProductSettings
