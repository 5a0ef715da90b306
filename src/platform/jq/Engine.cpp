/*
 * Runs scripts in a JavaScriptCore context and carries values, calls and errors between it and the
 * core. evaluate and callFunction mark the engine as running, convert with toScript and
 * fromScript, and turn whatever is thrown into a code plus an entry in lastError. Live objects
 * cross as wrappers, and their factories appear as global constructors that defineClass installs.
 * A shared, locked list of engines lets a context find its engine and lets class changes reach
 * them all.
 */
#include "platform/jq/Engine.h"

#include "platform/jq/Array.h"
#include "platform/jq/EngineImpl.h"
#include "platform/jq/FileSpec.h"
#include "platform/jq/ScriptObject.h"

#include "platform/js/NativeFunction.h"
#include "platform/js/String.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace JqScript {

namespace {

using JqCore::Error;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace ErrorCode = JqCore::ErrorCode;

/// Every engine, in order of creation. Engines live on their own threads, but the list is shared.
struct Engines {
    std::mutex mutex;
    std::vector<Engine::Impl*> all;
    /// Moves on whenever an engine goes, so that answers kept about engines are asked again.
    std::atomic<std::uint64_t> generation{1};
};

Engines& AllEngines()
{
    static Engines engines;
    return engines;
}

// The engines now running on this thread, innermost last; RunningEngine pushes and pops, and
// getCurrent reads the end.
thread_local std::vector<Engine*> running;

/// Makes script constructors of factories as they are added.
void OnFactoryAdded(const String& className, std::uint32_t scope)
{
    // The list is copied under the lock and used after it. defineClass evaluates script, and
    // Impl::of takes the same mutex, which is not recursive, so holding it here could block this
    // thread on itself.
    std::vector<Engine*> engines;
    {
        auto& all = AllEngines();
        const std::lock_guard lock(all.mutex);
        for (auto* impl : all.all)
            engines.push_back(&impl->owner);
    }
    for (Engine* engine : engines)
        if ((engine->getScope() & scope & JqCore::kCategoryMask) != 0)
            engine->defineClass(className);
}

js::Value MakeConstructor(Engine::Impl& engine, const String& className)
{
    // The function can outlive the engine, so it shares a pointer to the engine pointer, which the
    // engine's destructor sets to null.
    std::shared_ptr<Engine*> self = engine.self;
    return js::MakeFunction(engine.context.Get(), className.encode(), [self, className](const js::CallInfo& call) {
        Engine* owner = *self;
        auto* impl = Engine::Impl::of(call.context);
        if (!owner || !impl)
            throw js::ScriptError("The engine is gone");
        // Looked up at each call, not once: a script may have kept the constructor from before its
        // class was invalidated, and such a call has to fail.
        LiveObject* prototype = LiveObject::getFactory(className, impl->scope);
        if (!prototype || impl->invalidClasses.contains(className)) {
            const js::Value thrown = impl->scriptErrorFor(Error(), ErrorCode::kInvalidObject, className);
            throw js::ScriptError(call.context, thrown.Get());
        }
        JqCore::Array args;
        for (const js::Value& argument : call.arguments)
            args.add(impl->fromScript(argument));
        RefPtr<LiveObject> made;
        Error error;
        // Construction takes two steps, cloning the factory object and then initializing the clone
        // with the arguments. A clone that answers 0 but leaves no object is reported as
        // kMissingObject.
        int code = prototype->clone(made, &error);
        if (code == 0 && made)
            code = made->initialize(args, &error);
        if (code || !made) {
            const js::Value thrown = impl->scriptErrorFor(error, code ? code : ErrorCode::kMissingObject, className);
            throw js::ScriptError(call.context, thrown.Get());
        }
        return impl->toScript(Variant(made));
    });
}

/// The class object's own members are the constructor's: `Velt.version`, `Event.AT_TARGET`. A name that the
/// class object serves is read and written there; everything else is the constructor function's.
js::Value WithClassMembers(Engine::Impl& engine, const js::Value& constructor, LiveObject& classObject)
{
    // `prototype` and symbol keys go to the constructor, so `instanceof` and the language's own
    // lookups see the real function. There is no trap for construction, so `new` on the proxy
    // reaches the constructor unchanged.
    static constexpr std::string_view kForward = R"((function (ctor, members) {
        const served = (k) => typeof k === 'string' && k !== 'prototype' && k in members;
        return new Proxy(ctor, {
            get(t, k, r) { return served(k) ? members[k] : Reflect.get(t, k, r); },
            set(t, k, v, r) { if (served(k)) { members[k] = v; return true; } return Reflect.set(t, k, v, r); },
            has(t, k) { return served(k) || k in t; }
        });
    }))";
    const js::Value forward = engine.context.Evaluate(kForward);
    const js::Value arguments[] = {constructor, engine.wrap(classObject)};
    return forward.Call(arguments);
}

