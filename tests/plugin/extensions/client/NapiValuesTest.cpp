/*
 * Checks the conversions between script values and C++ values, and the promises that panels await,
 * against a script context on its own thread. A test body hands a closure to OnScript, which runs
 * it on that thread and blocks until it ends, so a closure may use the test's locals by reference.
 * Lines that the context logs are collected under a mutex and read from the test's thread
 * afterwards. The promises are made and settled on the test's thread; where a script awaits them,
 * they are attached to the context later.
 */
#include "plugin/extensions/client/api/NapiValues.h"

#include "platform/js/Context.h"
#include "platform/js/ScriptThread.h"
#include "platform/zek/napi/NodeApi.h"
#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/Promise.h"
#include "plugin/extensions/client/api/PanelPromises.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace zekclient;

/// A panel's context on its script thread; the helpers run there.
class NapiValuesTest : public testing::Test {
protected:
    NapiValuesTest()
    {
        // The wait keeps the constructor from returning before the context exists. The log
        // callback captures this and may run on the script thread while the test's thread reads,
        // hence its lock.
        context_ = thread_
                       .Call([this] {
                           return selk::seal_napi::Context::Create(thread_.MakeContext("panel"), thread_.Poster(),
                                                                   [this](const std::string& line) {
                                                                       const std::lock_guard lock(mutex_);
                                                                       logged_.push_back(line);
                                                                   });
                       })
                       .get();
    }
    ~NapiValuesTest() override
    {
        // The context is let go on the thread that made it, and before any member goes: members
        // are destroyed in reverse order, so mutex_ and logged_ would otherwise be gone while the
        // context could still log.
        thread_.Call([this] { context_.reset(); }).get();
    }

    template <typename Function>
    auto OnScript(Function function) -> std::invoke_result_t<Function&>
    {
        return thread_.Call(std::move(function)).get();
    }

    napi_value Eval(const std::string& source)
    {
        napi_value script = NapiCreateString(*context_, source);
        napi_value result = nullptr;
        // A failing script reports its source and leaves result null; ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_EQ(napi_run_script(context_->env, script, &result), napi_ok) << source;
        return result;
    }

    std::string Json(napi_value value)
    {
        // The value reaches the script through a global that each call overwrites. JSON keeps the
        // order in which the properties were added, which the order test relies on.
        napi_value global = nullptr;
        napi_get_global(context_->env, &global);
        napi_set_named_property(context_->env, global, "inspected", value);
        return NapiGetString(*context_, Eval("JSON.stringify(inspected)"));
    }

    std::vector<std::string> Logged()
    {
        const std::lock_guard lock(mutex_);
        return logged_;
    }

    js::ScriptThread thread_{"panel"};
    std::shared_ptr<selk::seal_napi::Context> context_;
    std::mutex mutex_;
    std::vector<std::string> logged_;
};

struct Reading {
    const char* source;
    std::int32_t integer;
    float real;
    bool boolean;
    const char* text;
};

TEST_F(NapiValuesTest, ReadersConvertAsScriptsDoAndGiveNeutralValuesForNothing)
{
    // Fractions are cut towards zero, so -3.9 reads as -3, and 1e12 stops at the largest 32-bit
    // number instead of wrapping.
    const Reading cases[] = {
        {"3.9", 3, 3.9f, true, "3.9"},
        {"-3.9", -3, -3.9f, true, "-3.9"},
        {"NaN", 0, 0.0f, false, "NaN"},
        {"'12'", 12, 12.0f, true, "12"},
        {"undefined", 0, 0.0f, false, "undefined"},
        {"null", 0, 0.0f, false, "null"},
        {"1e12", 2147483647, 1e12f, true, "1000000000000"},
        {"({})", 0, 0.0f, true, "[object Object]"},
    };
    OnScript([&] {
        for (const Reading& item : cases) {
            SCOPED_TRACE(item.source);
            const napi_value value = Eval(item.source);
            EXPECT_EQ(NapiGetInt32(*context_, value), item.integer);
            EXPECT_EQ(NapiGetFloat(*context_, value), item.real);
            EXPECT_EQ(NapiGetBool(*context_, value), item.boolean);
            EXPECT_EQ(NapiGetString(*context_, value), item.text);
        }
        EXPECT_EQ(NapiGetInt32(*context_, nullptr), 0);
        EXPECT_FALSE(NapiGetBool(*context_, nullptr));
        EXPECT_EQ(NapiToNumber(*context_, nullptr), 0.0);
        EXPECT_TRUE(NapiIsEmpty(*context_, nullptr));
        // Functions count as object-like, primitive texts do not, and a number is not boxed.
        EXPECT_FALSE(NapiIsObjectLike(*context_, Eval("'text'")));
        EXPECT_TRUE(NapiIsObjectLike(*context_, Eval("(() => 1)")));
        EXPECT_EQ(NapiToObject(*context_, Eval("5")), nullptr);
    });
}

TEST_F(NapiValuesTest, StringArraysAreReadOnlyFromArrays)
{
    OnScript([&] {
        EXPECT_THAT(NapiReadStringArray(*context_, Eval("[1, 'two', null, 2.5]")),
                    testing::ElementsAre("1", "two", "null", "2.5"));
        // An object with a length and indices is still no array, whereas the holes of a true one
        // count and read as undefined.
        EXPECT_THAT(NapiReadStringArray(*context_, Eval("({length: 2, 0: 'a', 1: 'b'})")), testing::IsEmpty());
        EXPECT_THAT(NapiReadStringArray(*context_, Eval("'ab'")), testing::IsEmpty());
        EXPECT_THAT(NapiReadStringArray(*context_, Eval("new Array(2)")),
                    testing::ElementsAre("undefined", "undefined"));
    });
}

