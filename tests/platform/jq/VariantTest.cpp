/*
 * Pins down how a Variant converts, prints, reads, validates and compares, mostly through tables
 * of a value and its expected results. Conversions follow the rules of scripts, so undefined
 * becomes NaN as a number and null becomes 0. The remaining tests check that a Variant shares
 * ownership of a live object and can list its dynamic properties. NaN is unequal to itself, so the
 * loops over tables ask isnan before they compare.
 */
#include "platform/jq/Variant.h"
#include "platform/jq/Array.h"
#include "platform/jq/HashTable.h"
#include "platform/jq/LiveObject.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using JqCore::Array;
using JqCore::String;
using JqCore::Variant;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One value with the result of its four conversions. NaN in asNumber means that the conversion
// must give NaN.
struct ConversionRow {
    const char* what;
    Variant value;
    bool asBool;
    double asNumber;
    int asInteger;
    const char* asString;
};

TEST(VariantTest, ConvertsEveryKindAsScriptsDo)
{
    auto object = JqCore::RefPtr<JqCore::LiveObject>::make(u"Thing");
    // Integers are cut toward zero, so -2.75 gives -2. What does not fit goes to the nearest
    // limit: infinity gives 2147483647 and -1e12 the lowest int. NaN gives 0. Text must be a
    // number as a whole, so "12px" is NaN. Null inside an array prints as nothing, hence "1,b,",
    // and an array of one element converts like that element.
    const ConversionRow rows[] = {
        {"undefined", Variant(), false, kNaN, 0, "undefined"},
        {"null", Variant::null(), false, 0, 0, "null"},
        {"true", Variant(true), true, 1, 1, "true"},
        {"false", Variant(false), false, 0, 0, "false"},
        {"zero", Variant(0.0), false, 0, 0, "0"},
        {"negative fraction", Variant(-2.75), true, -2.75, -2, "-2.75"},
        {"NaN", Variant(kNaN), false, kNaN, 0, "NaN"},
        {"infinity", Variant(kInf), true, kInf, 2147483647, "Infinity"},
        {"huge negative", Variant(-1e12), true, -1e12, -2147483647 - 1, "-1000000000000"},
        {"empty text", Variant(u""), false, 0, 0, ""},
        {"numeric text", Variant(u" 12.5 "), true, 12.5, 12, " 12.5 "},
        {"hex text", Variant(u"0x1F"), true, 31, 31, "0x1F"},
        {"word", Variant(u"abc"), true, kNaN, 0, "abc"},
        {"number and word", Variant(u"12px"), true, kNaN, 0, "12px"},
        {"live object", Variant(object.get()), true, kNaN, 0, "[object Thing]"},
        {"point", Variant(JqCore::Point{1.5, 2}), true, kNaN, 0, "1.5,2"},
        {"rect", Variant(JqCore::Rect{1, 2, 3, 4}), true, kNaN, 0, "1,2,3,4"},
        {"array", Variant(Array{Variant(1), Variant(u"b"), Variant::null()}), true, kNaN, 0, "1,b,"},
        {"one-element array", Variant(Array{Variant(7)}), true, 7, 7, "7"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.value.getBool(), row.asBool);
        // EXPECT_EQ would fail for two NaNs.
        if (std::isnan(row.asNumber))
            EXPECT_TRUE(std::isnan(row.value.getNumber()));
        else
            EXPECT_EQ(row.value.getNumber(), row.asNumber);
        EXPECT_EQ(row.value.getInteger(), row.asInteger);
        EXPECT_EQ(row.value.getString(), String(row.asString));
    }
}

