#pragma once

#include "libs/svgterse/model/Styles.h"
#include "libs/svgterse/strings/TextReader.h"

namespace SVGTerse {

/// Reads the longest of CSS's colour keywords that the text begins with, in any case.
std::optional<Color> ReadNamedColor(TextReader& reader);

} // namespace SVGTerse
