/*
 * Parses colours and paints into forms that may still need resolving. ReadColor picks a reader by
 * the prefix it finds, and ReadVariable calls it again for a fallback, so the two recurse up to a
 * fixed depth. ParsePaint adds url() references and "none" on top, looking gradients up in the
 * caller's map and giving them default coordinates from the view box. Failed reads leave the
 * caller's value alone.
 */
#include "libs/svgterse/strings/NamedColors.h"
#include "libs/svgterse/strings/SVGStringParser.h"
#include "platform/lumo/core/Assertions.h"

#include <charconv>
#include <cmath>

namespace SVGTerse::SVGStringParser {
namespace {

// Bounds the recursion between ReadColor and ReadVariable, so that a long chain of nested var() in
// the text cannot exhaust the stack.
constexpr int kMaxFallbackDepth = 32;

std::optional<ColorImpl> ReadColor(TextReader& reader, bool allowCurrentColor, int depth = 0);

std::optional<ColorImpl> ReadHexColor(TextReader& reader)
{
    const std::string_view digits =
        reader.TakeWhile([](char c) { return IsDigit(c) || (ToLower(c) >= 'a' && ToLower(c) <= 'f'); });
    std::int32_t value = 0;
    // Eight or more digits can overflow the integer. The outcome is the same with or without the
    // assertion, because the length tests below turn such text down.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ec == std::errc::result_out_of_range)
        ASSERT_FAIL("stoi() error: out of range");

    if (digits.size() == 6)
        return Color::FromHex(value);
    // Spreads the three digits out and doubles each: 0xABC becomes 0xA0B0C, and times 0x11 that is
    // 0xAABBCC.
    if (digits.size() == 3)
        return Color::FromHex(((value & 0xF00) << 8 | (value & 0x0F0) << 4 | (value & 0x00F)) * 0x11);
    return std::nullopt;
}

bool ReadComponent(TextReader& reader, float& component)
{
    reader.SkipWhitespace();
    const std::string_view digits = reader.TakeWhile(IsDigit);
    int value = 0;
    for (const char digit : digits)
        value = std::min(value * 10 + (digit - '0'), 255);
    component = static_cast<float>(value) / 255;
    return !digits.empty();
}

std::optional<ColorImpl> ReadRGB(TextReader& reader)
{
    Color color;
    if (ReadComponent(reader, color.red) && reader.SkipSeparator() && ReadComponent(reader, color.green)
        && reader.SkipSeparator() && ReadComponent(reader, color.blue) && reader.TakeAfterWhitespace(')'))
        return color;
    return std::nullopt;
}

std::optional<ColorImpl> ReadVariable(TextReader& reader, int depth)
{
    reader.SkipWhitespace();
    if (!reader.Take("--"))
        return std::nullopt;

    const auto isNameCharacter = [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; };
    VariableColor variable{std::string(reader.TakeWhile(isNameCharacter))};
    if (reader.TakeAfterWhitespace(',')) {
        // At the depth limit a fallback counts as unreadable, which makes the whole chain of var()
        // around it invalid.
        const auto fallback = depth < kMaxFallbackDepth ? ReadColor(reader, true, depth + 1) : std::nullopt;
        if (!fallback)
            return std::nullopt;
        if (const Color* plain = std::get_if<Color>(&*fallback))
            variable.fallback = *plain;
    }
    if (variable.name.empty() || !reader.TakeAfterWhitespace(')'))
        return std::nullopt;
    return variable;
}

std::optional<ColorImpl> ReadColor(TextReader& reader, bool allowCurrentColor, int depth)
{
    reader.SkipWhitespace();
    if (reader.Take('#'))
        return ReadHexColor(reader);
    if (reader.TakeIgnoringCase("rgb("))
        return ReadRGB(reader);
    if (reader.TakeIgnoringCase("var("))
        return ReadVariable(reader, depth);
    if (const auto named = ReadNamedColor(reader))
        return *named;
    if (allowCurrentColor && reader.TakeIgnoringCase("currentcolor"))
        return CurrentColor();
    return std::nullopt;
}

PaintImpl ToPaint(const ColorImpl& color)
{
    // Compiles as long as each alternative of ColorImpl is also one of PaintImpl, so a new kind of
    // colour has to be added to both.
    return std::visit([](const auto& alternative) { return PaintImpl(alternative); }, color);
}

GradientImpl WithDefaultGeometry(GradientImpl gradient, const RectF& viewBox)
{
    const auto orDefault = [](float& coordinate, float value) {
        if (!std::isfinite(coordinate))
            coordinate = value;
    };
    if (gradient.type == GradientType::kLinearGradient) {
        orDefault(gradient.x1, 0);
        orDefault(gradient.y1, 0);
        orDefault(gradient.x2, viewBox.width);
        orDefault(gradient.y2, 0);
    } else {
        orDefault(gradient.cx, viewBox.width / 2);
        orDefault(gradient.cy, viewBox.height / 2);
        // The focus falls back to the centre, so these two lines must follow those that settle cx
        // and cy.
        orDefault(gradient.fx, gradient.cx);
        orDefault(gradient.fy, gradient.cy);
        orDefault(gradient.r, std::hypot(viewBox.width, viewBox.height) / 2);
    }
    return gradient;
}

ParseResult UseGradient(const GradientImpl& gradient, const RectF& viewBox, PaintImpl& paint)
{
    const auto& stops = gradient.parsedStops;
    // No stops means nothing to paint, and the paint is left untouched. One stop becomes a plain
    // colour, since the renderer wants at least two for a gradient.
    if (stops.empty())
        return ParseResult::kNone;
    paint = stops.size() == 1 ? ToPaint(stops.front().color) : WithDefaultGeometry(gradient, viewBox);
    return ParseResult::kSuccess;
}

} // namespace

ParseResult ParseColor(std::string_view text, ColorImpl& color, bool allowCurrentColor)
{
    TextReader reader(text);
    auto read = ReadColor(reader, allowCurrentColor);
    if (!read)
        return ParseResult::kInvalid;
    color = std::move(*read);
    return ParseResult::kSuccess;
}

ParseResult ParsePaint(std::string_view text, const GradientMap& gradients, const RectF& viewBox, PaintImpl& paint)
{
    TextReader reader(text);
    reader.SkipWhitespace();
    if (reader.Take("url(#")) {
        const std::string_view id = reader.TakeWhile([](char c) { return c != ')'; });
        if (!reader.Take(')'))
            return ParseResult::kInvalid;
        // The map's transparent comparison lets the string_view be looked up without building a
        // string.
        if (const auto gradient = gradients.find(id); gradient != gradients.end())
            return UseGradient(gradient->second, viewBox, paint);
        // An unknown id with nothing after it keeps the paint as it was and still counts as
        // success. With "url(#x) red" and no such gradient, the reader goes on to the colour.
        if (!reader.SkipWhitespace())
            return ParseResult::kSuccess;
    }

    const bool none = reader.Take("none");
    // For "none" the paint becomes transparent and the result is kNone, so the caller can tell it
    // from a colour that was given.
    const auto color = none ? ColorImpl(lumoui::scrivet::kTransparent) : ReadColor(reader, true);
    if (!color || reader.SkipWhitespace())
        return ParseResult::kInvalid;
    paint = ToPaint(*color);
    return none ? ParseResult::kNone : ParseResult::kSuccess;
}

} // namespace SVGTerse::SVGStringParser
