/*
 * Runs scripts in a js::Context on JavaScriptCore and checks what comes back to C++. Results
 * arrive as Value, failures as a thrown ScriptError with message, script name and line. The tests
 * follow a context through its life: the engine is loaded with the first one, values survive the
 * end of theirs, and a script over its time limit is stopped without harm to its context. The last
 * test goes the other way, with scripts that call C++ functions and catch what these throw.
 */
#include "platform/js/Context.h"

#include "platform/js/EngineState.h"
#include "platform/js/NativeFunction.h"
#include "platform/js/ScriptError.h"
#include "platform/js/String.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string>

namespace {

using js::Context;
using js::ScriptError;
using js::Value;

// Looks for the library's file name in the list of mapped files that Linux keeps for the process,
// as a check apart from what EngineIsLoaded says. If the list cannot be opened, the text is empty
// and the answer is false.
bool EngineLibraryMapped()
{
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return all.find("libjavascriptcoregtk") != std::string::npos;
}

TEST(Engine, IsLoadedAtFirstUseAndNotBefore)
{
    // A process of its own, in which nothing has used the engine yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program afresh for the child, so an engine loaded by an
    // earlier test is not inherited. The parent sees just the exit code, which is why both
    // findings are folded into it.
    EXPECT_EXIT(
        {
            const bool before = js::EngineIsLoaded() || EngineLibraryMapped();
            const Context context("first");
            const bool after = js::EngineIsLoaded() && EngineLibraryMapped();
            std::_Exit(!before && after ? 0 : 1); // Without the leak check at exit: this process proves one thing.
        },
        testing::ExitedWithCode(0), "");
}

TEST(Context, EvaluatesScriptsWithTheLanguagesOwnConversions)
{
    const Context context("values");
    EXPECT_EQ(context.Evaluate("6 * 7").ToNumber(), 42);
    EXPECT_EQ(context.Evaluate("'a' + 1").ToString(), "a1");
    EXPECT_EQ(context.Evaluate("'12' * 2").ToInt32(), 24);
    EXPECT_TRUE(context.Evaluate("[1, 2]").IsArray());
    EXPECT_TRUE(context.Evaluate("(function () {})").IsFunction());
    EXPECT_TRUE(context.Evaluate("Promise.resolve(1)").IsPromise());
    EXPECT_TRUE(context.Evaluate("new TypeError('x')").IsError());
    // A message property alone does not make an object an error.
    EXPECT_FALSE(context.Evaluate("({message: 'x'})").IsError());
    EXPECT_EQ(context.Evaluate("undefined").GetType(), Value::Type::Undefined);
    EXPECT_EQ(context.Evaluate("null").GetType(), Value::Type::Null);
    EXPECT_EQ(context.Evaluate("Symbol('s')").GetType(), Value::Type::Symbol);
    EXPECT_EQ(context.Evaluate("10n").GetType(), Value::Type::BigInt);
    // A Value made without a context is Empty, which is distinct from a script's undefined.
    EXPECT_EQ(Value().GetType(), Value::Type::Empty);

    // Text keeps what UTF-8 and the engine's UTF-16 both hold, NUL included.
    const Value text = Value::String(context.Get(), std::string_view("a\0\xC3\xA9\xF0\x9F\x98\x80", 8));
    // The 8 bytes are a, NUL, two bytes for é and four for the emoji. In UTF-16 the emoji takes
    // two units and the others one each, so the length is 5.
    EXPECT_EQ(text.GetProperty("length").ToNumber(), 5);
    EXPECT_EQ(text.ToString(), std::string("a\0\xC3\xA9\xF0\x9F\x98\x80", 8));
}

TEST(Context, ObjectsKeepTheirPropertiesInOrderAndOutliveTheirMaker)
{
    // Declared outside the block, so it outlives the context that made the object.
    Value kept;
    {
        const Context context("objects");
        const Value object = Value::Object(context.Get());
        object.SetProperty("b", Value::Number(context.Get(), 1));
        object.SetProperty("a", Value::String(context.Get(), "x"));
        object.SetProperty("2", Value::Boolean(context.Get(), true));
        // Names that are array indexes come first, as the language orders them; the others follow
        // in the order they were set.
        EXPECT_THAT(object.PropertyNames(), testing::ElementsAre("2", "b", "a"));
        EXPECT_TRUE(object.HasProperty("a"));
        EXPECT_TRUE(object.DeleteProperty("a"));
        EXPECT_FALSE(object.HasProperty("a"));
        EXPECT_EQ(object.ToJson(), R"({"2":true,"b":1})");
        EXPECT_EQ(Value::FromJson(context.Get(), R"({"k":[1,"two"]})").GetProperty("k").GetIndex(1).ToString(), "two");
        EXPECT_THROW((void)Value::FromJson(context.Get(), "{nope"), ScriptError);
        context.Global().SetProperty("kept", object);
        kept = object;
        // The way back from the engine's context to the C++ object works while that object lives
        // and gives null afterwards.
        EXPECT_EQ(Context::From(context.Get()), &context);
    }
    // The engine's side lives on with the value; the context object is gone, and no script finds it.
    EXPECT_EQ(kept.GetProperty("b").ToNumber(), 1);
    EXPECT_EQ(Context::From(kept.Context()), nullptr);
}

struct ErrorCase {
    const char* source;
    const char* message;
    int line;
};

TEST(Context, ScriptErrorsNameTheScriptAndTheLine)
{
    const ErrorCase cases[] = {
        {"let a = 1;\nlet b = ;", "SyntaxError: Unexpected token ';'", 12},
        {"\n\nmissing();", "ReferenceError: Can't find variable: missing", 13},
        {"function f() {\n  null.x;\n}\nf();", "TypeError: null is not an object (evaluating 'null.x')", 12},
        {"throw new RangeError('too far');", "RangeError: too far", 11},
    };
    const Context context("errors");
    for (const ErrorCase& item : cases) {
        SCOPED_TRACE(item.source);
        try {
            context.Evaluate(item.source, "panel.js", 11);
            // Reached just when the script did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.Message(), item.message);
            EXPECT_EQ(error.ScriptName(), "panel.js");
            EXPECT_EQ(error.Line(), item.line);
            EXPECT_EQ(error.what(), "panel.js:" + std::to_string(item.line) + ": " + item.message);
            EXPECT_FALSE(error.TimedOut());
        }
    }

    // A thrown value that is no error still gives its text.
    try {
        context.Evaluate("throw 'plain words'", "other.js");
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.Message(), "plain words");
        // The error keeps the thrown value itself beside its text.
        EXPECT_EQ(error.Thrown().ToString(), "plain words");
    }