TEST_F(NapiValuesTest, AnArrayLongerThanTheLimitReadsAsNothingAndIsLogged)
{
    OnScript([&] {
        // Setting the length makes 4294967295 holes without storing an element; refusing by length
        // spares walking them.
        EXPECT_THAT(NapiReadStringArray(*context_, Eval("const huge = []; huge.length = 4294967295; huge")),
                    testing::IsEmpty());
        const std::string atLimit = "Array(" + std::to_string(kMostArrayElementsRead) + ").fill('x')";
        // The limit itself is still read in full, so the log holds one line, the huge array's.
        EXPECT_EQ(NapiReadStringArray(*context_, Eval(atLimit)).size(), kMostArrayElementsRead);
    });
    EXPECT_THAT(Logged(),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("panel: "), testing::HasSubstr("4294967295"))));
}

TEST_F(NapiValuesTest, PropertiesAreSetInArgumentOrderAndAFailureSkipsOnlyItsOwn)
{
    OnScript([&] {
        const napi_value record = NapiMakeObjectWithStrings(*context_, "token", "Bearer x", "id", std::string("42"));
        EXPECT_EQ(Json(record), R"({"token":"Bearer x","id":"42"})");

        // The second key's setter throws: it is logged, and the pairs after it are still set.
        const napi_value guarded =
            Eval("Object.defineProperty({}, 'broken', {set() { throw new Error('refused'); }, enumerable: true})");
        NapiSetProperties(*context_, guarded, "first", true, "broken", std::string("x"), "nested",
                          NapiMakeObjectWithStrings(*context_, "k", "v"), "last", false);
        // The accessor without a getter reads as undefined, which JSON.stringify leaves out.
        EXPECT_EQ(Json(guarded), R"({"first":true,"nested":{"k":"v"},"last":false})");
    });
    EXPECT_THAT(Logged(), testing::ElementsAre("panel: line 1: Error: refused"));
}

TEST_F(NapiValuesTest, PanelPromisesSettleWithTextsAndALaterSettleReplacesTheOutcome)
{
    const auto resolved = MakeSharedNapiPromiseNamed("ZekClientHelper::GetThing");
    const auto rejected = MakeSharedNapiPromise();
    EXPECT_EQ(resolved->Label(), "ZekClientHelper::GetThing");
    ResolveNapiPromiseWithString(*resolved, "first");
    SettleNapiPromiseWithCString(*rejected, false, "User not signed in");
    {
        const std::lock_guard lock(rejected->mutex);
        EXPECT_TRUE(rejected->settled);
        EXPECT_FALSE(rejected->fulfilled);
    }
    // Not yet attached, the promise takes the later outcome and "first" is lost.
    SettleNapiPromiseWithString(*resolved, true, "second");
    std::promise<std::string> outcome;
    OnScript([&] {
        napi_value global = nullptr;
        napi_get_global(context_->env, &global);
        napi_set_named_property(context_->env, global, "resolved", resolved->Attach(context_));
        napi_set_named_property(context_->env, global, "rejected", rejected->Attach(context_));
        napi_value report = nullptr;
        // Node-API takes a plain function pointer, so the std::promise travels as the data
        // pointer; it must live until the script has reported, which the final get() ensures.
        napi_create_function(
            context_->env, "report", NAPI_AUTO_LENGTH,
            [](napi_env env, napi_callback_info info) -> napi_value {
                std::size_t argc = 1;
                napi_value argv[1];
                void* data = nullptr;
                napi_get_cb_info(env, info, &argc, argv, nullptr, &data);
                auto context = selk::seal_napi::Context::FromEnv(env);
                static_cast<std::promise<std::string>*>(data)->set_value(context->valueToString(argv[0]));
                return nullptr;
            },
            &outcome, &report);
        napi_set_named_property(context_->env, global, "report", report);
        Eval("Promise.all([resolved, rejected.catch(e => 'rejected: ' + e)]).then(v => report(v.join(' | ')))");
    });
    EXPECT_EQ(outcome.get_future().get(), "second | rejected: User not signed in");
}

} // namespace

namespace {

TEST_F(NapiValuesTest, AnAnswerLetGoUncalledRejectsItsPromiseAndACalledOneResolvesItOnce)
{
    // fulfilled means something only once settled is true, so settled is asked first.
    const auto outcome = [](const PanelPromise& promise) {
        const std::lock_guard lock(promise->mutex);
        return std::string(!promise->settled ? "pending" : promise->fulfilled ? "resolved" : "rejected");
    };
    // The three callbacks end differently: one is discarded at once, one is overwritten by a later
    // one, and one is called through a copy.
    const auto dropped = MakeSharedNapiPromise();
    const auto replaced = MakeSharedNapiPromise();
    const auto answered = MakeSharedNapiPromise();
    (void)ResolveWhenCalledElseReject(dropped, "Error: it failed");
    auto waiting = ResolveWhenCalledElseReject(replaced, "Error: it failed");
    EXPECT_EQ(outcome(replaced), "pending");
    // A later request takes the place of the earlier one's callback.
    waiting = ResolveWhenCalledElseReject(answered, "Error: it failed");
    {
        const auto copy = waiting;
        copy("the text");
    }
    // A second call, and then letting the callback go, must not change the outcome that the copy
    // settled.
    waiting("again");
    waiting = nullptr;
    EXPECT_EQ(outcome(dropped), "rejected");
    EXPECT_EQ(outcome(replaced), "rejected");
    EXPECT_EQ(outcome(answered), "resolved");
}

} // namespace
