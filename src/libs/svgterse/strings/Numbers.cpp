/*
 * Parses attribute values that are one number, one length or a list, each by running a TextReader
 * over the text. The single-value functions share ParseWhole, which wants the whole text used up.
 * The list functions fill the caller's vector as they go, so after a failure it can hold the items
 * read so far.
 */
#include "libs/svgterse/strings/SVGStringParser.h"
#include "libs/svgterse/strings/TextReader.h"

namespace SVGTerse::SVGStringParser {
namespace {

// Nothing but whitespace may surround the value, and the result is written on success alone, so a
// caller can put a default there first.
bool ParseWhole(std::string_view text, float& result, auto read)
{
    TextReader reader(text);
    reader.SkipWhitespace();
    const std::optional<float> value = read(reader);
    if (!value || reader.SkipWhitespace())
        return false;
    result = *value;
    return true;
}

/// Says whether the next item of a list may begin here.
bool SkipListSeparator(TextReader& reader, bool optional)
{
    // Must be found out before SkipSeparator moves the reader past the evidence.
    const bool present = IsWhitespace(reader.Peek()) || reader.Peek() == ',';
    reader.SkipSeparator();
    return present || optional;
}

} // namespace

bool ParseNumber(std::string_view text, float& number)
{
    return ParseWhole(text, number, [](TextReader& reader) { return reader.ReadNumber(); });
}

bool ParseLengthOrPercentage(std::string_view text, float reference, float& length, bool allowUnitless)
{
    return ParseWhole(text, length, [=](TextReader& reader) { return reader.ReadLength(reference, allowUnitless); });
}

bool ParseListOfNumbers(std::string_view text, std::vector<float>& numbers, bool separatorOptional)
{
    TextReader reader(text);
    // Blank text counts as success and leaves the vector as it was; the clearing comes after this
    // test.
    if (!reader.SkipWhitespace())
        return true;

    numbers.clear();
    while (const auto number = reader.ReadNumber()) {
        numbers.push_back(*number);
        // Looks ahead on a copy, so that whitespace after the number is still there for
        // SkipListSeparator to see.
        if (!TextReader(reader).SkipWhitespace())
            return true;
        if (!SkipListSeparator(reader, separatorOptional))
            break;
    }
    return false;
}

bool ParseListOfLengthOrPercentage(std::string_view text, float reference, std::vector<float>& lengths, bool lenient)
{
    lengths.clear();
    TextReader reader(text);
    reader.SkipWhitespace();
    while (const auto length = reader.ReadLength(reference, lenient)) {
        lengths.push_back(*length);
        if (reader.AtEnd())
            return true;
        if (!SkipListSeparator(reader, lenient))
            break;
    }
    return false;
}

bool ParseListOfStrings(std::string_view text, std::vector<std::string>& words)
{
    // Words are appended to what the vector already holds, so success is judged by growth and not
    // by the vector being non-empty.
    const std::size_t countBefore = words.size();
    for (TextReader reader(text); reader.SkipWhitespace();)
        words.emplace_back(reader.TakeWhile([](char c) { return !IsWhitespace(c); }));
    return words.size() > countBefore;
}

} // namespace SVGTerse::SVGStringParser
