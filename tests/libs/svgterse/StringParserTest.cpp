/*
 * Runs the SVG string parsers and the CSS parser over tables of short inputs and compares the
 * results with expected values. Most tables pair a text with its result, so a new case is usually
 * one more row, and the text is printed when its row fails. Output variables start with a
 * recognisable value, which shows whether a failed parse left them alone. Path data is checked by
 * replaying it into a Path that writes text, so relative, smooth and arc commands can be compared
 * in their absolute form.
 */
#include "libs/svgterse/css/CSSParser.h"
#include "libs/svgterse/strings/SVGStringParser.h"
#include "tests/support/ExpectedAssertions.h"

#include <sstream>

namespace SVGTerse {
namespace {

using namespace SVGStringParser;
using testing::ElementsAre;

/// Writes what it is given as absolute path data, to two decimals.
class PathText final : public Path {
public:
    // Parsed path data is expected to arrive as moves, lines, full cubic curves and closes, so the
    // other shape calls fail the test.
    void Rect(float, float, float, float) override { FAIL(); }
    void RoundedRect(float, float, float, float, float, float) override { FAIL(); }
    void Ellipse(float, float, float, float) override { FAIL(); }
    void CurveToV(PointF, PointF) override { FAIL(); }
    void MoveTo(PointF point) override { Add('M', {point}); }
    void LineTo(PointF point) override { Add('L', {point}); }
    void CurveTo(PointF a, PointF b, PointF c) override { Add('C', {a, b, c}); }
    void ClosePath() override { Add('Z', {}); }

    static std::string Of(std::string_view data)
    {
        PathText path;
        ParsePathString(data, path);
        return path.text_.str();
    }

private:
    void Add(char command, std::initializer_list<PointF> points)
    {
        // Adding 0.0f turns a negative zero into a plain zero, which would otherwise print as "-0"
        // and break the comparison of texts.
        const auto rounded = [](float value) { return std::round(value * 100) / 100 + 0.0f; };
        text_ << command;
        // The address comparison finds the first point, which follows its command letter without a
        // space.
        for (const PointF& point : points)
            text_ << (&point == points.begin() ? "" : " ") << rounded(point.x) << ',' << rounded(point.y);
    }

