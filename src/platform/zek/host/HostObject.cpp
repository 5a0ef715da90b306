/*
 * Builds the script object `host`, whose methods check their arguments, fetch a callback record
 * and turn the callback's answer into a script value. InstallHostObject assembles the
 * host-specific, general and cloud-document families and puts the finished object on the global. A
 * call passes through the wrapper made by Method, which locks the context and opens a handle
 * scope, then through NumberOf and TextOf where the method needs them, and for the three families
 * through Offered to the host's function. Records are fetched anew at each call, so one set after
 * installation takes effect without installing again.
 */
#include "platform/zek/host/HostObject.h"

#include "platform/js/Context.h"
#include "platform/js/NativeFunction.h"
#include "platform/js/ScriptError.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/zek/host/ClientHostAPI.h"
#include "platform/zek/host/ShareSheetHostAPIProvider.h"
#include "platform/zek/napi/Environment.h"
#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/NAPIHandleScope.h"
#include "platform/zek/seal/Promise.h"
#include "platform/zek/seal/SelkCallbackInfo.h"

#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <thread>

namespace zek {
namespace {

using js::CallInfo;
using js::ScriptError;
using js::Value;
using selk::seal_napi::Context;

/// The body of one method of the object.
using Body = std::function<Value(const CallInfo& call, const std::shared_ptr<Context>& context)>;

// Reads the first argument as the number of a host function, or throws a TypeError that names the
// method. Whether the host knows the number is not checked here: a whole 32-bit number goes on to
// the callback, even a negative one.
std::int32_t NumberOf(const CallInfo& call, const std::string& method)
{
    const Value value = call.Argument(0);
    // A value of another type becomes NaN and so fails the test below: the text "19" is refused,
    // not converted.
    const double number = value.GetType() == Value::Type::Number ? value.ToNumber() : std::nan("");
    // Converting a double outside the integer's range is undefined in C++, so the range is settled
    // before the cast. 19 passes; 2.5 fails because trunc gives 2; 2147483648 fails as one above
    // the maximum.
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min()
        || number > std::numeric_limits<std::int32_t>::max())
        throw ScriptError(method + " takes the number of a host function first", "TypeError");
    return static_cast<std::int32_t>(number);
}

/// The text argument; absent when the script left it out or passed undefined.
std::optional<std::string> TextOf(const CallInfo& call, const std::string& method)
{
    const Value value = call.Argument(1);
    // Absence is kept apart from the empty text: most callers turn it into "" with value_or, while
    // the boolean methods pass it on as no argument. A null is not undefined, so it throws below.
    if (value.IsUndefined())
        return std::nullopt;
    if (value.GetType() != Value::Type::String)
        throw ScriptError(method + " takes a text as its second argument", "TypeError");
    return value.ToString();
}

// Gives back the callback, or throws when the record's member is empty, where calling it would
// raise std::bad_function_call instead of a TypeError that names the method. The result refers to
// the argument, and callers pass a member of a temporary record, so they must call it within the
// same expression or copy it, as `const auto make = Offered(...)` does.
template <typename Function>
const Function& Offered(const Function& function, const std::string& method)
{
    if (!function)
        throw ScriptError("The host offers no " + method, "TypeError");
    return function;
}

// Wraps a body as a script function. The function holds the context weakly: it hangs from the
// context's own global, and a strong pointer would let the two keep each other alive. A call that
// comes after the context has gone throws, and the locked pointer keeps the context for the length
// of the body.
Value Method(const std::shared_ptr<Context>& context, const std::string& name, Body body)
{
    return js::MakeFunction(context->Script().Get(), name,
                            [weak = std::weak_ptr<Context>(context), body](const CallInfo& call) {
                                const auto alive = weak.lock();
                                if (!alive)
                                    throw ScriptError("The extension's runtime has closed");
                                // The handles that the call makes go with it; the answer holds its own value.
                                const selk::seal_napi::NAPIHandleScope scope(alive);
                                return body(call, alive);
                            });
}

Value PromiseFor(const std::shared_ptr<selk::seal_napi::Promise>& promise, const std::shared_ptr<Context>& context)
{
    if (!promise)
        return Value::Undefined(context->Script().Get());
    // Attach answers with a handle, which is good only while its scope is open; the Value returned
    // is a copy taken before Method closes that scope.
    return napi_env__::Get(promise->Attach(context));
}

// Adds its methods straight to `host`, where the other two families get objects of their own. The
// bodies keep one order: the number is checked first, then any text, then whether the kind is
// offered. A bad number is therefore reported even for a kind that the host leaves empty.
void AddHostSpecific(const Value& host, const std::shared_ptr<Context>& context)
{
    namespace api = lumozekhost::tessary;
    // Bodies capture this bare reference and not the context, which would bring back the strong
    // hold that Method avoids. It is used only inside a call, while Method keeps the context
    // alive.
    const JSContextRef ref = context->Script().Get();
    host.SetProperty("text", Method(context, "host.text", [ref](const CallInfo& call, const auto&) {
                         const auto number = api::StringReturnCallbackType(NumberOf(call, "host.text"));
                         const std::string text = TextOf(call, "host.text").value_or("");
                         return Value::String(
                             ref, Offered(api::GetClientHostAPIObject().stringReturn, "host.text")(number, text));
                     }));
    host.SetProperty("boolean", Method(context, "host.boolean", [ref](const CallInfo& call, const auto&) {
                         const auto number = api::BooleanResultCallbackType(NumberOf(call, "host.boolean"));
                         const auto text = TextOf(call, "host.boolean");
                         // The record takes boost's optional, so the standard one is converted by
                         // hand. host.boolean(14) reaches the host as none and host.boolean(14,
                         // "") as an empty text.
                         const boost::optional<std::string> argument =
                             text ? boost::optional<std::string>(*text) : boost::none;
                         return Value::Boolean(ref, Offered(api::GetClientHostAPIObject().booleanResult,
                                                            "host.boolean")(number, argument));
                     }));
    host.SetProperty("integer", Method(context, "host.integer", [ref](const CallInfo& call, const auto&) {
                         const auto number = api::IntegerReturnCallbackType(NumberOf(call, "host.integer"));
                         return Value::Number(
                             ref, Offered(api::GetClientHostAPIObject().integerReturn, "host.integer")(number));
                     }));
    host.SetProperty("real", Method(context, "host.real", [ref](const CallInfo& call, const auto&) {
                         const auto number = api::FloatReturnCallbackType(NumberOf(call, "host.real"));
                         return Value::Number(ref,
                                              Offered(api::GetClientHostAPIObject().floatReturn, "host.real")(number));
                     }));
    host.SetProperty("action", Method(context, "host.action", [](const CallInfo& call, const auto&) {
                         const auto number = api::ActionToPerformType(NumberOf(call, "host.action"));
                         const std::string text = TextOf(call, "host.action").value_or("");
                         Offered(api::GetClientHostAPIObject().actionToPerform, "host.action")(number, text);
                         return Value();
                     }));
    host.SetProperty("promise", Method(context, "host.promise", [](const CallInfo& call, const auto& context) {
                         const std::int32_t number = NumberOf(call, "host.promise");
                         // The count of arguments picks the callback, not their values.
                         // host.promise(9) calls the kind without a text, while host.promise(3,
                         // undefined) has two arguments and calls the text kind with "".
                         if (call.arguments.size() < 2) {
                             const auto make = Offered(api::GetClientHostAPIObject().promiseReturn, "host.promise");
                             return PromiseFor(make(api::PromiseReturnCallbackType(number)), context);
                         }
                         const std::string text = TextOf(call, "host.promise").value_or("");
                         const auto make =
                             Offered(api::GetClientHostAPIObject().promiseReturnStrArgs, "host.promise with a text");
                         return PromiseFor(make(api::PromiseReturnStrArgsCallbackType(number), text), context);
                     }));
    host.SetProperty("info", Method(context, "host.info", [](const CallInfo& call, const auto& context) {
                         const auto number = api::SelkCallbackType(NumberOf(call, "host.info"));
                         const auto callback = Offered(api::GetClientHostAPIObject().selkCallback, "host.info");
                         selk::seal_napi::SelkCallbackInfo info;
                         info.context = context;
                         // Everything after the number goes through unchecked: host.info(2, a, b)
                         // gives argv [a, b] and argc 2. The handles lie in the scope that Method
                         // opened, so they are good only until this call returns.
                         for (std::size_t index = 1; index < call.arguments.size(); ++index)
                             info.argv.push_back(context->env->Push(call.arguments[index]));
                         info.argc = info.argv.size();
                         callback(number, info);
                         return Value();
                     }));
}

// Uses a record and number spaces of its own, so a number may name another function here than in
// the host-specific family. Its text callback takes the number alone, and a second argument to
// host.general.text is ignored.
Value GeneralFamily(const std::shared_ptr<Context>& context)
{
    namespace api = lumozekhost;
    const JSContextRef ref = context->Script().Get();
    const Value general = Value::Object(ref);
    general.SetProperty("text", Method(context, "host.general.text", [ref](const CallInfo& call, const auto&) {
                            const auto number = api::StringReturnCallbackType(NumberOf(call, "host.general.text"));
                            return Value::String(
                                ref, Offered(api::GetClientHostAPIObject().stringReturn, "host.general.text")(number));
                        }));
    general.SetProperty("boolean", Method(context, "host.general.boolean", [ref](const CallInfo& call, const auto&) {
                            const auto number = api::BooleanResultCallbackType(NumberOf(call, "host.general.boolean"));
                            const auto text = TextOf(call, "host.general.boolean");
                            const auto callback =
                                Offered(api::GetClientHostAPIObject().booleanResult, "host.general.boolean");
                            // This record takes the standard optional, so the text goes on without
                            // the conversion that host.boolean needs.
                            return Value::Boolean(ref, callback(number, text));
                        }));
    general.SetProperty("integer", Method(context, "host.general.integer", [ref](const CallInfo& call, const auto&) {
                            const auto number = api::IntegerReturnCallbackType(NumberOf(call, "host.general.integer"));
                            return Value::Number(ref, Offered(api::GetClientHostAPIObject().integerReturn,
                                                              "host.general.integer")(number));
                        }));
    general.SetProperty("action", Method(context, "host.general.action", [](const CallInfo& call, const auto&) {
                            const auto number = api::ActionToPerformType(NumberOf(call, "host.general.action"));
                            const std::string text = TextOf(call, "host.general.action").value_or("");
                            Offered(api::GetClientHostAPIObject().actionToPerform, "host.general.action")(number, text);
                            return Value();
                        }));
    return general;
}

/// The script's promise for the text that the host's promise will be given: at once when it has been, else when
/// it is, waited for beside the script so that the script runs on.
Value PromiseForText(std::shared_ptr<std::promise<std::string>> text, const std::shared_ptr<Context>& context)
{
    if (!text)
        return Value::Undefined(context->Script().Get());
    // The script's promise is made and attached here, on the script thread, before anything can
    // settle it. The script value stays with this function; the waiting thread gets only `settled`
    // and the future.
    auto settled = std::make_shared<selk::seal_napi::Promise>("host.cdo.promise");
    const Value promise = PromiseFor(settled, context);
    // get_future works once for each std::promise and throws std::future_error after that, so the
    // host must give a new promise for each call. The future is shared because it cannot be
    // copied, while the `settle` lambda is copied into the thread.
    auto future = std::make_shared<std::future<std::string>>(text->get_future());
    // Gives up this function's share before any waiting. If the host has already dropped an
    // unanswered promise, it is destroyed here, its future turns ready with a broken-promise
    // error, and the check below sees that at once.
    text.reset();
    // Must run only once, since get() uses up the future; the two branches below see to that.
    // get() gives the text or rethrows the error stored in its place, which becomes a rejection.
    // No script value is made directly here, as this may be the waiting thread: the lambdas carry
    // plain strings and build the value from the context they are given.
    const auto settle = [settled, future] {
        try {
            settled->resolve([value = future->get()](const std::shared_ptr<Context>& context) {
                return context->makeStringValue(value);
            });
        } catch (const std::exception& error) {
            // The message is copied into the lambda, because `error` does not outlive this
            // handler.
            settled->reject([reason = std::string(error.what())](const std::shared_ptr<Context>& context) {
                return context->env->Push(Value::Error(context->Script().Get(), reason));
            });
        }
    };
    // A wait of zero only asks. A text that the host gave before its function returned is settled
    // on the spot and costs no thread.
    if (future->wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        settle();
    else
        std::thread([future, settle] {
            // A host that drops its promise breaks it, which settles this one too; one that never answers is
            // waited for until the application quits.
            while (future->wait_for(std::chrono::milliseconds(200)) != std::future_status::ready)
                if (lumocore::appstatemanager::WillTerminate())
                    return;
            // Reached as soon as the future is ready: wait_for returns early then, so the 200 ms
            // limit how late termination is noticed, not how late the text arrives.
            settle();
        }).detach();
    return promise;
}

// `text` and `promise` share one number type here. The first needs its answer within the call; the
// second gets a std::promise, which PromiseForText turns into a script promise.
Value CloudDocumentFamily(const std::shared_ptr<Context>& context)
{
    namespace api = lumozekhost::cdo;
    const JSContextRef ref = context->Script().Get();
    const Value cdo = Value::Object(ref);
    cdo.SetProperty("text", Method(context, "host.cdo.text", [ref](const CallInfo& call, const auto&) {
                        const auto number = api::StringReturnCallbackType(NumberOf(call, "host.cdo.text"));
                        return Value::String(ref,
                                             Offered(api::GetCdoClientHostAPIObject().text, "host.cdo.text")(number));
                    }));
    cdo.SetProperty("boolean", Method(context, "host.cdo.boolean", [ref](const CallInfo& call, const auto&) {
                        const auto number = api::BoolReturnCallbackType(NumberOf(call, "host.cdo.boolean"));
                        return Value::Boolean(
                            ref, Offered(api::GetCdoClientHostAPIObject().boolean, "host.cdo.boolean")(number));
                    }));
    cdo.SetProperty("action", Method(context, "host.cdo.action", [](const CallInfo& call, const auto&) {
                        const auto number = api::ActionToPerformType(NumberOf(call, "host.cdo.action"));
                        const std::string text = TextOf(call, "host.cdo.action").value_or("");
                        // The flag is not checked as the text is but goes by truthiness: 1 counts
                        // as true, and a flag left out as false.
                        Offered(api::GetCdoClientHostAPIObject().action,
                                "host.cdo.action")(number, text, call.Argument(2).ToBoolean());
                        return Value();
                    }));
    cdo.SetProperty("promise", Method(context, "host.cdo.promise", [](const CallInfo& call, const auto& context) {
                        const auto number = api::StringReturnCallbackType(NumberOf(call, "host.cdo.promise"));
                        const auto make = Offered(api::GetCdoClientHostAPIObject().promiseText, "host.cdo.promise");
                        return PromiseForText(make(number), context);
                    }));
    return cdo;
}

} // namespace

// The object is completed first and set on the global last, so no script can find it half built.
void InstallHostObject(const std::shared_ptr<Context>& context)
{
    const Value host = Value::Object(context->Script().Get());
    AddHostSpecific(host, context);
    host.SetProperty("general", GeneralFamily(context));
    host.SetProperty("cdo", CloudDocumentFamily(context));
    host.SetProperty("theme", Method(context, "host.theme", [](const CallInfo& call, const auto&) {
                         // This does not go through Offered: with no theme callback the answer is
                         // an empty text, not an error. The callback is copied, since the record
                         // it comes from is a temporary.
                         const auto themeName = lumozekhost::GetUIThemeInfoAPIObject().themeName;
                         return Value::String(call.context, themeName ? themeName() : std::string());
                     }));
    host.SetProperty(
        "client", Method(context, "host.client", [](const CallInfo& call, const auto&) {
            // The facts that the client gave the framework when it started: its version, as
            // "major.minor.patch", and its build number.
            const Value facts = Value::Object(call.context);
            facts.SetProperty("version", Value::String(call.context, lumocore::config::GetClientVersion()));
            facts.SetProperty("build", Value::String(call.context, lumocore::config::GetClientBuildNumber()));
            return facts;
        }));
    host.SetProperty("addCallback", Method(context, "host.addCallback", [](const CallInfo& call, const auto& context) {
                         const Value name = call.Argument(0);
                         const Value function = call.Argument(1);
                         // Both arguments are checked before a listener is made, so a refused call
                         // leaves the registry as it was.
                         if (name.GetType() != Value::Type::String || !function.IsFunction())
                             throw ScriptError("host.addCallback takes a callback name and a function", "TypeError");
                         auto listener = std::make_shared<lumozekhost::ShareSheetHostAPIProvider::Listener>();
                         // The registry lasts as long as the process, so the listener holds the
                         // context weakly and does not keep a closed runtime alive. The function
                         // is held by value and stays even when the script drops its own
                         // reference.
                         listener->context = context;
                         listener->receiver = Value::Undefined(call.context);
                         listener->function = function;
                         // Names may repeat: the registry is a multimap, so adding the same
                         // function twice files two listeners.
                         lumozekhost::ShareSheetHostAPIProvider::Instance()->AddListener(name.ToString(),
                                                                                         std::move(listener));
                         return Value();
                     }));
    context->Script().Global().SetProperty("host", host);
}

} // namespace zek
