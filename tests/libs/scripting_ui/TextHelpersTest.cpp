#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UnitScaling.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveObject.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using JqCore::String;

/// Every character is 10 wide and 12 high, but a dot is 3 wide and the ellipsis as wide as told.
class FixedMeasurer : public Velt::TextMeasurer {
public:
    explicit FixedMeasurer(double ellipsisWidth = 10)
        : ellipsisWidth_(ellipsisWidth)
    {
    }
    Velt::TextExtent measure(const String& text) const override
    {
        double width = 0;
        for (const char16_t c : text.text())
            width += c == 0x2026 ? ellipsisWidth_ : (c == u'.' ? 3 : 10);
        return {width, 12};
    }

private:
    double ellipsisWidth_;
};

TEST(TextHelpersTest, HandlesMnemonicsAndSplits)
{
    EXPECT_EQ(Velt::getMnemonicChar(u"Save &As"), String(u"A"));
    EXPECT_EQ(Velt::getMnemonicChar(u"Fish && Chips"), String());
    // The index is that of the character after the marker, not of the ampersand. In "&&a&b" the
    // pair at 0 and 1 is a literal ampersand, the marker is at 3 and the answer is 4.
    EXPECT_EQ(Velt::findMnemonicIndex(u"&&a&b"), 4);
    EXPECT_EQ(Velt::findMnemonicIndex(u"trailing&"), -1);
    EXPECT_EQ(Velt::stripMnemonic(u"File(&F)"), String(u"File(F)"));
    EXPECT_EQ(Velt::stripMnemonic(u"&&Save"), String(u"&Save"));
    EXPECT_EQ(Velt::stripMnemonic(u"E&xit&"), String(u"Exit"));
    EXPECT_EQ(Velt::formatHex4(10), String(u"000A"));
    // Four is the least number of digits, not a limit: 74565 needs five and keeps them.
    EXPECT_EQ(Velt::formatHex4(74565), String(u"12345"));
    EXPECT_TRUE(Velt::listContains(u"a,bb,c", u"bb"));
    EXPECT_FALSE(Velt::listContains(u"a,bb,c", u"b"));

    String rest(u"group:key=value");
    // The cut falls at whichever separator comes first in the text, whatever their order in the
    // second argument. The separator stays at the front of the rest. Without a separator the whole
    // text is returned and the argument is left as it was.
    EXPECT_EQ(Velt::splitAtAny(rest, u"=:"), String(u"group"));
    EXPECT_EQ(rest, String(u":key=value"));
    String none(u"plain");
    EXPECT_EQ(Velt::splitAtAny(none, u"="), String(u"plain"));
    EXPECT_EQ(none, String(u"plain"));

    struct Row {
        const char16_t* text;
        bool split;
        const char16_t* head;
        const char16_t* body;
    };
    // The cut falls at the first space or opening brace after position 0. So " dialog {}" keeps
    // its leading space, and "{a b}" is cut at the space rather than at its brace. Spaces at the
    // cut are dropped, but a brace stays with the body. "button   " counts as split although its
    // body is empty.
    const Row rows[] = {
        {u"dialog { text: 'x' }", true, u"dialog", u"{ text: 'x' }"},
        {u"panel{a: 1}", true, u"panel", u"{a: 1}"},
        {u"button   ", true, u"button", u""},
        {u" dialog {}", true, u" dialog", u"{}"},
        {u"{a b}", true, u"{a", u"b}"},
        {u"{}", false, u"{}", u""},
        {u"palette", false, u"palette", u""},
    };
    for (const auto& row : rows) {
        String head;
        String body;
        EXPECT_EQ(Velt::splitTypeAndBody(String(row.text), head, body), row.split) << String(row.text).encode();
        EXPECT_EQ(head, String(row.head));
        EXPECT_EQ(body, String(row.body));
    }
}