TEST(VariantTest, WritesNumbersAsScriptsWriteThem)
{
    // Numbers get the fewest digits that read back as the same double, which is why 0.1 + 0.2
    // shows 17 of them. The exponent form starts at 1e21 and below 0.000001, and minus zero loses
    // its sign.
    const std::pair<double, const char*> rows[] = {
        {3, "3"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {123456789012, "123456789012"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {-1234.5678, "-1234.5678"},
        {-kInf, "-Infinity"},
    };
    for (const auto& [number, text] : rows)
        EXPECT_EQ(Variant::numberToString(number), String(text)) << text;
}

TEST(VariantTest, ReadsOnlyWholeNumbersFromText)
{
    // Blank text counts as 0, not as NaN. The words "inf" and "nan" are refused although the C
    // library's strtod accepts them; just the spelling Infinity is read.
    const std::pair<const char*, double> rows[] = {
        {"", 0},        {"  ", 0},          {"42", 42},           {"-4.5e2", -450},
        {"+.5", 0.5},   {"Infinity", kInf}, {"-Infinity", -kInf}, {"0x", kNaN},
        {"0xZZ", kNaN}, {"1e", kNaN},       {"inf", kNaN},        {"nan", kNaN},
        {"1 2", kNaN},  {".", kNaN},        {"--1", kNaN},
    };
    for (const auto& [text, number] : rows) {
        const double read = Variant::parseNumber(String(text));
        if (std::isnan(number))
            EXPECT_TRUE(std::isnan(read)) << text;
        else
            EXPECT_EQ(read, number) << text;
    }
}

TEST(VariantTest, ValidatesAgainstTypeTexts)
{
    auto bounds = JqCore::RefPtr<JqCore::LiveObject>::make(u"Bounds");
    struct Row {
        Variant value;
        const char* type;
        int code;
    };
    // In a number's type text the second and third fields are the lowest and highest value, and an
    // empty one sets no limit: -1 fails "number;0;;0" by its minimum. Code 19 stands for a wrong
    // kind, 41 for a value outside the limits, which includes NaN. A class name accepts objects of
    // that class, and an empty type accepts the number 5.
    const Row rows[] = {
        {Variant(1), "number", 0},
        {Variant(u"1"), "number", 19},
        {Variant(0.5), "number;0;1;1", 0},
        {Variant(-1), "number;0;;0", 41},
        {Variant(2), "number;0;1;1", 41},
        {Variant(kNaN), "number;0;1", 41},
        {Variant(true), "boolean;;;true", 0},
        {Variant(u"x"), "string", 0},
        {Variant::null(), "object;;;;true", 0},
        {Variant(bounds.get()), "object", 0},
        {Variant(bounds.get()), "Bounds", 0},
        {Variant(bounds.get()), "Point", 19},
        {Variant(Array{}), "Array", 0},
        {Variant(), "undefined", 0},
        {Variant(5), "any", 0},
        {Variant(5), "", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.value.validate(String(row.type)), row.code) << row.type << " " << row.value.getString().encode();
}

TEST(VariantTest, ComparesByKindAndValue)
{
    auto a = JqCore::RefPtr<JqCore::LiveObject>::make();
    auto b = JqCore::RefPtr<JqCore::LiveObject>::make();
    EXPECT_EQ(Variant(1), Variant(1.0));
    // Kinds are not converted before they are compared, unlike with == in scripts.
    EXPECT_NE(Variant(1), Variant(u"1"));
    EXPECT_NE(Variant(), Variant::null());
    EXPECT_EQ(Variant(a.get()), Variant(a.get()));
    // Live objects are compared by identity, so two empty ones differ. Arrays are compared by
    // their elements.
    EXPECT_NE(Variant(a.get()), Variant(b.get()));
    EXPECT_EQ(Variant(Array{Variant(1), Variant(u"x")}), Variant(Array{Variant(1), Variant(u"x")}));
    EXPECT_NE(Variant(Array{Variant(1)}), Variant(Array{Variant(2)}));
    EXPECT_NE(Variant(kNaN), Variant(kNaN));
}

TEST(VariantTest, HoldsAReferenceToItsObject)
{
    auto object = JqCore::RefPtr<JqCore::LiveObject>::make();
    {
        // The Variant adds a reference, its copy adds another, and the end of the block gives both
        // back.
        const Variant held(object.get());
        EXPECT_EQ(object->getRefCount(), 2);
        const Variant copy = held;
        EXPECT_EQ(object->getRefCount(), 3);
    }
    EXPECT_EQ(object->getRefCount(), 1);
    // The cast gives nullptr the type of an object pointer. Such a pointer makes the null kind,
    // not a live object that points nowhere.
    EXPECT_TRUE(Variant(static_cast<JqCore::LiveObject*>(nullptr)).isNull());
}

TEST(VariantTest, CopiesTheDynamicPropertiesOfALiveObject)
{
    auto object = JqCore::RefPtr<JqCore::LiveObject>::make();
    // A put of a new name on a plain object makes a dynamic property, which is what the call below
    // collects.
    object->put(String(u"name"), Variant(u"ok"));
    object->put(String(u"size"), Variant(3));
    JqCore::HashTable<Variant> table;
    ASSERT_EQ(Variant(object.get()).getObjectProperties(table, 0x64010000), 0);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(*table.get(u"name"), Variant(u"ok"));
    EXPECT_EQ(*table.get(u"size"), Variant(3));
    // A number has no properties to list and answers with an error code, not with an empty table
    // and 0.
    EXPECT_EQ(Variant(5).getObjectProperties(table, 0x64010000), 47);
}

} // namespace
