#pragma once

#include <compare>
#include <string>

namespace lumoui::scrivet {

enum class FontWeight { kLight = 300, kRegular = 400, kMedium = 500, kSemiBold = 600, kBold = 700 };

/// Describes a font. What the family lacks, and a family that is not installed, is taken from other fonts.
struct Font {
    std::string family = "Inter";
    float size = 12; ///< The em, in drawing units.
    FontWeight weight = FontWeight::kRegular;
    bool italic = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 its parts are compared with is an ordering, not a pointer.
    auto operator<=>(const Font&) const = default;
};

} // namespace lumoui::scrivet
