/*
 * Checks the helpers that turn script values into numbers, objects and arrays, and the route by
 * which native code calls a method of a script object. Number helpers report bad input by throwing
 * a RuntimeError, so a table pairs each call with its expected code; the object helpers answer a
 * code or an empty pointer instead. Calls to script objects go through one installed handler that
 * is shared by the process, so the last test needs it unset at the start and clears it again at
 * the end.
 */
#include "libs/scripting_ui/ValueHelpers.h"
#include "libs/scripting_ui/RuntimeError.h"

#include "platform/jq/Engine.h"
#include "platform/jq/Error.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using JqCore::Array;
using JqCore::String;
using JqCore::Variant;

// Runs one table entry and answers the code it threw, or 0 when it returned normally, which lets
// accepted and refused inputs share one table.
int CodeOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const Velt::RuntimeError& error) {
        return error.code();
    }
    return 0;
}

TEST(ValueHelpersTest, ValidatesNumbersWithFixedCodes)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        std::function<void()> run;
        int code;
    };
    // Three codes separate the causes: 20 for an argument that is absent or undefined, 19 for a
    // value of the wrong kind or an infinite one, 41 for a real number that breaks a limit. Null
    // counts as present, and the text "4" is accepted as the number 4. The kind is checked before
    // the limit, so "abc" gives 19 and -1 gives 41.
    const Row rows[] = {
        {"missing argument", [] { (void)Velt::requireArgument(Array{Variant(1)}, 1); }, 20},
        {"undefined argument", [] { (void)Velt::requireArgument(Array{Variant()}, 0); }, 20},
        {"present argument", [] { (void)Velt::requireArgument(Array{Variant::null()}, 0); }, 0},
        {"finite", [] { (void)Velt::toFiniteNumber(Variant(2.5)); }, 0},
        {"infinite", [inf] { (void)Velt::toFiniteNumber(Variant(inf)); }, 19},
        {"unsigned", [] { (void)Velt::toUnsignedInteger(Variant(7)); }, 0},
        {"unsigned negative", [] { (void)Velt::toUnsignedInteger(Variant(-1)); }, 41},
        {"unsigned fraction", [] { (void)Velt::toUnsignedInteger(Variant(1.5)); }, 41},
        {"unsigned word", [] { (void)Velt::toUnsignedInteger(Variant(u"abc")); }, 19},
        {"unsigned infinite", [inf] { (void)Velt::toUnsignedInteger(Variant(inf)); }, 19},
        {"integer negative", [] { (void)Velt::toInteger(Variant(-12)); }, 0},
        {"integer fraction before range", [] { (void)Velt::toIntegerInRange(Variant(2.5), 0, 1); }, 41},
        {"integer outside range", [] { (void)Velt::toIntegerInRange(Variant(5), 0, 4); }, 41},
        {"integer in range", [] { (void)Velt::toIntegerInRange(Variant(u"4"), 0, 4); }, 0},
        {"number word", [] { (void)Velt::toNumber(Variant(u"x")); }, 19},
        {"number negative allowed", [] { (void)Velt::toNumber(Variant(-1)); }, 0},
        {"number negative refused", [] { (void)Velt::toNumber(Variant(-1), true); }, 41},
        {"number outside range", [] { (void)Velt::toNumberInRange(Variant(1.5), 0, 1); }, 41},
        {"type", [] { Velt::validateType(Variant(u"x"), u"number"); }, 19},
        {"type range", [] { Velt::validateType(Variant(3), u"number;0;1"); }, 41},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CodeOf(row.run), row.code) << row.what;

    try {
        (void)Velt::toIntegerInRange(Variant(9), 0, 4);
        // Reached only if the call did not throw; without it a helper that accepts 9 in the range
        // 0 to 4 would pass unnoticed.
        FAIL();
    } catch (const Velt::RuntimeError& error) {
        EXPECT_EQ(error.getFullText(), String(u"Value out of range 9"));
        JqCore::Error caller;
        // report both fills the caller's error and returns the code, so a native method can hand
        // its result straight back.
        EXPECT_EQ(error.report(&caller), 41);
        EXPECT_EQ(caller.getCode(), 41);
    }
}

TEST(ValueHelpersTest, ConvertsScriptValues)
{
    // Declared first and therefore destroyed last, after the variants below that hold objects made
    // by this engine.
    JqScript::Engine engine(u"helpers");
    Variant object;
    ASSERT_EQ(engine.evaluate(u"({ a: 1, nested: { b: 'two' } })", object), 0);
    auto live = Velt::toLiveObject(object);
    ASSERT_TRUE(live);
    Variant value;
    EXPECT_EQ(Velt::getByName(*live, u"a", value), 0);
    EXPECT_EQ(value, Variant(1));
    // An absent name is told apart from a property that holds undefined: the code says so, not the
    // value.
    EXPECT_EQ(Velt::getByName(*live, u"missing", value), JqCore::ErrorCode::kNotHandled);
    EXPECT_EQ(Velt::definePropertyByName(*live, u"c", Variant(true)), 0);
    EXPECT_EQ(Velt::getByName(*live, u"c", value), 0);
    EXPECT_EQ(value, Variant(true));
    // A variant that already carries a live object gives back that very object, not a wrapper
    // around it.
    EXPECT_EQ(Velt::toLiveObject(Variant(live.get())).get(), live.get());

    Variant date;
    engine.evaluate(u"new Date(0)", date);
    // A Date is an object to scripts but has no live object behind it here, so it is turned down
    // just as the number 3 is.
    EXPECT_FALSE(Velt::toLiveObject(date));
    EXPECT_FALSE(Velt::toLiveObject(Variant(3)));

    Variant array;
    engine.evaluate(u"[1, 2, 3]", array);
    ASSERT_TRUE(Velt::toArray(array));
    EXPECT_EQ(Velt::toArray(array)->getLength(), 3u);
    EXPECT_FALSE(Velt::toArray(object));
}

TEST(ValueHelpersTest, CallsScriptObjectsThroughTheInstalledHandler)
{
    Variant result;
    JqCore::Error error;
    EXPECT_EQ(Velt::callScriptObjectMethod(Variant(), u"layout", Array{}, result, &error),
              JqCore::ErrorCode::kNoScriptHandler);
    EXPECT_EQ(error.getFullText(), String(u"No handler for script objects: layout"));

    // Both are static because the handler is a plain function pointer: its lambda cannot capture,
    // so it reaches one by name and the other through the data pointer.
    static std::string called;
    static int offset = 40;
    Velt::setScriptCallHandler(
        [](void* data, const Variant&, const char* method, const Array& args, Variant& out, JqCore::Error*) {
            called = method;
            // The result mixes the argument count with the data, so 2 + 40 = 42 proves that both
            // arrived.
            out = Variant(int(args.getLength()) + *static_cast<int*>(data));
            return 0;
        },
        &offset);
    EXPECT_EQ(Velt::callScriptObjectMethod(Variant(), u"größe", Array{Variant(1), Variant(2)}, result, nullptr), 0);
    // The method name reaches the handler as UTF-8. The literal is split before the "e" because a
    // hex escape takes in as many hex digits as follow, and "e" is one.
    EXPECT_EQ(called, "gr\xC3\xB6\xC3\x9F"
                      "e");
    EXPECT_EQ(result, Variant(42));
    // Takes the handler out again, or later tests would call into it and the check for an absent
    // handler would fail on a repeated run.
    Velt::setScriptCallHandler(nullptr, nullptr);
}

} // namespace
