/*
 * Checks how newFont turns a specification string, separate arguments or an object into a UIFont,
 * and what scripts can read from the result. The tests go through DrawingWorld, which supplies the
 * global object, and unwrap the returned Variant with FontOf. Sizes missing from a specification
 * become 10, and refused input is recognised by its code. Registered application fonts,
 * substitutes, style constants and equality build on the same calls.
 */
#include "libs/scripting_ui/UIFont.h"

#include "DrawingFixture.h"

#include <gtest/gtest.h>

namespace {

using fixture::DrawingWorld;
using JqCore::Array;
using JqCore::String;
using JqCore::Variant;

// Gives null when the value holds no live object. The pointer is borrowed, so it is good as long
// as the Variant keeps that font.
Velt::UIFont* FontOf(const Variant& value)
{
    return value.getLiveObject() ? static_cast<Velt::UIFont*>(value.getLiveObject()->getAs(Velt::UIFont::kTag))
                                 : nullptr;
}

struct FontCase {
    const char* name;
    Array args;
    // 0 for success. For any other code the fields below are placeholders and are not compared.
    int code;
    const char16_t* family;
    const char16_t* substitute;
    std::uint32_t style;
    double size;
};

class UIFontTest : public ::testing::Test {
protected:
    DrawingWorld world;
};

TEST_F(UIFontTest, NewFontReadsSpecificationsAndSeparateArguments)
{
    // In "Arial||Helvetica-Bold:12" the substitute follows the bars, the style the hyphen and the
    // size the colon. A style passed apart turns off the hyphen reading, so "Noto-Sans" stays a
    // family, whereas a lone size of 7 just replaces the 12 of "Arial-Bold:12". Size 0 is refused
    // inside a string but accepted as its own argument.
    const FontCase cases[] = {
        {"spec with substitute", Array{Variant(u"Arial||Helvetica-Bold:12")}, 0, u"Arial", u"Helvetica", 1, 12},
        {"family alone", Array{Variant(u"  Times New Roman ")}, 0, u"Times New Roman", u"", 0, 10},
        {"style without size", Array{Variant(u"Courier-italic")}, 0, u"Courier", u"", 2, 10},
        {"size 0 in a spec", Array{Variant(u"Arial:0")}, 19, nullptr, nullptr, 0, 0},
        {"size that is no number", Array{Variant(u"Arial:big")}, 19, nullptr, nullptr, 0, 0},
        {"unknown style name", Array{Variant(u"Arial-Heavy:9")}, 511, nullptr, nullptr, 0, 0},
        {"style and size apart", Array{Variant(u"Times"), Variant(u"italic"), Variant(9)}, 0, u"Times", u"", 2, 9},
        {"explicit keeps hyphens", Array{Variant(u"Noto-Sans||Arial"), Variant(3), Variant(8)}, 0, u"Noto-Sans",
         u"Arial", 3, 8},
        {"size 0 apart", Array{Variant(u"Times"), Variant(u""), Variant(0)}, 0, u"Times", u"", 0, 0},
        {"style 4", Array{Variant(u"Times"), Variant(4), Variant(9)}, 511, nullptr, nullptr, 0, 0},
        {"negative size", Array{Variant(u"Times"), Variant(-1)}, 19, nullptr, nullptr, 0, 0},
        {"size after a spec", Array{Variant(u"Arial-Bold:12"), Variant(7)}, 0, u"Arial", u"", 1, 7},
        {"no first argument", Array{Variant()}, 20, nullptr, nullptr, 0, 0},
        {"a boolean", Array{Variant(true)}, 19, nullptr, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        // Names the case in each failure message below, since the loop shares the same lines.
        SCOPED_TRACE(c.name);
        Variant result;
        ASSERT_EQ(world.call(u"newFont", c.args, result), c.code);
        // Refused cases carry null names, which must not reach the String constructions below.
        if (c.code)
            continue;
        const Velt::UIFont* font = FontOf(result);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->getFamily(), String(c.family));
        EXPECT_EQ(font->getSubstitute(), String(c.substitute));
        EXPECT_EQ(font->getStyle(), c.style);
        EXPECT_EQ(font->getSize(), c.size);
    }
}

TEST_F(UIFontTest, ApplicationFontNamesStandForTheirFont)
{
    // Registered in lower case and asked for as "Dialog", so the lookup has to ignore case.
    ASSERT_EQ(world.global->addApplicationFont(String(u"dialog"), String(u"Inter-Bold:11"), nullptr), 0);
    Variant result;
    ASSERT_EQ(world.call(u"newFont", Array{Variant(u"Dialog")}, result), 0);
    EXPECT_EQ(FontOf(result)->getFamily(), String(u"Inter"));
    EXPECT_EQ(FontOf(result)->getStyle(), 1u);
    EXPECT_EQ(FontOf(result)->getSize(), 11);

    // A size given apart still wins; "palette" is the dialog font while no font of its own is registered.
    ASSERT_EQ(world.call(u"newFont", Array{Variant(u"dialog"), Variant(14)}, result), 0);
    EXPECT_EQ(FontOf(result)->getSize(), 14);
    ASSERT_EQ(world.call(u"newFont", Array{Variant(u"palette")}, result), 0);
    EXPECT_EQ(FontOf(result)->getFamily(), String(u"Inter"));
}

TEST_F(UIFontTest, ScriptsReadTheNamesOfAStyledFont)
{
    Variant result;
    ASSERT_EQ(world.call(u"newFont", Array{Variant(u"arial"), Variant(3), Variant(12)}, result), 0);
    // Refers into result, which is not assigned again while font is in use.
    Velt::UIFont& font = *FontOf(result);
    EXPECT_EQ(font.getFullName(), String(u"Arial-BoldItalic"));
    // The size is printed with one decimal, so 12 becomes "12.0".
    EXPECT_EQ(font.toString(), String(u"Arial-BoldItalic:12.0"));
    Variant value;
    EXPECT_EQ(font.get(String(u"style"), value), 0);
    // Scripts get the style as a name, although it was passed as the number 3.
    EXPECT_EQ(value.getString(), String(u"BoldItalic"));
    EXPECT_EQ(font.get(String(u"name"), value), 0);
    // The name property keeps the spelling that was passed in, while the full name above has the
    // capital letter.
    EXPECT_EQ(value.getString(), String(u"arial"));
    EXPECT_EQ(font.get(String(u"size"), value), 0);
    EXPECT_EQ(value.getNumber(), 12);
}

TEST_F(UIFontTest, TheObjectFormNeedsAFamily)
{
    auto spec = JqCore::RefPtr<JqCore::LiveObject>::make();
    spec->put(String(u"family"), Variant(u"Arial"));
    spec->put(String(u"style"), Variant(u"bold"));
    spec->put(String(u"substitute"), Variant(u"Helvetica"));
    Variant result;
    ASSERT_EQ(world.call(u"newFont", Array{Variant(spec)}, result), 0);
    EXPECT_EQ(FontOf(result)->getStyle(), 1u);
    // The object gives no size, so the same default applies as for a string without one.
    EXPECT_EQ(FontOf(result)->getSize(), 10);

    // The substitute takes the family's place, with the style and size kept.
    Velt::UIFont& font = *FontOf(result);
    EXPECT_TRUE(font.useSubstitute());
    EXPECT_EQ(font.getFamily(), String(u"Helvetica"));
    EXPECT_EQ(font.getStyle(), 1u);
    // The substitute was used up by the first call, so a second one has nothing to switch to and
    // reports false.
    EXPECT_FALSE(font.useSubstitute());

    auto nameless = JqCore::RefPtr<JqCore::LiveObject>::make();
    nameless->put(String(u"size"), Variant(8));
    // A size alone does not make a font; the code is the same as for a malformed specification.
    EXPECT_EQ(world.call(u"newFont", Array{Variant(nameless)}, result), 19);
}

TEST_F(UIFontTest, FontStyleConstants)
{
    Variant styles;
    ASSERT_EQ(world.global->get(String(u"FontStyle"), styles), 0);
    Variant value;
    EXPECT_EQ(styles.getLiveObject()->get(String(u"BOLDITALIC"), value), 0);
    // Bold is 1 and italic is 2, so both together make 3.
    EXPECT_EQ(value.getNumber(), 3);
    // The cast selects the lookup by id instead of by name. No constant has the id 4, and the get
    // answers with code 2.
    EXPECT_EQ(styles.getLiveObject()->get(std::uint32_t(4), value), 2);
}

TEST_F(UIFontTest, FontsEqualByFamilyStyleAndSize)
{
    Variant a;
    Variant b;
    Variant c;
    world.call(u"newFont", Array{Variant(u"Arial-Bold:12")}, a);
    world.call(u"newFont", Array{Variant(u"Arial||Helvetica"), Variant(u"bold"), Variant(12)}, b);
    world.call(u"newFont", Array{Variant(u"Arial-Bold:13")}, c);
    // Two separate objects, one made from a string and one from arguments, and just b has a
    // substitute; equality ignores both differences. For c the size of 13 against 12 is enough to
    // differ.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
}

} // namespace
