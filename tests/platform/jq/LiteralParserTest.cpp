/*
 * Feeds literal texts to LiveObject::parse and Array::parse and checks the values stored, the code
 * returned and the position left in the Error. Recorder and Picky override a virtual method of
 * LiveObject, so a test can watch the parse or stop it midway. Factories belong to the process and
 * not to an object, so the test that adds one also removes it. The last test feeds pseudo-random
 * texts and checks just the code that comes back.
 */
#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using JqCore::Array;
using JqCore::Error;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

// Drops the code of get, so a missing name and a property that holds undefined give the same
// answer.
Variant Member(LiveObject& object, const char16_t* name)
{
    Variant value;
    object.get(String(name), value);
    return value;
}

/// Records the class names it is asked to make, to show that the parse goes through createLocal.
class Recorder : public LiveObject {
public:
    int createLocal(RefPtr<LiveObject>& out, const String& className, std::uint32_t flags, Error* error) override
    {
        made.push_back(className);
        lastFlags = flags;
        return LiveObject::createLocal(out, className, flags, error);
    }
    std::vector<String> made;
    std::uint32_t lastFlags = 0;
};

TEST(LiteralParserTest, FillsAnObjectFromALiteral)
{
    Recorder dialog;
    const String text(uR"({ text: 'Hi \u263A', "quoted key": "a\"b", 12: -0x10, list: [1, 2.5e1, 'three', [], {}],
        // a comment
        ok: Button { text: 'OK', enabled: true, /* inline */ nothing: null, gone: undefined, },
        bounds: [10, 20, 30, 40], })");
    ASSERT_EQ(dialog.parse(text, nullptr, JqCore::kScopeInterface), 0);

    EXPECT_EQ(Member(dialog, u"text"), Variant(u"Hi ☺"));
    EXPECT_EQ(Member(dialog, u"quoted key"), Variant(u"a\"b"));
    // A bare number may be a key and is then found by its text. The value -0x10 is read as
    // hexadecimal, hence -16.
    EXPECT_EQ(Member(dialog, u"12"), Variant(-16));
    const Variant list = Member(dialog, u"list");
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list.getArray()->getLength(), 5u);
    EXPECT_EQ(list.getArray()->get(1), Variant(25));
    EXPECT_TRUE(list.getArray()->get(4).isLiveObject());

    // The unnamed {} in list became a live object too, yet just the named Button went through
    // createLocal.
    ASSERT_EQ(dialog.made.size(), 1u);
    EXPECT_EQ(dialog.made[0], String(u"Button"));
    EXPECT_EQ(dialog.lastFlags, JqCore::kScopeInterface);
    // The Variant from Member dies at the end of this statement. The pointer stays good because
    // dialog still holds the object in its property.
    LiveObject* ok = Member(dialog, u"ok").getLiveObject();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getClassName(), String(u"Button"));
    EXPECT_EQ(Member(*ok, u"text"), Variant(u"OK"));
    EXPECT_TRUE(Member(*ok, u"nothing").isNull());
    EXPECT_TRUE(Member(*ok, u"gone").isUndefined());
}

TEST(LiteralParserTest, MakesNamedClassesFromTheirFactory)
{
    auto prototype = RefPtr<LiveObject>::make(u"Widget");
    prototype->put(String(u"kind"), Variant(u"from prototype"));
    LiveObject::addFactory(prototype.get(), JqCore::kScopeInterface);
    LiveObject holder;
    ASSERT_EQ(holder.parse(u"{w: Widget {size: 3}}", nullptr, JqCore::kScopeInterface), 0);
    LiveObject* widget = Member(holder, u"w").getLiveObject();
    ASSERT_NE(widget, nullptr);
    // The factory's object serves as a pattern: the literal gets a copy, so size lands in the copy
    // and the prototype stays without it.
    EXPECT_NE(widget, prototype.get());
    EXPECT_EQ(Member(*widget, u"kind"), Variant(u"from prototype"));
    EXPECT_EQ(Member(*widget, u"size"), Variant(3));
    EXPECT_TRUE(Member(*prototype, u"size").isUndefined());
    // Another scope does not see the factory.
    LiveObject other;
    ASSERT_EQ(other.parse(u"{w: Widget {}}", nullptr, 0x20000), 0);
    EXPECT_TRUE(Member(*Member(other, u"w").getLiveObject(), u"kind").isUndefined());
    EXPECT_TRUE(LiveObject::removeFactory(u"Widget", JqCore::kScopeInterface));
    EXPECT_EQ(LiveObject::getFactory(u"Widget", JqCore::kScopeInterface), nullptr);
}