/// The script's position of an error, when the engine gave one.
void AddPosition(Error& error, const js::ScriptError& thrown)
{
    // A line of 0 or less means that no position is known. The column is lowered by one and kept
    // from going negative: 5 becomes 4, 0 stays 0.
    if (thrown.Line() > 0)
        error.setPosition(
            JqCore::ErrorInfo(thrown.Line(), std::max(thrown.Column() - 1, 0), String(thrown.ScriptName())));
}

} // namespace

String TextOf(JSStringRef string)
{
    const auto& engine = js::Engine();
    const auto* characters = engine.JSStringGetCharactersPtr(string);
    // The explicit length keeps text with embedded zero characters whole.
    const std::size_t length = engine.JSStringGetLength(string);
    return String(std::u16string_view(reinterpret_cast<const char16_t*>(characters), length));
}

RunningEngine::RunningEngine(Engine::Impl& engine)
    : engine_(engine)
{
    // Pushing and counting go together with the destructor's pop, so these objects must nest
    // strictly, as locals do.
    running.push_back(&engine.owner);
    ++engine_.depth;
}

RunningEngine::~RunningEngine()
{
    running.pop_back();
    // Only the outermost run sweeps. When a script calls a live object that evaluates again, depth
    // goes 1, 2, 1, 0, and the wrappers are swept at 0, when no outer call of this engine still
    // works with them.
    if (--engine_.depth == 0)
        engine_.sweepWrappers();
    ReleaseFinalizedObjects();
}

// The context is built from the member `name`, because `engineName` has been moved from by then;
// `name` therefore has to be declared before `context`.
Engine::Impl::Impl(Engine& owner, String engineName, std::uint32_t engineScope)
    : owner(owner)
    , name(std::move(engineName))
    , scope(engineScope)
    , context(name.encode())
    , self(std::make_shared<Engine*>(&owner))
{
}

Engine::Impl* Engine::Impl::of(JSContextRef jsContext)
{
    // Members of live objects ask for their engine at every access: the last answer is kept per thread, until an
    // engine goes.
    thread_local JSContextRef lastContext = nullptr;
    thread_local Impl* lastEngine = nullptr;
    thread_local std::uint64_t lastGeneration = 0;
    auto& all = AllEngines();
    // Read before the search, so that an engine that goes meanwhile spoils the kept answer. If 7
    // is read here and the count moves to 8 during the search, the answer is stored under 7 and
    // the next call searches again.
    const std::uint64_t generation = all.generation.load(std::memory_order_acquire);
    if (jsContext && jsContext == lastContext && generation == lastGeneration)
        return lastEngine;
    // A context unknown to js::Context answers null and leaves the kept answer as it was.
    js::Context* context = js::Context::From(jsContext);
    if (!context)
        return nullptr;
    const std::lock_guard lock(all.mutex);
    const auto it = std::find_if(all.all.begin(), all.all.end(), [&](Impl* e) { return &e->context == context; });
    Impl* found = it == all.all.end() ? nullptr : *it;
    lastContext = jsContext;
    lastEngine = found;
    lastGeneration = generation;
    return found;
}

