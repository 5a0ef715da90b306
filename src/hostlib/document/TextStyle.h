#pragma once

#include "hostlib/base/ZqReal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The size of text in points where its style names none.
inline constexpr ZqReal kDefaultTextSize = 12;

/// How the text of a text frame looks where it departs from the document's default: its font family, its size and
/// its colour. Text typed into the program has the default; text pasted with its formatting from another program
/// keeps the look it had there.
struct TextStyle {
    /// Empty for the default family.
    std::string family;
    /// In points; 0 for the default size.
    ZqReal size = 0;
    /// 0xRRGGBB; none for the default ink.
    std::optional<std::uint32_t> color;

    [[nodiscard]] bool IsDefault() const { return family.empty() && size <= 0 && !color; }
    /// The size that the text is shown at, in points.
    [[nodiscard]] ZqReal ShownSize() const { return size > 0 ? size : kDefaultTextSize; }
    bool operator==(const TextStyle&) const = default;
};

/// The style of the formatted flavour of a clipboard text: declarations as an inline style sheet writes them,
/// "font-family: Georgia; font-size: 18pt; color: #b03a2e". Unknown declarations and values that cannot be right (a
/// size outside 1 to 1296 points, a colour that is not six hexadecimal digits) are left out, so that whatever another
/// program put there gives a usable style.
[[nodiscard]] TextStyle ParseTextStyle(std::string_view declarations);
/// The declarations that ParseTextStyle reads back into the same style; empty for the default.
[[nodiscard]] std::string FormatTextStyle(const TextStyle& style);
