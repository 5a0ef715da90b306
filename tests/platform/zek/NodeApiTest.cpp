#include "platform/zek/napi/NodeApi.h"

#include "platform/zek/seal/MessageSource.h"
#include "tests/platform/zek/ScriptFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

namespace {

class NodeApiTest : public ScriptFixture {
protected:
    napi_value Eval(const char* source)
    {
        napi_value script = nullptr;
        napi_value result = nullptr;
        EXPECT_EQ(napi_create_string_utf8(env_, source, NAPI_AUTO_LENGTH, &script), napi_ok);
        EXPECT_EQ(napi_run_script(env_, script, &result), napi_ok) << source;
        return result;
    }

    std::string Text(napi_value value)
    {
        std::size_t length = 0;
        EXPECT_EQ(napi_get_value_string_utf8(env_, value, nullptr, 0, &length), napi_ok);
        std::string text(length + 1, '\0');
        EXPECT_EQ(napi_get_value_string_utf8(env_, value, text.data(), text.size(), &length), napi_ok);
        text.resize(length);
        return text;
    }

    napi_value Key(const char* name)
    {
        napi_value key = nullptr;
        EXPECT_EQ(napi_create_string_utf8(env_, name, NAPI_AUTO_LENGTH, &key), napi_ok);
        return key;
    }