JSObjectRef Engine::Impl::makeArray(const JqCore::Array& array)
{
    // Numbers, booleans, null and undefined are no objects of the collector's, so they need no protection while the
    // array is made: a list of numbers, as bounds are, costs one call for each and none to protect and release it.
    const JSContextRef ctx = context.Get();
    const auto& engine = js::Engine();
    std::vector<JSValueRef> refs;
    refs.reserve(array.getLength());
    // The refs lie in heap memory, which the collector does not scan, so strings, objects and
    // nested arrays are held here until the new array refers to them.
    std::vector<js::Value> held;
    for (const auto& element : array) {
        switch (element.getKind()) {
        case Variant::Kind::kUndefined:
            refs.push_back(engine.JSValueMakeUndefined(ctx));
            break;
        case Variant::Kind::kNull:
            refs.push_back(engine.JSValueMakeNull(ctx));
            break;
        case Variant::Kind::kBool:
            refs.push_back(engine.JSValueMakeBoolean(ctx, element.getBool()));
            break;
        case Variant::Kind::kNumber:
            refs.push_back(engine.JSValueMakeNumber(ctx, element.getNumber()));
            break;
        default:
            refs.push_back(held.emplace_back(toScript(element)).Get());
            break;
        }
    }
    JSValueRef exception = nullptr;
    JSObjectRef made = engine.JSObjectMakeArray(ctx, refs.size(), refs.data(), &exception);
    if (exception)
        throw js::ScriptError(ctx, exception);
    // The array is returned unprotected; toScript puts it into a js::Value at once.
    return made;
}

JSObjectRef Engine::Impl::makeNumberArray(std::initializer_list<double> numbers)
{
    // Numbers need no protection while the array is made: a point answered by every lineTo costs no more than it.
    const JSContextRef ctx = context.Get();
    const auto& engine = js::Engine();
    // Room for four numbers: a point uses two and a rectangle four. A fifth would make at() throw
    // std::out_of_range.
    std::array<JSValueRef, 4> refs{};
    std::size_t count = 0;
    for (const double number : numbers)
        refs.at(count++) = engine.JSValueMakeNumber(ctx, number);
    JSValueRef exception = nullptr;
    JSObjectRef made = engine.JSObjectMakeArray(ctx, count, refs.data(), &exception);
    if (exception)
        throw js::ScriptError(ctx, exception);
    return made;
}

js::Value Engine::Impl::toScript(const Variant& value)
{
    const JSContextRef ctx = context.Get();
    switch (value.getKind()) {
    case Variant::Kind::kUndefined:
        return js::Value::Undefined(ctx);
    case Variant::Kind::kNull:
        return js::Value::Null(ctx);
    case Variant::Kind::kBool:
        return js::Value::Boolean(ctx, value.getBool());
    case Variant::Kind::kNumber:
        return js::Value::Number(ctx, value.getNumber());
    case Variant::Kind::kString:
        return js::Value::String(ctx, value.getString().view());
    case Variant::Kind::kLiveObject:
        return wrap(*value.getLiveObject());
    case Variant::Kind::kPoint: {
        const auto p = value.getPoint();
        return {ctx, makeNumberArray({p.x, p.y})};
    }
    case Variant::Kind::kRect: {
        const auto r = value.getRect();
        return {ctx, makeNumberArray({r.left, r.top, r.right, r.bottom})};
    }
    case Variant::Kind::kArray:
        return {ctx, makeArray(*value.getArray())};
    case Variant::Kind::kFile:
        return js::Value::String(ctx, value.getFileSpec()->getPath().view());
    case Variant::Kind::kScriptObject:
        break;
    }
    // Only script objects get here, since every other kind has returned above.
    JqCore::ScriptObject& object = *value.getScriptObject();
    // An object of this context goes back as its own value, so a script that gets it back sees the
    // same object and not a copy.
    if (js::Value own = ScriptValueOf(object, ctx); !own.IsEmpty())
        return own;
    // An object of another engine: its function is called there; its data is copied.
    if (object.isFunction()) {
        RefPtr<JqCore::ScriptObject> held(&object);
        return js::MakeFunction(ctx, "", [held](const js::CallInfo& call) -> js::Value {
            auto* impl = Engine::Impl::of(call.context);
            if (!impl)
                throw js::ScriptError("The engine is gone");
            JqCore::Array args;
            for (const js::Value& argument : call.arguments)
                args.add(impl->fromScript(argument));
            Variant result;
            Error error;
            if (const int code = held->call(LiveObjectOf(call.context, call.self.Get()), args, result, &error))
                throw js::ScriptError(call.context, impl->scriptErrorFor(error, code, u"").Get());
            return impl->toScript(result);
        });
    }
    JqCore::Array elements;
    // Elements are converted through toScript again, so nested arrays and objects are copied as
    // well.
    if (object.getElements(elements, false))
        return toScript(Variant(std::move(elements)));
    std::vector<std::pair<String, Variant>> properties;
    // Only plain objects are copied member by member; an object of another class ends as its text
    // below.
    if (object.getClassText() == String(u"Object") && object.getProperties(properties)) {
        js::Value copy = js::Value::Object(ctx);
        for (const auto& [key, property] : properties)
            copy.SetProperty(key.encode(), toScript(property));
        return copy;
    }
    return js::Value::String(ctx, object.toString().view());
}

