#include "libs/svgterse/strings/TextReader.h"

#include <algorithm>
#include <cmath>

namespace SVGTerse {

bool TextReader::TakeIgnoringCase(std::string_view lowerCase)
{
    return std::ranges::equal(rest_.substr(0, lowerCase.size()), lowerCase, {}, ToLower)
           && !Advance(lowerCase.size()).empty();
}

float TextReader::ReadSign()
{
    if (Take('-'))
        return -1;
    Take('+');
    return 1;
}

std::optional<float> TextReader::ReadDigits()
{
    const std::string_view digits = TakeWhile(IsDigit);
    float value = 0;
    for (const char digit : digits)
        value = value * 10 + static_cast<float>(digit - '0');
    return digits.empty() ? std::nullopt : std::optional(value);
}

std::optional<float> TextReader::ReadMantissa()
{
    const std::optional<float> whole = ReadDigits();
    if (!Take('.'))
        return whole;

    const std::string_view fraction = TakeWhile(IsDigit);
    float value = whole.value_or(0);
    float divisor = 10;
    for (const char digit : fraction) {
        value += static_cast<float>(digit - '0') / divisor;
        divisor *= 10;
    }
    return fraction.empty() ? std::nullopt : std::optional(value);
}

std::optional<float> TextReader::ReadNumber()
{
    TextReader number = *this;
    const float sign = number.ReadSign();
    std::optional<float> value = number.ReadMantissa();
    if (value && (number.Take('e') || number.Take('E'))) {
        const float exponentSign = number.ReadSign();
        const std::optional<float> exponent = number.ReadDigits();
        if (!exponent)
            return std::nullopt;
        *value *= std::pow(10.0f, exponentSign * *exponent);
    }
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    *this = number;
    return sign * *value;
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
    if (std::string_view("cimp").find(Peek()) == std::string_view::npos)
        return allowUnitless ? number : std::nullopt;

    for (const auto& [unit, factor] : kUnits) {
        if (TakeIgnoringCase(unit))
            return *number * factor;
    }
    return std::nullopt;
}

} // namespace SVGTerse
