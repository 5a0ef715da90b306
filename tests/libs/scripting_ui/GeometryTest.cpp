/*
 * Tests the small geometry classes by themselves: how they are built from script values, how edges
 * and widths turn into each other, and how they are rounded, compared and limited. Bounds gets the
 * most attention, because its edges may be unset and a width may be given before the left edge.
 * Constructors report bad input by throwing, which CodeOf turns into a number for comparison. The
 * last two tests work through a script engine and also check that a changed object stores itself
 * in the object it belongs to.
 */
#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/Margins.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/RuntimeError.h"

#include "platform/jq/Engine.h"
#include "platform/jq/LiveCollection.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using Velt::Bounds;

// Reads the edges as they are stored, so an unset one appears as its marker value and not as
// undefined.
std::array<int, 4> Edges(const Bounds& b)
{
    return {b.left(), b.top(), b.right(), b.bottom()};
}

// The code that get returns is dropped; a member that cannot be read shows up as an undefined
// value.
Variant Member(JqCore::LiveObject& object, const char16_t* name)
{
    Variant value;
    object.get(String(name), value);
    return value;
}

/// A plain object with these members, as the literal parser makes it.
Variant Object(const char16_t* literal)
{
    auto object = RefPtr<JqCore::LiveObject>::make();
    EXPECT_EQ(object->parse(String(literal), nullptr), 0);
    return Variant(object);
}

// Gives 0 when nothing is thrown. Exceptions other than RuntimeError are not caught here and fail
// the test.
int CodeOf(auto make)
{
    try {
        make();
    } catch (const Velt::RuntimeError& error) {
        return error.code();
    }
    return 0;
}

TEST(GeometryTest, UnsetBoundsReadAsNothingAndWidthsTurnIntoEdges)
{
    auto b = RefPtr<Bounds>::make();
    for (const char16_t* name : {u"left", u"top", u"right", u"bottom", u"width", u"height", u"x", u"y"})
        EXPECT_TRUE(Member(*b, name).isUndefined()) << String(name).encode();
    EXPECT_EQ(Member(*b, u"length"), Variant(4));
    EXPECT_FALSE(b->isFullyDefined());

    // With no left edge yet, the width is kept in place of the right edge, which is why right
    // reads 100 below.
    b->put(String(u"width"), Variant(100));
    b->put(String(u"height"), Variant(50));
    EXPECT_EQ(Member(*b, u"width"), Variant(100));
    EXPECT_EQ(Member(*b, u"right"), Variant(100));
    // Setting left turns the kept width into an edge, 10 + 100 = 110. Setting y does the same for
    // the height: 5 + 50 = 55.
    b->put(String(u"left"), Variant(10));
    b->put(String(u"y"), Variant(5));
    EXPECT_EQ(Member(*b, u"right"), Variant(110));
    EXPECT_EQ(Member(*b, u"width"), Variant(100));
    EXPECT_EQ(Edges(*b), (std::array{10, 5, 110, 55}));
    // Now that left is known, a new width moves the right edge: 10 + 30 = 40.
    b->put(String(u"width"), Variant(30));
    EXPECT_EQ(b->right(), 40);
    EXPECT_TRUE(b->isFullyDefined());
    EXPECT_EQ(b->toString(), String(u"10,5,40,55"));
}

TEST(GeometryTest, BuildsBoundsFromScriptValues)
{
    struct Row {
        const char* what;
        Variant value;
        std::array<int, 4> edges;
        int code;
    };
    auto collection = RefPtr<JqCore::LiveCollection>::make();
    for (int n : {7, 8, 9, 10})
        collection->elements().add(Variant(n));
    // Code 19 stands for input of a usable kind that lacks an element, 47 for a kind of value that
    // cannot describe bounds. Sizes become edges, as in 10 + 100 = 110, and fractions in script
    // values are cut toward zero, so -2.9 gives -2.
    const Row rows[] = {
        {"x y width height", Object(u"{x: 10, y: 20, width: 100, height: 50}"), {10, 20, 110, 70}, 0},
        {"edges", Object(u"{left: 1, top: 2, right: 3, bottom: 4}"), {1, 2, 3, 4}, 0},
        {"x without height", Object(u"{x: 1, y: 2, width: 3}"), {}, 19},
        {"edge missing", Object(u"{left: 1, top: 2, right: 3}"), {}, 19},
        {"array", Variant(Array{Variant(1), Variant(2.9), Variant(u"3"), Variant(4)}), {1, 2, 3, 4}, 0},
        {"short array", Variant(Array{Variant(1), Variant(2), Variant(3)}), {}, 19},
        {"array literal text", Variant(u"[10, 20, 30, 40]"), {10, 20, 30, 40}, 0},
        {"object literal text", Variant(u"{x: 1, y: 1, width: 2, height: 2}"), {1, 1, 3, 3}, 0},
        {"bad text", Variant(u"{x: 1"), {}, JqCore::ErrorCode::kSyntax},
        {"rect", Variant(JqCore::Rect{2.9, -2.9, 3.5, 4}), {2, -2, 3, 4}, 0},
        {"collection", Variant(collection.get()), {7, 8, 9, 10}, 0},
        {"true", Variant(true), {}, 47},
        {"number", Variant(5), {}, 47},
        {"point", Variant(JqCore::Point{1, 2}), {}, 47},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::array<int, 4> edges{};
        // When the constructor throws, the assignment does not happen, so the edges are compared
        // only in rows that expect success.
        const int code = CodeOf([&] { edges = Edges(*RefPtr<Bounds>::make(row.value)); });
        EXPECT_EQ(code, row.code);
        if (row.code == 0) {
            EXPECT_EQ(edges, row.edges);
        }
    }
    // Another Bounds reads as its elements.
    auto source = RefPtr<Bounds>::make(1, 2, 3, 4);
    EXPECT_EQ(Edges(*RefPtr<Bounds>::make(Variant(source.get()))), (std::array{1, 2, 3, 4}));
}