    napi_status LastErrorCode()
    {
        const napi_extended_error_info* info = nullptr;
        EXPECT_EQ(napi_get_last_error_info(env_, &info), napi_ok);
        return info->error_code;
    }
};

struct Coercion {
    const char* source;
    double number; // NaN where the language gives NaN.
    bool boolean;
    const char* text;
};

TEST_F(NodeApiTest, CoercesAsTheLanguageDoes)
{
    const Coercion cases[] = {
        {"'12'", 12, true, "12"},
        {"''", 0, false, ""},
        {"'x'", NAN, true, "x"},
        {"null", 0, false, "null"},
        {"undefined", NAN, false, "undefined"},
        {"[5]", 5, true, "5"},
        {"({})", NAN, true, "[object Object]"},
        {"true", 1, true, "true"},
        {"({valueOf() { return 7; }, toString() { return 'seven'; }})", 7, true, "seven"},
    };
    OnScript([&] {
        for (const Coercion& item : cases) {
            SCOPED_TRACE(item.source);
            const napi_value value = Eval(item.source);
            napi_value number = nullptr;
            napi_value boolean = nullptr;
            napi_value text = nullptr;
            ASSERT_EQ(napi_coerce_to_number(env_, value, &number), napi_ok);
            ASSERT_EQ(napi_coerce_to_bool(env_, value, &boolean), napi_ok);
            ASSERT_EQ(napi_coerce_to_string(env_, value, &text), napi_ok);
            double asNumber = 0;
            bool asBoolean = false;
            ASSERT_EQ(napi_get_value_double(env_, number, &asNumber), napi_ok);
            ASSERT_EQ(napi_get_value_bool(env_, boolean, &asBoolean), napi_ok);
            if (std::isnan(item.number))
                EXPECT_TRUE(std::isnan(asNumber));
            else
                EXPECT_EQ(asNumber, item.number);
            EXPECT_EQ(asBoolean, item.boolean);
            EXPECT_EQ(Text(text), item.text);
        }
    });
}

TEST_F(NodeApiTest, AThrowingConversionLeavesItsExceptionPendingAndTheLastErrorSaysSo)
{
    OnScript([&] {
        // A value that refuses to become a number; then undefined, which refuses to become an object.
        const napi_value hostile = Eval("({valueOf() { throw new RangeError('no number'); }})");
        napi_value result = nullptr;
        EXPECT_EQ(napi_coerce_to_number(env_, hostile, &result), napi_pending_exception);
        EXPECT_EQ(LastErrorCode(), napi_pending_exception);

        // While it waits, what would run script code is refused; what would not still works.
        napi_value undefined = nullptr;
        EXPECT_EQ(napi_get_undefined(env_, &undefined), napi_ok);
        EXPECT_EQ(napi_coerce_to_object(env_, undefined, &result), napi_pending_exception);
        bool pending = false;
        EXPECT_EQ(napi_is_exception_pending(env_, &pending), napi_ok);
        EXPECT_TRUE(pending);

        napi_value exception = nullptr;
        EXPECT_EQ(napi_get_and_clear_last_exception(env_, &exception), napi_ok);
        napi_value message = nullptr;
        EXPECT_EQ(napi_get_named_property(env_, exception, "message", &message), napi_ok);
        EXPECT_EQ(Text(message), "no number");

        EXPECT_EQ(napi_coerce_to_object(env_, undefined, &result), napi_pending_exception);
        EXPECT_EQ(napi_get_and_clear_last_exception(env_, &exception), napi_ok);
        bool isError = false;
        EXPECT_EQ(napi_is_error(env_, exception, &isError), napi_ok);
        EXPECT_TRUE(isError);

        // Nothing left: undefined, and a success clears the last error.
        EXPECT_EQ(napi_get_and_clear_last_exception(env_, &exception), napi_ok);
        napi_valuetype type = napi_object;
        EXPECT_EQ(napi_typeof(env_, exception, &type), napi_ok);
        EXPECT_EQ(type, napi_undefined);
        EXPECT_EQ(LastErrorCode(), napi_ok);

        // The wrong kind of value is an error of its own, with no exception.
        double number = 0;
        EXPECT_EQ(napi_get_value_double(env_, Eval("'5'"), &number), napi_number_expected);
        const napi_extended_error_info* info = nullptr;
        EXPECT_EQ(napi_get_last_error_info(env_, &info), napi_ok);
        EXPECT_EQ(info->error_code, napi_number_expected);
        EXPECT_NE(info->error_message, nullptr);
        EXPECT_EQ(napi_is_exception_pending(env_, &pending), napi_ok);
        EXPECT_FALSE(pending);
    });
}

TEST_F(NodeApiTest, PropertiesKeepTheOrderTheyWereSetInAndCreatingOneDefinesIt)
{
    OnScript([&] {
        napi_value object = nullptr;
        ASSERT_EQ(napi_create_object(env_, &object), napi_ok);
        for (const char* name : {"zeta", "alpha", "mid"}) {
            napi_value value = nullptr;
            ASSERT_EQ(napi_create_boolean(env_, true, &value), napi_ok);
            ASSERT_EQ(napi_set_property(env_, object, Key(name), value), napi_ok);
        }
        napi_value names = nullptr;
        ASSERT_EQ(napi_get_property_names(env_, object, &names), napi_ok);
        std::uint32_t count = 0;
        ASSERT_EQ(napi_get_array_length(env_, names, &count), napi_ok);
        std::vector<std::string> order;
        for (std::uint32_t index = 0; index < count; ++index) {
            napi_value name = nullptr;
            ASSERT_EQ(napi_get_element(env_, names, index, &name), napi_ok);
            order.push_back(Text(name));
        }
        EXPECT_THAT(order, testing::ElementsAre("zeta", "alpha", "mid"));

        // Setting goes through an inherited setter; creating makes an own property and leaves the setter alone.
        const napi_value guarded = Eval("globalThis.seen = []; Object.create({set name(v) { seen.push(v); }})");
        const napi_value text = context_->makeStringValue("given");
        ASSERT_EQ(napi_set_property(env_, guarded, Key("name"), text), napi_ok);
        ASSERT_EQ(napi_create_property(env_, guarded, Key("name"), text), napi_ok);
        napi_value global = nullptr;
        ASSERT_EQ(napi_get_global(env_, &global), napi_ok);
        ASSERT_EQ(napi_set_named_property(env_, global, "guarded", guarded), napi_ok);
        EXPECT_EQ(Run("seen.join() + ' ' + Object.keys(guarded) + ' ' + guarded.name"), "given name given");

        // A frozen object takes neither; creating says so.
        const napi_value frozen = Eval("Object.freeze({})");
        EXPECT_EQ(napi_create_property(env_, frozen, Key("x"), text), napi_generic_failure);
        EXPECT_EQ(napi_set_property(env_, Eval("5"), Key("x"), text), napi_object_expected);
    });
}

TEST_F(NodeApiTest, EmptyHandlesAreNotUndefinedAndScopesCloseInnermostFirst)
{
    OnScript([&] {
        bool empty = false;
        EXPECT_EQ(napi_is_empty(env_, nullptr, &empty), napi_ok);
        EXPECT_TRUE(empty);
        napi_value undefined = nullptr;
        ASSERT_EQ(napi_get_undefined(env_, &undefined), napi_ok);
        EXPECT_EQ(napi_is_empty(env_, undefined, &empty), napi_ok);
        EXPECT_FALSE(empty);
        napi_valuetype type = napi_undefined;
        EXPECT_EQ(napi_typeof(env_, nullptr, &type), napi_invalid_arg);

        napi_handle_scope outer = nullptr;
        napi_handle_scope inner = nullptr;
        ASSERT_EQ(napi_open_handle_scope(env_, &outer), napi_ok);
        ASSERT_EQ(napi_open_handle_scope(env_, &inner), napi_ok);
        EXPECT_EQ(napi_close_handle_scope(env_, outer), napi_handle_scope_mismatch);
        EXPECT_EQ(napi_close_handle_scope(env_, inner), napi_ok);
        EXPECT_EQ(napi_close_handle_scope(env_, outer), napi_ok);
        EXPECT_EQ(napi_close_handle_scope(env_, outer), napi_handle_scope_mismatch);
    });
}

TEST_F(NodeApiTest, NativeFunctionsReadTheirCallAndThrowToTheirCaller)
{
    struct Seen {
        std::size_t argc = 0;
        std::string first;
        void* data = nullptr;
        bool selfIsObject = false;
    };
    static Seen seen;
    static int marker = 0;
    const napi_callback echo = [](napi_env env, napi_callback_info info) -> napi_value {
        std::size_t argc = 3;
        napi_value argv[3] = {};
        napi_value self = nullptr;
        void* data = nullptr;
        napi_get_cb_info(env, info, &argc, argv, &self, &data);
        seen.argc = argc;
        seen.data = data;
        napi_valuetype type = napi_undefined;
        napi_typeof(env, self, &type);
        seen.selfIsObject = type == napi_object;
        char text[16] = {};
        std::size_t length = 0;
        if (napi_get_value_string_utf8(env, argv[0], text, sizeof text, &length) != napi_ok) {
            napi_throw_type_error(env, "E_TEXT", "echo takes a text");
            return nullptr;
        }
        seen.first = text;
        napi_typeof(env, argv[2], &type);
        return type == napi_undefined ? argv[0] : argv[2];
    };
    OnScript([&] {
        napi_value function = nullptr;
        ASSERT_EQ(napi_create_function(env_, "echo", NAPI_AUTO_LENGTH, echo, &marker, &function), napi_ok);
        napi_value global = nullptr;
        ASSERT_EQ(napi_get_global(env_, &global), napi_ok);
        ASSERT_EQ(napi_set_named_property(env_, global, "echo", function), napi_ok);
    });
    EXPECT_EQ(Run("({echo}).echo('hi', 2)"), "hi");
    EXPECT_EQ(seen.argc, 2u);
    EXPECT_EQ(seen.first, "hi");
    EXPECT_EQ(seen.data, &marker);
    EXPECT_TRUE(seen.selfIsObject);
    EXPECT_EQ(Run("echo.name + ' ' + typeof echo"), "echo function");
    EXPECT_EQ(Run("try { echo(1) } catch (e) { e.constructor.name + ' ' + e.code + ' ' + e.message }"),
              "TypeError E_TEXT echo takes a text");

    // A script exception inside a native call that the native side leaves pending reaches the outer script.
    OnScript([&] {
        const napi_value thrower = Eval("(function () { throw new Error('from inside'); })");
        napi_value result = nullptr;
        EXPECT_EQ(napi_call_function(env_, nullptr, thrower, 0, nullptr, &result), napi_pending_exception);
        napi_value exception = nullptr;
        EXPECT_EQ(napi_get_and_clear_last_exception(env_, &exception), napi_ok);
        napi_value sum = Eval("(function (a, b) { return a + b; })");
        napi_value arguments[] = {Eval("2"), Eval("3")};
        ASSERT_EQ(napi_call_function(env_, nullptr, sum, 2, arguments, &result), napi_ok);
        double five = 0;
        EXPECT_EQ(napi_get_value_double(env_, result, &five), napi_ok);
        EXPECT_EQ(five, 5);
        EXPECT_EQ(napi_call_function(env_, nullptr, Eval("3"), 0, nullptr, &result), napi_function_expected);
    });
}

TEST_F(NodeApiTest, TextsGoInAndOutWholeAndACutNeverSplitsACharacter)
{
    OnScript([&] {
        const std::string text = "a\xC3\xA9\xE2\x82\xAC"; // a, e acute, euro sign: 1 + 2 + 3 bytes.
        napi_value value = nullptr;
        ASSERT_EQ(napi_create_string_utf8(env_, text.data(), text.size(), &value), napi_ok);
        EXPECT_EQ(Text(value), text);
        const std::pair<std::size_t, const char*> cuts[] = {
            {1, ""}, {2, "a"}, {3, "a"}, {4, "a\xC3\xA9"}, {6, "a\xC3\xA9"}, {7, "a\xC3\xA9\xE2\x82\xAC"}};
        for (const auto& [size, expected] : cuts) {
            char buffer[8];
            std::memset(buffer, 'x', sizeof buffer);
            std::size_t copied = 99;
            ASSERT_EQ(napi_get_value_string_utf8(env_, value, buffer, size, &copied), napi_ok);
            EXPECT_STREQ(buffer, expected) << size;
            EXPECT_EQ(copied, std::strlen(expected));
        }
        EXPECT_EQ(napi_get_value_string_utf8(env_, Eval("1"), nullptr, 0, nullptr), napi_string_expected);
        EXPECT_EQ(context_->valueToString(Eval("[1, 'b', null]")), "1,b,");
        EXPECT_EQ(context_->valueToString(nullptr), "");
    });
}

TEST_F(NodeApiTest, PromisesAndArraysOfNodeApi)
{
    OnScript([&] {
        napi_deferred deferred = nullptr;
        napi_value promise = nullptr;
        ASSERT_EQ(napi_create_promise(env_, &deferred, &promise), napi_ok);
        napi_value global = nullptr;
        ASSERT_EQ(napi_get_global(env_, &global), napi_ok);
        ASSERT_EQ(napi_set_named_property(env_, global, "pending", promise), napi_ok);
        Eval("pending.then(v => globalThis.got = v)");
        ASSERT_EQ(napi_resolve_deferred(env_, deferred, context_->makeStringValue("done")), napi_ok);
        EXPECT_EQ(napi_resolve_deferred(env_, deferred, context_->makeStringValue("again")), napi_invalid_arg);

        napi_value array = nullptr;
        ASSERT_EQ(napi_create_array_with_length(env_, 3, &array), napi_ok);
        bool isArray = false;
        EXPECT_EQ(napi_is_array(env_, array, &isArray), napi_ok);
        EXPECT_TRUE(isArray);
        ASSERT_EQ(napi_set_element(env_, array, 1, context_->makeStringValue("one")), napi_ok);
        ASSERT_EQ(napi_set_named_property(env_, global, "array", array), napi_ok);
        EXPECT_EQ(napi_is_array(env_, Eval("({length: 1})"), &isArray), napi_ok);
        EXPECT_FALSE(isArray);
    });
    EXPECT_EQ(Run("got + ' ' + array.length + ' ' + (1 in array) + (0 in array)"), "done 3 truefalse");
}

} // namespace