Variant Engine::Impl::fromScript(JSValueRef value)
{
    const JSContextRef ctx = context.Get();
    const auto& engine = js::Engine();
    if (!value)
        return {};
    switch (engine.JSValueGetType(ctx, value)) {
    case kJSTypeUndefined:
        return {};
    case kJSTypeNull:
        return Variant::null();
    case kJSTypeBoolean:
        return Variant(engine.JSValueToBoolean(ctx, value));
    case kJSTypeNumber:
        return Variant(engine.JSValueToNumber(ctx, value, nullptr));
    case kJSTypeString:
        return Variant(String(js::Value(ctx, value).ToUtf16()));
    case kJSTypeObject:
        if (engine.JSValueIsObjectOfClass(ctx, value, LiveObjectClass())) {
            // The wrapper can outlast its live object, and then the script's value reaches the
            // core as null.
            LiveObject* object = LiveObjectOf(ctx, value);
            if (!object)
                return Variant::null();
            // The core holds the object again: this wrapper stands for it from now on, as it did for the script.
            if (!wrappers.contains(object)) {
                // Protected only when the map has no entry yet, so that each entry stands for one
                // protection. Protecting on every pass would pile up counts, and the wrapper could
                // then never be collected.
                engine.JSValueProtect(ctx, value);
                wrappers.emplace(object, const_cast<JSObjectRef>(value));
            }
            return Variant(object);
        }
        return Variant(MakeScriptObject(*this, js::Value(ctx, value)));
    default:
        // Symbols and big integers reach the core as their text.
        return Variant(String(js::Value(ctx, value).ToUtf16()));
    }
}

js::Value Engine::Impl::scriptErrorFor(const Error& error, int code, const String& member)
{
    String text;
    // The error's own text is used only if it belongs to this code and its newest entry adds an
    // argument or text. Otherwise the message is built from the code and `member`, as when a clone
    // fails with an empty error.
    if (!error.isEmpty() && error.getCode() == code) {
        const auto& newest = error.getEntries().back();
        if (newest.argument || newest.text)
            text = error.getFullText();
    }
    if (text.isEmpty())
        text = Error::format(code, member.isEmpty() ? std::nullopt : std::optional<String>(member));
    js::Value thrown = js::Value::Error(context.Get(), text.encode());
    // record reads this property back, so a core code thrown into a script and left uncaught comes
    // out of evaluate as the same code.
    thrown.SetProperty("number", js::Value::Number(context.Get(), code));
    return thrown;
}

int Engine::Impl::recordCode(int code, const String& text)
{
    // Earlier entries go first, so lastError describes this failure alone. The code is returned so
    // that callers can record and return in one statement.
    lastError.clear();
    Error::Entry entry{code, std::nullopt, 0, std::nullopt};
    entry.text = text;
    lastError.push(std::move(entry));
    return code;
}

int Engine::Impl::record(const js::ScriptError& thrown)
{
    // Tried in order: a timeout, a syntax error, then a thrown object with a usable `number`;
    // anything else stays general.
    int code = ErrorCode::kGeneral;
    String text(thrown.Message());
    if (thrown.TimedOut()) {
        code = ErrorCode::kTimeout;
    } else if (thrown.Message().starts_with("SyntaxError")) {
        code = ErrorCode::kSyntax;
    } else if (const js::Value& value = thrown.Thrown(); !value.IsEmpty() && value.IsObject()) {
        // Reading a property may run a script getter that throws. What was found so far then
        // stands: if `message` throws after `number` was read, the new code is kept with the
        // original text.
        try {
            const js::Value number = value.GetProperty("number");
            // Only a finite whole number other than 0 counts as a code, since 0 would read as
            // success. 1.5, NaN and the text "5" leave the general code.
            if (number.GetType() == js::Value::Type::Number && std::isfinite(number.ToNumber())
                && number.ToNumber() == std::trunc(number.ToNumber()) && number.ToNumber() != 0) {
                code = number.ToInt32();
                text = String(value.GetProperty("message").ToUtf16());
            }
        } catch (const std::exception&) {
        }
    }
    recordCode(code, text);
    // Has to follow recordCode, which clears lastError and pushes the entry that the position is
    // for.
    AddPosition(lastError, thrown);
    return code;
}