TEST(GeometryTest, OtherClassesTakeTheirOwnShapes)
{
    // A single number fills all four margins, while the same number is refused by Dimension with
    // 47.
    auto margins = RefPtr<Velt::Margins>::make(Variant(5));
    EXPECT_EQ(margins->toString(), String(u"5,5,5,5"));
    EXPECT_EQ(CodeOf([] { (void)RefPtr<Velt::Dimension>::make(Variant(5)); }), 47);
    auto dimension = RefPtr<Velt::Dimension>::make(Object(u"{width: 3, height: 4}"));
    EXPECT_EQ(dimension->width(), 3);
    EXPECT_EQ(CodeOf([] { (void)RefPtr<Velt::Dimension>::make(Variant(Array{Variant(1)})); }), 19);
    auto point = RefPtr<Velt::Point>::make(Variant(JqCore::Point{2.9, -1.5}));
    EXPECT_EQ(point->toString(), String(u"2,-1"));
    EXPECT_EQ(CodeOf([] { (void)RefPtr<Velt::Point>::make(Variant(JqCore::Rect{})); }), 47);
    EXPECT_EQ(CodeOf([] { (void)RefPtr<Velt::Point>::make(Object(u"{x: 1}")); }), 19);
    // A -1 marks the width as not given without affecting the height.
    EXPECT_TRUE(RefPtr<Velt::Dimension>::make(-1, 5)->isHeightGiven());
    EXPECT_FALSE(RefPtr<Velt::Dimension>::make(-1, 5)->isWidthGiven());

    // Length is refused everywhere; a name that is not the class's own is left to the core.
    for (JqCore::LiveObject* value :
         std::initializer_list<JqCore::LiveObject*>{margins.get(), dimension.get(), point.get()}) {
        EXPECT_EQ(value->put(JqCore::kLengthID, Variant(9)), JqCore::ErrorCode::kReadOnly);
        Variant out;
        EXPECT_EQ(value->get(JqCore::FourCC("wind"), out), JqCore::ErrorCode::kNotHandled);
    }
    EXPECT_EQ(RefPtr<Bounds>::make()->put(JqCore::kLengthID, Variant(9)), JqCore::ErrorCode::kReadOnly);
}

// Doubles passed directly are rounded, unlike numbers inside script values, which are cut off.
// Halves go up: 2.5 gives 3 and -2.5 gives -2. Values too large for an int stop at its maximum.
TEST(GeometryTest, RoundsDoublesToTheNearestPixel)
{
    const std::pair<double, int> rows[] = {
        {2.5, 3}, {2.4, 2}, {-2.0, -2}, {-2.4, -2}, {-2.5, -2}, {-2.6, -3}, {0.49, 0}, {1e12, 2147483647},
    };
    for (const auto& [value, pixel] : rows) {
        EXPECT_EQ(RefPtr<Bounds>::make(value, value, value, value)->left(), pixel) << value;
        EXPECT_EQ(RefPtr<Velt::Point>::make(value, 0.0)->x(), pixel) << value;
    }
}