namespace {

TEST_F(NodeApiTest, ExceptionsAreLoggedWithTheContextTheScriptAndTheLine)
{
    OnScript([&] {
        napi_value thrower = Eval("(function () {\n  undefinedName;\n})");
        napi_value result = nullptr;
        ASSERT_EQ(napi_call_function(env_, nullptr, thrower, 0, nullptr, &result), napi_pending_exception);
        napi_value exception = nullptr;
        ASSERT_EQ(napi_get_and_clear_last_exception(env_, &exception), napi_ok);
        const selk::seal_napi::MessageSource source{"ZekClientHelper::GetThing"};
        napi_value message = nullptr;
        context_->logException(exception, &source, false, &message);
        EXPECT_EQ(Text(message), "com.example.panel: line 2: ReferenceError: Can't find variable: undefinedName (in "
                                 "ZekClientHelper::GetThing)");
        bool pending = true;
        EXPECT_EQ(napi_is_exception_pending(env_, &pending), napi_ok);
        EXPECT_FALSE(pending);

        // Thrown again when asked; a conversion that throws is logged and gives the empty text.
        context_->logException(Eval("'plain'"), nullptr, true, nullptr);
        EXPECT_EQ(napi_is_exception_pending(env_, &pending), napi_ok);
        EXPECT_TRUE(pending);
        EXPECT_EQ(napi_get_and_clear_last_exception(env_, &exception), napi_ok);
        EXPECT_EQ(context_->valueToString(Eval("({toString() { throw new Error('no text'); }})")), "");
    });
    EXPECT_THAT(Logged(), testing::ElementsAre(testing::HasSubstr("ReferenceError"), "com.example.panel: plain",
                                               "com.example.panel: line 1: Error: no text (in valueToString)"));
}

} // namespace

namespace {

TEST_F(NodeApiTest, ExternalsCarryTheirPointerAndAreObjectsOfTheirOwnKind)
{
    static int payload = 7;
    OnScript([&] {
        napi_value external = nullptr;
        ASSERT_EQ(napi_create_external(env_, &payload, nullptr, nullptr, &external), napi_ok);
        napi_valuetype type = napi_undefined;
        ASSERT_EQ(napi_typeof(env_, external, &type), napi_ok);
        EXPECT_EQ(type, napi_external);
        void* data = nullptr;
        ASSERT_EQ(napi_get_value_external(env_, external, &data), napi_ok);
        EXPECT_EQ(data, &payload);
        EXPECT_EQ(napi_get_value_external(env_, Eval("({})"), &data), napi_invalid_arg);
        ASSERT_EQ(napi_typeof(env_, Eval("(function () {})"), &type), napi_ok);
        EXPECT_EQ(type, napi_function);
    });
}

} // namespace
