/*
 * Turns a list such as "translate(10) scale(2)" into changes of one transform. ParseTransform goes
 * from item to item, ReadTransform cuts each into a keyword and its numbers, and Apply picks the
 * case that fits both and combines it with the transform at once.
 */
#include "libs/svgterse/strings/SVGStringParser.h"
#include "libs/svgterse/strings/TextReader.h"

#include <cmath>

namespace SVGTerse::SVGStringParser {
namespace {

/// Each item of a list acts on points before the items to its left, so all of them go through `Concat` or `Rotate`.
bool Apply(std::string_view keyword, const std::vector<float>& n, Transform& transform)
{
    const auto is = [&](std::string_view name, std::size_t count) { return keyword == name && n.size() == count; };
    const auto translate = [&](float x, float y) { transform.Concat(1, 0, 0, 1, x, y); };

    if (is("matrix", 6)) {
        transform.Concat(n[0], n[1], n[2], n[3], n[4], n[5]);
    } else if (is("translate", 1) || is("translate", 2)) {
        translate(n[0], n.size() == 2 ? n[1] : 0);
    } else if (is("scale", 1) || is("scale", 2)) {
        // With one number, front and back are the same element, so "scale(2)" scales both axes by
        // 2.
        transform.Concat(n.front(), 0, 0, n.back(), 0, 0);
    } else if (is("rotate", 1)) {
        transform.Rotate(n[0]);
    } else if (is("rotate", 3)) {
        // Points meet these steps from the last to the first: the centre goes to the origin, the
        // turn happens there, and the centre goes back. For "rotate(90 10 0)" the point (10, 0)
        // becomes (0, 0), stays there and returns to (10, 0).
        translate(n[1], n[2]);
        transform.Rotate(n[0]);
        translate(-n[1], -n[2]);
    } else if (is("skewX", 1)) {
        transform.Concat(1, 0, std::tan(n[0] * kRadiansPerDegree), 1, 0, 0);
    } else if (is("skewY", 1)) {
        transform.Concat(1, std::tan(n[0] * kRadiansPerDegree), 0, 1, 0, 0);
    } else {
        return false;
    }
    return true;
}

bool ReadTransform(TextReader& reader, Transform& transform)
{
    const std::string_view keyword = reader.TakeWhile(IsLetter);
    std::vector<float> arguments;
    // The numbers run to the bracket or to the end of the text. The last Take catches a missing
    // bracket before Apply can change the transform.
    return reader.TakeAfterWhitespace('(')
           && ParseListOfNumbers(reader.TakeWhile([](char c) { return c != ')'; }), arguments) && reader.Take(')')
           && Apply(keyword, arguments, transform);
}

} // namespace

bool ParseTransform(std::string_view text, Transform& transform)
{
    TextReader reader(text);
    reader.SkipWhitespace();
    while (ReadTransform(reader, transform)) {
        if (!reader.SkipWhitespace())
            return true;
        // A comma calls for another item: after "scale(2)," the next read finds no keyword and the
        // result is false, as it is for an empty text.
        reader.SkipSeparator();
    }
    return false;
}

} // namespace SVGTerse::SVGStringParser
