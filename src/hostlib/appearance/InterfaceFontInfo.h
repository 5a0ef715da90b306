#pragma once

#include "hostlib/base/ZqString.h"

#include <cstdint>

enum class InterfaceFontStyle : std::int16_t { kNormal = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

/// Describes a font of the user interface. Without a name it stands for the framework's default font.
struct InterfaceFontInfo {
    static constexpr std::int32_t kDefaultSize = 12;

    ZqString name;
    std::int32_t size = kDefaultSize;
    InterfaceFontStyle style = InterfaceFontStyle::kNormal;

    friend bool operator==(const InterfaceFontInfo&, const InterfaceFontInfo&) = default;
};
