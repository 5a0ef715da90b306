/*
 * Looks up attributes by name and reads them as numbers, where a missing one and a malformed one
 * both give nullopt.
 */
#include "hostlib/xml/SAXContentHandler.h"

#include <charconv>

// The whole trimmed text must be the number: " +1.5 " gives 1.5, while "1.5pt" and an empty text
// give nullopt.
std::optional<double> ParseFileNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.remove_suffix(1);
    // std::from_chars takes a minus but no leading plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> SAXAttributes::Get(std::string_view name) const
{
    for (const auto& [key, value] : attributes_)
        if (key == name)
            return value;
    return std::nullopt;
}

std::optional<double> SAXAttributes::GetNumber(std::string_view name) const
{
    const auto value = Get(name);
    return value ? ParseFileNumber(*value) : std::nullopt;
}
