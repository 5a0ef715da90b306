/*
 * Reads numbers and lengths from the front of a text that the reader holds as a shrinking view.
 * ReadLength takes its number from ReadNumber and then looks behind it for a percent sign or a
 * unit. ReadNumber works on plain pointers and moves the view once, when it has succeeded.
 */
#include "libs/svgterse/strings/TextReader.h"

#include <algorithm>
#include <cmath>

namespace SVGTerse {

// Fails when less text is left than expected, and for an empty argument, because then nothing is
// passed. Only the reader's side is lowered, so a capital in the argument never matches.
bool TextReader::TakeIgnoringCase(std::string_view lowerCase)
{
    return std::ranges::equal(rest_.substr(0, lowerCase.size()), lowerCase, {}, ToLower)
           && !Advance(lowerCase.size()).empty();
}

namespace {

/// Reads a run of digits as the number grammar does, digit by digit in a float. Says whether there was one.
bool AccumulateDigits(const char*& at, const char* end, float& value)
{
    const char* const first = at;
    for (; at != end && IsDigit(*at); ++at)
        value = value * 10 + static_cast<float>(*at - '0');
    return at != first;
}

float ReadSign(const char*& at, const char* end)
{
    if (at == end || (*at != '-' && *at != '+'))
        return 1;
    return *at++ == '-' ? -1 : 1;
}

} // namespace

// One pass over the characters: path data is mostly numbers, and long paths should cost no more than their length.
std::optional<float> TextReader::ReadNumber()
{
    const char* at = rest_.data();
    const char* const end = at + rest_.size();

    const float sign = ReadSign(at, end);
    float value = 0;
    bool hasDigits = AccumulateDigits(at, end, value);
    if (at != end && *at == '.') {
        ++at;
        float divisor = 10;
        const char* const fraction = at;
        for (; at != end && IsDigit(*at); ++at, divisor *= 10)
            value += static_cast<float>(*at - '0') / divisor;
        // A point needs a digit after it: ".5" gives 0.5, but "5." fails.
        if (at == fraction)
            return std::nullopt;
        hasDigits = true;
    }
    if (!hasDigits)
        return std::nullopt;

    // An "e" commits to an exponent, so "2e" fails instead of giving 2.
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        const float exponentSign = ReadSign(at, end);
        float exponent = 0;
        if (!AccumulateDigits(at, end, exponent))
            return std::nullopt;
        if (exponent != 0)
            value *= std::pow(10.0f, exponentSign * exponent);
    }
    // "1e39" is too large for a float and fails here.
    if (!std::isfinite(value))
        return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(at - rest_.data()));
    return sign * value;
}

std::optional<float> TextReader::ReadLength(float reference, bool allowUnitless)
{
    static constexpr std::pair<std::string_view, float> kUnits[] = {
        {"px", 1}, {"in", 96}, {"cm", 37.795277f}, {"mm", 3.7795277f}, {"pt", 1.3333334f}, {"pc", 16},
    };

    const std::optional<float> number = ReadNumber();
    if (!number)
        return std::nullopt;
    if (Take('%'))
        return *number / 100 * reference;
    // Peek gives zero at the end, which is not in the set, so "5" counts as unitless. A letter
    // from the set must begin a known unit: "2in" gives 192 and "5mx" fails.
    if (std::string_view("cimp").find(Peek()) == std::string_view::npos)
        return allowUnitless ? number : std::nullopt;

    for (const auto& [unit, factor] : kUnits) {
        if (TakeIgnoringCase(unit))
            return *number * factor;
    }
    return std::nullopt;
}

} // namespace SVGTerse