TEST(GeometryTest, ComparesClassIdentityAndElements)
{
    auto a = RefPtr<Bounds>::make(1, 2, 3, 4);
    auto b = RefPtr<Bounds>::make(1, 2, 3, 4);
    auto m = RefPtr<Velt::Margins>::make(1, 2, 3, 4);
    EXPECT_TRUE(*a == *b);
    // The elements are still equal, so the different object id alone makes the comparison fail.
    b->setObjectID(b->getObjectID() + 1);
    EXPECT_FALSE(*a == *b);
    // The same four numbers in another class are not equal, whichever side is asked.
    EXPECT_FALSE(*a == *m);
    EXPECT_FALSE(*m == *a);
    EXPECT_EQ(a->getAs(Bounds::kTag), a.get());
    EXPECT_EQ(m->getAs(Bounds::kTag), nullptr);

    auto small = RefPtr<Velt::Dimension>::make(10, 50);
    auto limit = RefPtr<Velt::Dimension>::make(20, 30);
    // Each side takes the smaller value: 10 stays below 20, and 50 drops to 30. The answer tells
    // whether anything changed, so repeating the call gives false.
    EXPECT_TRUE(small->lowerTo(Variant(limit.get())));
    EXPECT_EQ(small->toString(), String(u"10,30"));
    EXPECT_FALSE(small->lowerTo(*limit));
    EXPECT_TRUE(small->raiseTo(*limit));
    EXPECT_EQ(small->toString(), String(u"20,30"));
    // A value that is not a size changes nothing.
    EXPECT_FALSE(small->raiseTo(Variant(5)));
}

TEST(GeometryTest, ScriptsReadAndWriteBoundsThatWriteThemselvesBack)
{
    JqScript::Engine engine(u"geometry");
    auto holder = RefPtr<JqCore::LiveObject>::make();
    auto b = RefPtr<Bounds>::make();
    // This has to come before the script runs, since it is the writes that put the object into the
    // holder.
    b->setAutostore(holder.get(), JqCore::LiveObject::dynamicIDForName(u"bounds"));
    engine.setGlobal(u"b", Variant(b.get()));
    Variant result;
    // Width and height come first and turn into edges once left and top are known: 10 + 100 = 110
    // and 20 + 50 = 70. Index 0 is the left edge and index 3 the bottom.
    ASSERT_EQ(engine.evaluate(u"b.width = 100; b.height = 50; b.left = 10; b.top = 20;"
                              u"[b.right, b.width, b.length, b[0], b[3], String(b), b.x === b.left].join(' ')",
                              result),
              0)
        << engine.getLastError().getFullText().encode();
    EXPECT_EQ(result, Variant(u"110 100 4 10 70 10,20,110,70 true"));
    // The holder gets the very same object, not a copy.
    EXPECT_EQ(Member(*holder, u"bounds").getLiveObject(), b.get());
    EXPECT_NE(engine.evaluate(u"b.length = 2", result), 0);
    EXPECT_EQ(engine.getLastError().getCode(), JqCore::ErrorCode::kReadOnly);
}

TEST(GeometryTest, IndexWritesFollowTheRulesOfWritesByName)
{
    JqScript::Engine engine(u"geometry");
    auto holder = RefPtr<JqCore::LiveObject>::make();
    auto b = RefPtr<Bounds>::make();
    b->setAutostore(holder.get(), JqCore::LiveObject::dynamicIDForName(u"bounds"));
    auto size = RefPtr<Velt::Dimension>::make(1, 2);
    engine.setGlobal(u"b", Variant(b.get()));
    engine.setGlobal(u"size", Variant(size.get()));
    Variant result;
    // While left is unset, right holds a width; setting left then turns it into an edge.
    ASSERT_EQ(engine.evaluate(u"b[2] = 100; b[0] = 10; size[1] = 7.9;"
                              u"[b[0], b[2], b.width, b[1], size.height].join(' ')",
                              result),
              0)
        << engine.getLastError().getFullText().encode();
    // The two spaces before 7 come from the unset top edge, which reads as undefined and is joined
    // as empty text.
    EXPECT_EQ(result, Variant(u"10 110 100  7"));
    EXPECT_EQ(Edges(*b), (std::array<int, 4>{10, Bounds::kUnsetLeading, 110, Bounds::kUnsetTrailing}));
    EXPECT_EQ(size->elements().get(1), Variant(7));
    // A write by index stores the object in its holder just as a write by name does.
    EXPECT_EQ(Member(*holder, u"bounds").getLiveObject(), b.get());

    EXPECT_NE(engine.evaluate(u"b[4] = 1", result), 0);
    EXPECT_EQ(engine.getLastError().getCode(), JqCore::ErrorCode::kOutOfRange);
    // The refused write must not have made the element list longer.
    EXPECT_EQ(b->elements().getLength(), 4u);

    // A copy through a script value keeps the unset edges.
    EXPECT_EQ(Edges(Bounds(Variant(RefPtr<Bounds>::make().get()))),
              (std::array<int, 4>{Bounds::kUnsetLeading, Bounds::kUnsetLeading, Bounds::kUnsetTrailing,
                                  Bounds::kUnsetTrailing}));
}

} // namespace
