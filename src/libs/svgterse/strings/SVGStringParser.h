#pragma once

#include "libs/svgterse/model/SVGRenderer.h"

/// Reads the values of attributes and properties. Nothing here throws for bad text, and unless it says otherwise a
/// function that fails leaves its output alone.
namespace SVGTerse::SVGStringParser {

enum class ParseResult {
    kSuccess,
    kInvalid,
    kNone, ///< The paint is "none".
};

bool ParseNumber(std::string_view text, float& number);

/// `reference` is what 100% comes to.
bool ParseLengthOrPercentage(std::string_view text, float reference, float& length, bool allowUnitless = true);

/// After a failure the lists hold what was read before it.
bool ParseListOfNumbers(std::string_view text, std::vector<float>& numbers, bool separatorOptional = true);
bool ParseListOfLengthOrPercentage(std::string_view text, float reference, std::vector<float>& lengths,
                                   bool lenient = true);

/// Appends the words between whitespace.
bool ParseListOfStrings(std::string_view text, std::vector<std::string>& words);

/// Ignores whatever follows the colour.
ParseResult ParseColor(std::string_view text, ColorImpl& color, bool allowCurrentColor);

/// A reference to a gradient that is not in the map, with no fallback, succeeds and leaves the paint as it is.
ParseResult ParsePaint(std::string_view text, const GradientMap& gradients, const RectF& viewBox, PaintImpl& paint);

/// These two work on their output as they read, so what came before an error stays.
bool ParseTransform(std::string_view text, Transform& transform);
void ParsePathString(std::string_view text, Path& path);

} // namespace SVGTerse::SVGStringParser