TEST(TextHelpersTest, FitsTextWithAnEllipsis)
{
    const FixedMeasurer measurer;
    struct Row {
        const char16_t* text;
        double maxWidth;
        int mode;
        const char16_t* result;
        int answer;
    };
    // A width of 0, mode 0 or an empty text gives the text back with answer 0. Otherwise the
    // answer is 1, even when nothing had to be cut. At width 50, mode 1 keeps five characters,
    // mode 2 keeps four and the ellipsis, and mode 3 keeps two on either side of it. The last row
    // returns the ellipsis alone, although its width of 10 exceeds the 5 allowed.
    const Row rows[] = {
        {u"abcdefgh", 0, 3, u"abcdefgh", 0},
        {u"abcdefgh", 50, 0, u"abcdefgh", 0},
        {u"", 50, 3, u"", 0},
        {u"abc", 50, 3, u"abc", 1},
        {u"abcdefgh", 50, 1, u"abcde", 1},
        {u"abcdefgh", 50, 2, u"abcd…", 1},
        {u"abcdefghij", 50, 3, u"ab…ij", 1},
        {u"abcd", 5, 3, u"…", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(String(row.text).encode() + " mode " + std::to_string(row.mode));
        String result;
        EXPECT_EQ(Velt::fitTextWithEllipsis(String(row.text), row.maxWidth, measurer, row.mode, result), row.answer);
        EXPECT_EQ(result, String(row.result));
    }
    // With a three-dot ellipsis, texts of 4 and 5 characters keep nothing on either side rather than a negative
    // number of characters.
    const FixedMeasurer dots(6);
    for (const char16_t* text : {u"abcd", u"abcde"}) {
        String result;
        EXPECT_EQ(Velt::fitTextWithEllipsis(String(text), 5, dots, 3, result), 1);
        EXPECT_EQ(result, String(u"..."));
    }
    String result;
    // The three dots are 9 wide, which leaves 51 for both sides. Two characters on each side make
    // 49 in total, while three would make 69.
    Velt::fitTextWithEllipsis(u"abcdefghijkl", 60, dots, 3, result);
    EXPECT_EQ(result, String(u"ab...kl"));
    EXPECT_EQ(Velt::ellipsisText(measurer), String(u"…"));
    EXPECT_EQ(Velt::ellipsisText(FixedMeasurer(0.5)), String(u"..."));
    EXPECT_EQ(Velt::ellipsisText(FixedMeasurer(6)), String(u"..."));
}

/// A graphics object whose measureString answers 7 per character and 10 per line, and records its arguments.
class Graphics : public JqCore::LiveObject {
public:
    // Overriding one form of call hides the base's other forms of that name, hence the using
    // declaration below.
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result, JqCore::Error* error) override
    {
        if (id != JqCore::LiveObject::dynamicIDForName(u"measureString"))
            return LiveObject::call(id, args, result, error);
        calls.push_back(args);
        const String text = args[0].getString();
        int lines = 1;
        // Just "\n" adds a line here, so a carriage return that reached this object unchanged
        // would show up as a wrong height.
        for (const char16_t c : text.text())
            lines += c == u'\n';
        result = JqCore::Variant(JqCore::RefPtr<Velt::Dimension>::make(int(text.length()) * 7, lines * 10).get());
        return 0;
    }
    using LiveObject::call;
    std::vector<JqCore::Array> calls;
};

TEST(TextHelpersTest, MeasuresTextThroughTheElementsGraphics)
{
    auto graphics = JqCore::RefPtr<Graphics>::make();
    std::uint32_t id = 0;
    graphics->createIDForName(u"measureString", id);
    auto element = JqCore::RefPtr<JqCore::LiveObject>::make();
    element->put(String(u"graphics"), JqCore::Variant(graphics.get()));
    // The element answers its graphics under the library's id.
    struct GraphicsElement : JqCore::LiveObject {
        JqCore::Variant graphics;
        int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override
        {
            if (id != Velt::kVeProperty_Graphics)
                return LiveObject::get(id, out, error);
            out = graphics;
            return 0;
        }
    } text;
    text.graphics = JqCore::Variant(graphics.get());

    double width = -1;
    double height = -1;
    // Without the multiline flag the text is measured up to its first line end: "first" gives 5 *
    // 7 = 35 and one line.
    Velt::measureTextSize(text, 0, u"first\r\nsecond", false, width, height);
    EXPECT_EQ(width, 35);
    EXPECT_EQ(height, 10);
    // A character count above 0 takes the place of the text, so the width is 4 * 7 = 28.
    Velt::measureTextSize(text, 4, u"ignored", false, width, height);
    EXPECT_EQ(width, 28);
    Velt::measureTextSize(text, 0, u"a\rb", true, width, height);
    EXPECT_EQ(height, 20);
    ASSERT_EQ(graphics->calls.back().getLength(), 3u);
    EXPECT_EQ(graphics->calls.back()[2], JqCore::Variant(200));
    EXPECT_EQ(graphics->calls.back()[0], JqCore::Variant(u"a\nb"));

    JqCore::LiveObject bare;
    // An element without graphics sets both sizes to 0, even with a character count, and does not
    // leave the old values standing.
    Velt::measureTextSize(bare, 3, u"x", false, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(TextHelpersTest, NamesPropertyIdsAndScalesUnits)
{
    EXPECT_EQ(Velt::kVeProperty_Location, 0x6C6F636Eu);
    EXPECT_EQ(Velt::propertyIdName(Velt::kVeProperty_Location), String(u"kVeProperty_Location"));
    EXPECT_EQ(Velt::propertyIdName(JqCore::FourCC("zzzz")), String());

    auto& record = Velt::getUnitScaleRecord();
    EXPECT_EQ(*record.zeroWord, 0);
    EXPECT_EQ(Velt::toDeviceUnits(Velt::IntRect{1, 2, 3, 4}).right, 3);
    record.horizontal = 2;
    record.vertical = 4;
    // Whole numbers are cut towards zero: -3 / 2 gives -1, 9 / 4 gives 2 and 5 / 2 gives 2.
    const auto logical = Velt::toLogicalUnits(Velt::IntRect{-3, 9, 5, 10});
    EXPECT_EQ(logical.left, -1);
    EXPECT_EQ(logical.top, 2);
    EXPECT_EQ(logical.right, 2);
    EXPECT_EQ(Velt::toDeviceUnits(Velt::UIntPoint{3, 1}).y, 4u);
    // A single number is divided by the vertical scale and keeps its fraction: 10 / 4 is 2.5,
    // where the horizontal scale would give 5.
    EXPECT_EQ(Velt::toLogicalUnits(10.0), 2.5);
    // The record outlives this test, so the scale goes back to 1 for whatever runs later. The
    // checks above use EXPECT, which does not leave the test early and skip these lines.
    record.horizontal = 1;
    record.vertical = 1;
}

} // namespace