TEST(LiteralParserTest, ReportsWhereAMalformedLiteralFails)
{
    // Lines count from 1, offsets from 0 within their line. In "{a: 1,\n b 2}" the second line is
    // " b 2}", and the 2 that stands where a colon is due has offset 3.
    struct Row {
        const char16_t* text;
        int line;
        int offset;
    };
    // An unexpected character is reported at its own place, an unclosed string or comment at its
    // start: 'open} gives 4, the opening quote.
    const Row rows[] = {
        {u"", 1, 0},
        {u"[1, 2]", 1, 0},
        {u"{", 1, 1},
        {u"{a}", 1, 2},
        {u"{a: }", 1, 4},
        {u"{a: 1,\n b 2}", 2, 3},
        {u"{a: 'open}", 1, 4},
        {u"{a: 'line\nbreak'}", 1, 4},
        {u"{a: 1} trailing", 1, 7},
        {u"{a: [1 2]}", 1, 7},
        {u"{a: 1.2.3}", 1, 7},
        {u"{a: 0x}", 1, 4},
        {u"{a: 1e}", 1, 4},
        {u"{a: word}", 1, 4},
        {u"{a: Button}", 1, 4},
        {u"{a: '\\x4'}", 1, 8},
        {u"{a: 1 /* open", 1, 6},
        {u"{,}", 1, 1},
        {u"{a: 1,,}", 1, 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(String(row.text).encode());
        LiveObject target;
        Error error;
        EXPECT_EQ(target.parse(String(row.text), &error), JqCore::ErrorCode::kSyntax);
        ASSERT_NE(error.getError(), nullptr);
        EXPECT_EQ(error.getError()->getLine(), row.line);
        EXPECT_EQ(error.getError()->getOffset(), row.offset);
        EXPECT_EQ(error.getError()->getSource(), String(row.text));
        // Without an error object the code is the same.
        LiveObject again;
        EXPECT_EQ(again.parse(String(row.text), nullptr), JqCore::ErrorCode::kSyntax);
    }
}

/// A property check that fails during the parse ends it with the check's code.
class Picky : public LiveObject {
public:
    // Members that the parse stores by name arrive here with an id. Overriding one overload hides
    // the others, so the using declaration below brings them back.
    int put(std::uint32_t id, const Variant& value, Error* error) override
    {
        if (value.isNumber() && value.getNumber() < 0)
            return setError(JqCore::ErrorCode::kOutOfRange, id, error);
        return LiveObject::put(id, value, error);
    }
    using LiveObject::put;
};

TEST(LiteralParserTest, StopsAtAFailingPut)
{
    Picky picky;
    Error error;
    EXPECT_EQ(picky.parse(u"{a: 1,\n  b: -1, c: 2}", &error), JqCore::ErrorCode::kOutOfRange);
    ASSERT_NE(error.getError(), nullptr);
    EXPECT_EQ(error.getError()->getLine(), 2);
    // Offset 2 is where the name b starts; its value -1 stands at offset 5.
    EXPECT_EQ(error.getError()->getOffset(), 2);
    EXPECT_TRUE(Member(picky, u"c").isUndefined());
}

TEST(LiteralParserTest, ReadsArraysAndLeavesThemAloneOnFailure)
{
    Array array{Variant(u"kept")};
    // The inner array is closed and the outer one is not, so the failure comes after elements were
    // read. None of them may reach the array.
    EXPECT_EQ(array.parse(u"[10, 20, 'x', [true]", nullptr), JqCore::ErrorCode::kSyntax);
    EXPECT_EQ(array, (Array{Variant(u"kept")}));
    ASSERT_EQ(array.parse(u" [10, 20, 30, 40, ] ", nullptr), 0);
    EXPECT_EQ(array, (Array{Variant(10), Variant(20), Variant(30), Variant(40)}));
    EXPECT_EQ(array.parse(u"{a: 1}", nullptr), JqCore::ErrorCode::kSyntax);
}

TEST(LiteralParserTest, RefusesDeepNestingAndSurvivesAnyText)
{
    // The brackets balance, so the depth is the one reason left to refuse this text.
    const String deep = String(std::u16string(100000, u'[')) + String(std::u16string(100000, u']'));
    Array array;
    Error error;
    EXPECT_EQ(array.parse(deep, &error), JqCore::ErrorCode::kSyntax);
    LiveObject target;
    // Nothing is closed here, so the code is a syntax error at any depth. What counts is that the
    // parse returns instead of using up the stack.
    EXPECT_EQ(target.parse(String(u"{a:") + String(std::u16string(50000, u'{')), nullptr), JqCore::ErrorCode::kSyntax);

    // Texts made of the literal's own characters, in any order, answer a code and never crash.
    const char16_t alphabet[] = u"{}[]:,'\"\\/*-+.0123456789exabtrunlfdBN \n\t";
    // With a fixed seed mt19937 gives the same numbers on each run, so a failing text comes up
    // again.
    std::mt19937 random(20);
    for (int round = 0; round < 3000; ++round) {
        std::u16string text;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % (sizeof alphabet / sizeof alphabet[0] - 1)];
        LiveObject object;
        Error any;
        const int code = object.parse(String(text), &any);
        EXPECT_TRUE(code == 0 || code == JqCore::ErrorCode::kSyntax) << String(text).encode();
        Array elements;
        const int arrayCode = elements.parse(String(text), nullptr);
        EXPECT_TRUE(arrayCode == 0 || arrayCode == JqCore::ErrorCode::kSyntax);
    }
}

} // namespace