Engine::Engine(String name, std::uint32_t scope)
    : impl_(std::make_unique<Impl>(*this, std::move(name), scope))
{
    {
        // The engine joins the list before the observer is installed and the names are read, so a
        // factory added between these steps still reaches it. Being defined twice does no harm, as
        // the later constructor replaces the earlier.
        auto& all = AllEngines();
        const std::lock_guard lock(all.mutex);
        all.all.push_back(impl_.get());
    }
    // A static initializer, so the observer is installed once for the process, with the first
    // engine.
    static const bool observing = [] {
        LiveObject::setFactoryObserver(&OnFactoryAdded);
        return true;
    }();
    (void)observing;
    for (const String& className : LiveObject::getFactoryNames(scope))
        defineClass(className);
}

Engine::~Engine()
{
    // Listeners are told first, while the engine can still be used. After that the constructors
    // are cut off, the engine leaves the list, and the wrappers are detached before finalized
    // objects are released.
    broadcast(JqCore::kMessageEngineShutdown, static_cast<Broadcaster*>(this));
    *impl_->self = nullptr;
    {
        auto& all = AllEngines();
        const std::lock_guard lock(all.mutex);
        std::erase(all.all, impl_.get());
        // Makes every thread drop the answer kept in Impl::of, which could otherwise point to this
        // engine after it is gone.
        all.generation.fetch_add(1, std::memory_order_acq_rel);
    }
    impl_->detachWrappers();
    impl_->lastError.clear();
    ReleaseFinalizedObjects();
}

Engine* Engine::getCurrent()
{
    return running.empty() ? nullptr : running.back();
}

Engine* Engine::findEngine(const String& name)
{
    auto& all = AllEngines();
    const std::lock_guard lock(all.mutex);
    // Names need not be unique; the engine created first wins.
    const auto it = std::find_if(all.all.begin(), all.all.end(), [&](Impl* e) { return e->name == name; });
    return it == all.all.end() ? nullptr : &(*it)->owner;
}

void Engine::invalidateClassAll(const String& className)
{
    // Copied for the same reason as in OnFactoryAdded: no script work under the lock.
    std::vector<Engine*> engines;
    {
        auto& all = AllEngines();
        const std::lock_guard lock(all.mutex);
        for (auto* impl : all.all)
            engines.push_back(&impl->owner);
    }
    for (Engine* engine : engines)
        engine->invalidateClass(className);
}

const String& Engine::getName() const
{
    return impl_->name;
}

std::uint32_t Engine::getScope() const
{
    return impl_->scope;
}

js::Context& Engine::getContext()
{
    return impl_->context;
}

const Error& Engine::getLastError() const
{
    return impl_->lastError;
}

void Engine::clearLastError()
{
    impl_->lastError.clear();
}

int Engine::evaluate(const String& text, Variant& result, LiveObject* thisObject, const String& scriptName)
{
    // Declared before all script values, so it is destroyed after them and sweeps once they have
    // let go.
    RunningEngine scope(*impl_);
    impl_->lastError.clear();
    // Cleared at the start, so a failed script leaves undefined and not the caller's old value.
    result.erase();
    try {
        const JSContextRef ctx = impl_->context.Get();
        // Without an object, JavaScriptCore takes the global object as `this`.
        JSObjectRef self = thisObject ? impl_->wrap(*thisObject).GetObject() : nullptr;
        const js::String source(text.view());
        const std::optional<js::String> url =
            scriptName.isEmpty() ? std::nullopt : std::optional<js::String>(js::String(scriptName.view()));
        JSValueRef exception = nullptr;
        JSValueRef value =
            js::Engine().JSEvaluateScript(ctx, source.Get(), self, url ? url->Get() : nullptr, 1, &exception);
        // The C interface reports a throw through this pointer, while the js wrappers throw C++
        // exceptions; both end in record.
        if (exception)
            return impl_->record(js::ScriptError(ctx, exception));
        result = impl_->fromScript(value);
        return 0;
    } catch (const js::ScriptError& error) {
        return impl_->record(error);
    } catch (const std::exception& error) {
        return impl_->recordCode(ErrorCode::kInternal, String(error.what()));
    }
}

