#pragma once

#include <span>
#include <string_view>

/// The US English strings files as the program was built with them: what a key says when the installed files lack it,
/// are damaged or are gone, so that no name of a folder or a file and no text on screen is ever a raw key.
struct BuiltInText {
    std::string_view file;
    std::string_view text;
};

[[nodiscard]] std::span<const BuiltInText> BuiltInTexts();
