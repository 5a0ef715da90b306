#include "hostlib/document/TextStyle.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

/// The first family of a list, without its quotes.
std::string FamilyOf(std::string_view value)
{
    value = Trimmed(value.substr(0, value.find(',')));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = Trimmed(value.substr(1, value.size() - 2));
    // A family name is printable text; anything else is not one.
    const bool printable = std::ranges::all_of(value, [](unsigned char c) { return c >= 0x20 && c != 0x7f; });
    return printable && value.size() <= 128 ? std::string(value) : std::string();
}

/// Points, from "18pt", "24px" (at 96 pixels an inch) or a bare number of points.
ZqReal SizeOf(std::string_view value)
{
    constexpr ZqReal kSmallest = 1, kLargest = 1296;
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc())
        return 0;
    const std::string unit = Lowered(Trimmed(std::string_view(end, value.data() + value.size() - end)));
    if (unit == "px")
        number *= 0.75;
    else if (!unit.empty() && unit != "pt")
        return 0;
    return std::isfinite(number) && number >= kSmallest && number <= kLargest ? number : 0;
}

std::optional<std::uint32_t> ColorOf(std::string_view value)
{
    if (value.size() != 7 || value.front() != '#')
        return std::nullopt;
    std::uint32_t color = 0;
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), color, 16);
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return color;
}

} // namespace

TextStyle ParseTextStyle(std::string_view declarations)
{
    TextStyle style;
    while (!declarations.empty()) {
        const size_t end = std::min(declarations.find(';'), declarations.size());
        const std::string_view declaration = declarations.substr(0, end);
        declarations.remove_prefix(std::min(end + 1, declarations.size()));
        const size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string property = Lowered(Trimmed(declaration.substr(0, colon)));
        const std::string_view value = Trimmed(declaration.substr(colon + 1));
        if (property == "font-family")
            style.family = FamilyOf(value);
        else if (property == "font-size")
            style.size = SizeOf(value);
        else if (property == "color")
            style.color = ColorOf(value);
    }
    return style;
}

std::string FormatTextStyle(const TextStyle& style)
{
    std::string text;
    const auto add = [&text](const std::string& declaration) {
        if (!text.empty())
            text += "; ";
        text += declaration;
    };
    if (!style.family.empty())
        add("font-family: " + style.family);
    if (style.size > 0) {
        char size[32];
        std::snprintf(size, sizeof size, "%gpt", style.size);
        add(std::string("font-size: ") + size);
    }
    if (style.color) {
        char color[16];
        std::snprintf(color, sizeof color, "#%06x", *style.color & 0xffffffu);
        add(std::string("color: ") + color);
    }
    return text;
}