int Engine::callFunction(const Variant& function, LiveObject* thisObject, const JqCore::Array& args, Variant& result)
{
    result.erase();
    JqCore::ScriptObject* object = function.getScriptObject();
    if (!object || !object->isFunction()) {
        impl_->lastError.clear();
        return impl_->recordCode(ErrorCode::kBadArgument,
                                 Error::format(ErrorCode::kBadArgument, String(u"not a function")));
    }
    // Empty when the function belongs to another context.
    const js::Value callee = ScriptValueOf(*object, impl_->context.Get());
    if (callee.IsEmpty()) {
        // A function of another engine runs there.
        Engine* other = object->getEngine();
        if (!other)
            return impl_->recordCode(ErrorCode::kInvalidObject, Error::format(ErrorCode::kInvalidObject, std::nullopt));
        // The original variants are passed on, so the other engine converts them for its own
        // context.
        const int code = other->callFunction(function, thisObject, args, result);
        // The other engine's error is copied, so the caller finds it on the engine it asked; after
        // a success nothing old is left.
        impl_->lastError.clear();
        if (code)
            impl_->lastError.push(other->getLastError());
        return code;
    }
    // Entered only now, so a forwarded call does not count this engine as running; getCurrent then
    // names the one that executes the function.
    RunningEngine scope(*impl_);
    impl_->lastError.clear();
    try {
        std::vector<js::Value> arguments;
        arguments.reserve(args.getLength());
        for (const auto& argument : args)
            arguments.push_back(impl_->toScript(argument));
        const js::Value self = thisObject ? impl_->wrap(*thisObject) : js::Value::Undefined(impl_->context.Get());
        result = impl_->fromScript(callee.Call(arguments, self));
        return 0;
    } catch (const js::ScriptError& error) {
        return impl_->record(error);
    } catch (const std::exception& error) {
        return impl_->recordCode(ErrorCode::kInternal, String(error.what()));
    }
}

void Engine::setGlobal(const String& name, const Variant& value)
{
    // A js::ScriptError from the conversion goes on to the caller, whereas getGlobal turns
    // failures into undefined.
    impl_->context.Global().SetProperty(name.encode(), impl_->toScript(value));
}

Variant Engine::getGlobal(const String& name)
{
    try {
        return impl_->fromScript(impl_->context.Global().GetProperty(name.encode()));
    } catch (const std::exception&) {
        return {};
    }
}

void Engine::defineClass(const String& className)
{
    // Constructors look at this set when called, so defining a class again also revives those that
    // scripts kept from before.
    impl_->invalidClasses.erase(className);
    js::Value constructor = MakeConstructor(*impl_, className);
    if (LiveObject* classObject = LiveObject::getFactory(className, impl_->scope)) {
        try {
            constructor = WithClassMembers(*impl_, constructor, *classObject);
        } catch (const std::exception&) {
            // The plain constructor still makes objects of the class.
        }
    }
    // Replaces any earlier global of that name, with the proxied constructor or, when wrapping
    // failed, the plain one.
    impl_->context.Global().SetProperty(className.encode(), constructor);
}

void Engine::invalidateClass(const String& className)
{
    // Marked before the global is deleted, so constructors kept elsewhere refuse to work even if
    // the deletion throws.
    impl_->invalidClasses.insert(className);
    try {
        impl_->context.Global().DeleteProperty(className.encode());
    } catch (const std::exception&) {
    }
}

void Engine::setTimeLimit(std::chrono::milliseconds limit)
{
    // A script stopped by this limit is reported by record as kTimeout.
    impl_->context.SetExecutionLimit(limit);
}

} // namespace JqScript