    std::ostringstream text_;
};

TEST(SVGStrings, ReadLengthsInUserUnits)
{
    const std::pair<const char*, float> good[] = {
        {" 10 ", 10},   {"-.5", -0.5},  {"+1e3", 1000}, {"25E-1", 2.5}, {"10px", 10}, {"1in", 96},
        {"2.54cm", 96}, {"25.4mm", 96}, {"72pT", 96},   {"6pc", 96},    {"50%", 100},
    };
    for (const auto& [text, expected] : good) {
        float length = 0;
        // Percentages are taken of the second argument, so "50%" of 200 is 100. The absolute units
        // all describe one inch here, hence the repeated 96.
        EXPECT_TRUE(ParseLengthOrPercentage(text, 200, length)) << text;
        EXPECT_NEAR(length, expected, 1e-3) << text;
    }
    for (const char* text : {"", "+", "5.", "1e", "1e39", "1em", "10 px", "1Px", "1p", "1 2"}) {
        float length = 7;
        EXPECT_FALSE(ParseLengthOrPercentage(text, 200, length)) << text;
        // A rejected text must leave the caller's value as it was, even when it begins with a
        // valid number as "10 px" does.
        EXPECT_EQ(length, 7) << text;
    }
}

TEST(SVGStrings, KeepTheItemsOfAListUpToItsError)
{
    std::vector<float> list{9};
    EXPECT_TRUE(ParseListOfNumbers(" ", list));
    // A blank text succeeds without touching the list, so the old 9 survives; the next call
    // replaces it.
    EXPECT_THAT(list, ElementsAre(9));
    EXPECT_TRUE(ParseListOfNumbers("1,2 3-4.5.5 ", list));
    // A sign or a second decimal point starts a new number: "3-4.5.5" reads as 3, -4.5 and 0.5.
    EXPECT_THAT(list, ElementsAre(1, 2, 3, -4.5, 0.5));
    EXPECT_FALSE(ParseListOfNumbers("1,2,", list));
    // The trailing comma makes the call fail, but the two numbers read before it are kept.
    EXPECT_THAT(list, ElementsAre(1, 2));
    // With the last argument false, a sign no longer separates two numbers by itself.
    EXPECT_FALSE(ParseListOfNumbers("1-2", list, false));

    EXPECT_TRUE(ParseListOfLengthOrPercentage("5, 10%", 50, list));
    EXPECT_THAT(list, ElementsAre(5, 5));
    EXPECT_FALSE(ParseListOfLengthOrPercentage("5 10 ", 50, list));
}

TEST(SVGStrings, ReadColors)
{
    // Short hex digits are doubled, so F80 is FF8800, and a channel too large for its type ends at
    // 255. "Aquamarine" must not stop at its prefix "aqua", while "redx" still reads as red. A
    // fallback that is itself a variable is dropped and leaves just the outer name.
    const std::pair<const char*, ColorImpl> good[] = {
        {"#F80", Color::FromHex(0xFF8800)},
        {" #ff8801", Color::FromHex(0xFF8801)},
        {"RGB( 255 , 0,99999999999 )", Color::FromHex(0xFF00FF)},
        {"aqua", Color::FromHex(0x00FFFF)},
        {"Aquamarine", Color::FromHex(0x7FFFD4)},
        {"redx", Color::FromHex(0xFF0000)},
        {"currentColor", CurrentColor()},
        {"var(--accent)", VariableColor{"accent"}},
        {"var( --a_1 , #00f )", VariableColor{"a_1", Color::FromHex(0x0000FF)}},
        {"var(--a, var(--b, red))", VariableColor{"a"}},
    };
    for (const auto& [text, expected] : good) {
        ColorImpl color = Color::FromHex(0x123456);
        // The last argument admits currentColor; the same word is invalid in the table below,
        // where it is false.
        EXPECT_EQ(ParseColor(text, color, true), ParseResult::kSuccess) << text;
        EXPECT_TRUE(color == expected) << text;
    }

    const ExpectedAssertions outOfRange{"out of range"};
    for (const char* text :
         {"", "#", "#ff88", "#123456789", "rgb(50%,0,0)", "rgb(1 2 3)", "var(--)", "var(a)", "currentColor"}) {
        ColorImpl color;
        EXPECT_EQ(ParseColor(text, color, false), ParseResult::kInvalid) << text;
    }
}

TEST(SVGStrings, ReadPaints)
{
    const Color red = Color::FromHex(0xFF0000);
    const Color blue = Color::FromHex(0x0000FF);
    const Color before = Color::FromHex(0x123456);
    GradientMap gradients;
    // Indexing creates the entry without stops. That differs from a missing one: "empty" gives
    // kNone, while "missing" succeeds and takes the fallback color if there is one.
    gradients["empty"];
    gradients["one"].parsedStops = {{.color = red}};

    const std::tuple<const char*, ParseResult, Color> cases[] = {
        {"none", ParseResult::kNone, {0, 0, 0, 0}},       {"None", ParseResult::kInvalid, before},
        {"red x", ParseResult::kInvalid, before},         {"url(#empty)", ParseResult::kNone, before},
        {"url(#one) blue", ParseResult::kSuccess, red},   {"url(#one) none", ParseResult::kSuccess, red},
        {"url(#missing)", ParseResult::kSuccess, before}, {"url(#missing) blue", ParseResult::kSuccess, blue},
        {"url(#one", ParseResult::kInvalid, before},
    };
    for (const auto& [text, result, color] : cases) {
        PaintImpl paint = before;
        EXPECT_EQ(ParsePaint(text, gradients, {}, paint), result) << text;
        // A gradient with a single stop comes back as that stop's plain color. std::get would
        // throw if the paint held anything else.
        EXPECT_TRUE(std::get<Color>(paint) == color) << text;
    }
}

TEST(SVGStrings, ReplayPathData)
{
    // Quadratic curves are raised to cubic ones: from (0,0) by (3,3) to (6,0), the controls lie
    // two thirds of the way to (3,3), at (2,2) and (4,2). T mirrors that control about (6,0) to
    // (9,-3), giving (8,-2) and (10,-2). S mirrors the last control only after a cubic curve;
    // after Q or Z it starts from the current point. An arc whose radii are too small has them
    // enlarged, so radius 1 across a distance of 20 becomes 10. Arc flags may run into the next
    // number, as in "0110".
    const std::pair<const char*, const char*> cases[] = {
        {"L10 10", ""},
        {"m10 10 20 20+1+1", "M10,10L30,30L31,31"},
        {"M1 2H5V6h1v1", "M1,2L5,2L5,6L6,6L6,7"},
        {"M1 1L9 9Z z l1 0", "M1,1L9,9ZM1,1L2,1"},
        {"M0 0Z 5 5L1 1", "M0,0Z"},
        {"M0 0L1 1 x 5 5 L2 2L3", "M0,0L1,1L2,2"},
        {"M1 1c1 0 2 1 2 2s1 2 2 2", "M1,1C2,1 3,2 3,3C3,4 4,5 5,5"},
        {"M0 0Q3 3 6 0T12 0", "M0,0C2,2 4,2 6,0C8,-2 10,-2 12,0"},
        {"M0 0T3 0", "M0,0C0,0 1,0 3,0"},
        {"M0 0Q3 3 6 0S7 1 8 0", "M0,0C2,2 4,2 6,0C6,0 7,1 8,0"},
        {"M1 1C2 2 3 3 4 4ZS7 1 8 0", "M1,1C2,2 3,3 4,4ZM1,1C1,1 7,1 8,0"},
        {"M0 0A10 10 0 0110 10", "M0,0C5.52,0 10,4.48 10,10"},
        {"M0 0a1 1 0 0 0 20 0", "M0,0C0,7.7 8.33,12.51 15,8.66C18.09,6.87 20,3.57 20,0"},
        {"M0 0A0 5 0 0 0 20 0", "M0,0L20,0"},
        {"M1 1A5 5 0 1 1 1 1L2 2", "M1,1L2,2"},
        {"M0 0A5 5 0 2 1 9 9", "M0,0"},
    };
    for (const auto& [data, expected] : cases)
        EXPECT_EQ(PathText::Of(data), expected) << data;
}

TEST(SVGStrings, ReportTurnedAndEllipticalArcsAndDrawThemUpright)
{
    const ExpectedAssertions reported{"angle == 0", "radiusX == radiusY"};
    // The turn of 30 degrees is left out of the drawing: the result is the upright quarter
    // ellipse, with controls at about 0.5523 of each radius, so 20 gives 11.05.
    EXPECT_EQ(PathText::Of("M0 0A20 10 30 0 1 20 10"), "M0,0C11.05,0 20,4.48 20,10");
}

TEST(CSS, ALaterLineReplacesOrJoinsAnEarlierOne)
{
    // The first rule also holds a repeated property, an empty value and a last entry without a
    // semicolon; neither of the latter two reaches a result. The empty rule for p yields nothing.
    const std::string text =
        ".a { fill: red; font: a:b; fill: blue; stroke: ; last: x }\r\n\r\n \n#b {x: 1;}\n.a {fill: tan; y: 2;}\np {}";
    const CSSRule id{{CSSSelectorKind::kId, "b"}, {{"x", "1"}}};
    const CSSSelector a{CSSSelectorKind::kClass, "a"};
    EXPECT_THAT(ParseCSSRules(text), ElementsAre(id, CSSRule{a, {{"fill", "tan"}, {"y", "2"}}}));
    // When merging, the first value of a property wins, so red outlasts both blue and tan, and
    // only the new property y is added.
    EXPECT_THAT(ParseAndMergeCSSRules(text),
                ElementsAre(id, CSSRule{a, {{"fill", "red"}, {"font", "a:b"}, {"y", "2"}}}));
}

TEST(CSS, RefusesARuleWithoutAValueOrASelector)
{
    // The second case lacks a selector as well as a value, and it is the value that gets reported.
    const std::pair<const char*, const char*> cases[] = {{"x { fill; }", "value not found"},
                                                         {"{ fill:; }", "value not found"},
                                                         {"{ fill: red; }", "empty CSS selector"}};
    for (const auto& entry : cases)
        EXPECT_THAT([&] { (void)ParseCSSRules(entry.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(entry.second)));
}

} // namespace
} // namespace SVGTerse