    // A syntax error is returned here, not thrown.
    const auto syntax = context.CheckSyntax("if (", "check.js", 3);
    ASSERT_TRUE(syntax.has_value());
    EXPECT_EQ(syntax->ScriptName(), "check.js");
    EXPECT_EQ(syntax->Line(), 3);
    // The script is parsed and not run: running it would fail, because x is not defined.
    EXPECT_FALSE(context.CheckSyntax("if (x) {}").has_value());
}

TEST(Context, AnEndlessLoopIsStoppedAtTheLimitAndTheContextRunsOn)
{
    Context context("loop");
    // The limit holds for later calls from C++ as well, not just for Evaluate.
    context.SetExecutionLimit(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    try {
        context.Evaluate("while (true) {}", "loop.js");
        ADD_FAILURE() << "the loop ran on";
    } catch (const ScriptError& error) {
        EXPECT_TRUE(error.TimedOut());
        // The text starts with the name of the context, "loop", not with the script name
        // "loop.js", and gives no line.
        EXPECT_EQ(error.what(), std::string("loop: The script ran longer than 100 ms and was stopped"));
    }
    // Far above the limit of 100 ms, so a slow machine does not fail the test, while a loop that
    // is stopped much too late does.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // A loop in a function that C++ calls is stopped too, and a try in the script cannot hold the stop back. So is
    // the same loop entered again, whose code the engine has optimized by then.
    const Value spin = context.Evaluate("(function () { try { for (;;) {} } catch (e) {} return 1; })");
    for (int call = 1; call <= 3; ++call) {
        const auto started = std::chrono::steady_clock::now();
        try {
            spin.Call();
            ADD_FAILURE() << "the loop ran on";
        } catch (const ScriptError& error) {
            EXPECT_TRUE(error.TimedOut()) << "call " << call;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "call " << call;
    }
    // The stop ended the script and not the context, which still evaluates.
    EXPECT_EQ(context.Evaluate("1 + 1").ToNumber(), 2);
}

TEST(NativeFunction, ScriptsCallItAndCatchWhatItThrows)
{
    const Context context("native");
    int calls = 0;
    // The function holds calls by reference, so it must not be called after this test has ended.
    const Value add = js::MakeFunction(context.Get(), "add", [&](const js::CallInfo& call) {
        // Counted before the check of the arguments, so the call that throws is included in the 3
        // expected below.
        ++calls;
        if (call.arguments.empty())
            throw std::invalid_argument("add takes numbers");
        double sum = 0;
        // Each argument is converted as a script would do it, so the text '3' counts as 3 and the
        // sum is 6.
        for (const Value& argument : call.arguments)
            sum += argument.ToNumber();
        return Value::Number(call.context, sum);
    });
    context.Global().SetProperty("add", add);
    EXPECT_EQ(context.Evaluate("add(1, 2, '3')").ToNumber(), 6);
    // The null is the value of this and does not appear among the arguments.
    EXPECT_EQ(context.Evaluate("add.call(null, 4, 5)").ToNumber(), 9);
    EXPECT_EQ(context.Evaluate("add.name").ToString(), "add");
    EXPECT_EQ(context.Evaluate("typeof add").ToString(), "function");
    EXPECT_EQ(context.Evaluate("try { add(); } catch (e) { e instanceof Error && e.message }").ToString(),
              "add takes numbers");
    EXPECT_EQ(calls, 3);

    // What a script throws through a native function reaches the outer script as the same value.
    const Value relay =
        js::MakeFunction(context.Get(), "relay", [](const js::CallInfo& call) { return call.Argument(0).Call(); });
    // In the script below the arrow function throws inside relay's C++ call. The test with ===
    // holds just for the same object, so a copy or a new error would fail it.
    context.Global().SetProperty("relay", relay);
    EXPECT_TRUE(
        context.Evaluate("const thrown = {}; try { relay(() => { throw thrown; }); } catch (e) { e === thrown }")
            .ToBoolean());
    // Calling a value that is no function also ends in a ScriptError.
    EXPECT_THROW((void)Value::Number(context.Get(), 1).Call(), ScriptError);
}

} // namespace
