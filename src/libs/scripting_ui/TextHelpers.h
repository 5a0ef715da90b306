#pragma once

#include "platform/jq/String.h"

#include <cstdint>

namespace JqCore {
class LiveObject;
}

/// Label and mnemonic texts, type specifications, and fitting and measuring text.
namespace Velt {

/// Returns the part of `text` before its first character that occurs in `delimiters` and leaves `text` holding the
/// rest, delimiter included. Without such a character it returns the whole text and leaves `text` as it was.
[[nodiscard]] JqCore::String splitAtAny(JqCore::String& text, const JqCore::String& delimiters);
/// Splits "type {body}" at its first blank, tab, line feed, carriage return, form feed or "{" when that lies at
/// position 1 or later: `head` before it, `body` the stripped rest, true. Otherwise (no separator, or the text
/// starts with one) `head` is the whole text and the answer false.
bool splitTypeAndBody(const JqCore::String& text, JqCore::String& head, JqCore::String& body);
/// Whether one of the comma-separated entries of `list` is `item`, exactly.
[[nodiscard]] bool listContains(const JqCore::String& list, const JqCore::String& item);

/// "&" marks the character after it; "&&" is a literal "&". The marked character as a one-character text, or empty.
[[nodiscard]] JqCore::String getMnemonicChar(const JqCore::String& text);
/// The index of the marked character, or -1.
[[nodiscard]] int findMnemonicIndex(const JqCore::String& text);
/// "File(&F)" becomes "File(F)"; each single "&" goes and "&&" becomes "&".
[[nodiscard]] JqCore::String stripMnemonic(const JqCore::String& text);
/// A widget's text with its line ends as scripts write them: each "\r\n" and each lone "\r" becomes "\n".
[[nodiscard]] JqCore::String toScriptLineEnds(const JqCore::String& text);
/// Upper-case hexadecimal, at least four digits: 10 gives "000A".
[[nodiscard]] JqCore::String formatHex4(std::uint32_t value);

/// The extent of a text in one font.
struct TextExtent {
    double width = 0;
    double height = 0;
};

/// Measures texts in the font of the element whose text is being fitted.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    [[nodiscard]] virtual TextExtent measure(const JqCore::String& text) const = 0;
};

/// The one-character ellipsis, unless the font draws it narrower or lower than 1, or draws ".." at least as wide:
/// then "...".
[[nodiscard]] JqCore::String ellipsisText(const TextMeasurer& measurer);

/// Modes of fitTextWithEllipsis.
enum FitMode : int { kFitNone = 0, kFitTruncateEnd = 1, kFitEllipsisEnd = 2, kFitEllipsisMiddle = 3 };

/// Shortens `text` until the measurer finds it no wider than `maxWidth`: mode 1 drops characters from the end,
/// mode 2 puts an ellipsis at the end, any other nonzero mode one in the middle. With maxWidth 0, mode 0 or an
/// empty text, `result` is the text and the answer 0; else 1.
int fitTextWithEllipsis(const JqCore::String& text, double maxWidth, const TextMeasurer& measurer, int mode,
                        JqCore::String& result);

/// The preferred size of a text element: measured by the element's graphics object (its measureString method),
/// `characters` times the width of "X" when given, else the text (its first line unless `wrap`, wrapped at the
/// characters' width or 200). `width` and `height` are zeroed first.
void measureTextSize(JqCore::LiveObject& element, int characters, const JqCore::String& text, bool wrap, double& width,
                     double& height);

} // namespace Velt
