// The script objects that stand for live objects: their members reach the live object's get, put and call.

#include "platform/jq/Array.h"
#include "platform/jq/EngineImpl.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LivePropertyManager.h"

#include "platform/js/NativeFunction.h"
#include "platform/js/String.h"

#include <mutex>
#include <optional>
#include <vector>

namespace JqScript {

namespace {

using JqCore::Error;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace ErrorCode = JqCore::ErrorCode;

/// Indexes beyond this are names, not indexes.
constexpr std::size_t kMaximumIndex = 0xFFFFFFFE;
/// Enumeration lists at most this many indexes.
constexpr std::size_t kMaximumListedIndexes = 100000;

/// The private data of a wrapper: the live object it stands for, null once the engine has let it go.
struct Wrapper {
    // Moved out by detachWrappers, after which the script object may still exist. The callbacks
    // test it for null and then act as if the object had no members.
    RefPtr<LiveObject> object;
};

/// Live objects whose wrappers the collector finalized, to be released on the thread that runs their scripts.
struct Finalized {
    std::mutex mutex;
    std::vector<RefPtr<LiveObject>> objects;
};

// One list serves the whole process. As a function-local static it is built at the first use, even
// when several threads arrive together.
Finalized& FinalizedObjects()
{
    static Finalized finalized;
    return finalized;
}

// The cast is unchecked, so this is only for objects made from LiveObjectClass, whose private data
// is a Wrapper. LiveObjectOf tests the class before it comes here.
Wrapper* WrapperOf(JSObjectRef object)
{
    return static_cast<Wrapper*>(js::Engine().JSObjectGetPrivate(object));
}

// Accepts only the plain decimal form of an index, so that one index has one spelling: "12" gives
// 1 * 10 + 2 = 12, while "", "012", "-1" and "1.5" stay names.
std::optional<std::size_t> IndexOf(const String& name)
{
    const std::size_t length = name.length();
    if (length == 0 || length > 10 || (length > 1 && name[0] == u'0'))
        return std::nullopt;
    std::size_t index = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (name[i] < u'0' || name[i] > u'9')
            return std::nullopt;
        index = index * 10 + std::size_t(name[i] - u'0');
    }
    // Ten digits reach at most 9999999999, which a 64-bit size_t holds, so the sum is complete
    // before it is compared: "4294967294" is still an index, "4294967295" is a name.
    return index <= kMaximumIndex ? std::optional(index) : std::nullopt;
}

// Tells a declared member that did not handle a request from an id unknown to component and table.
// Only the latter goes on to genericGet or genericPut.
bool IsDeclared(LiveObject& object, std::uint32_t id)
{
    const auto* manager = object.getPropertyManager();
    return object.lookupComponent(id) || (manager && manager->find(id));
}

/// Throws the live error to the script through `exception`.
void Throw(Engine::Impl& engine, const Error& error, int code, const String& member, JSValueRef* exception)
{
    *exception = engine.scriptErrorFor(error, code, member).Get();
}

// Makes a function bound to one object and member id, whatever `this` the script calls it with.
// Each function has its own holder and so adds exactly one reference to the object, which
// sweepWrappers counts on.
js::Value MethodFunction(Engine::Impl& engine, LiveObject& object, std::uint32_t id, const String& name)
{
    std::shared_ptr<Engine*> self = engine.self;
    // The function may be finalized on any thread: it holds the object through a wrapper whose release is deferred.
    auto holder = std::shared_ptr<Wrapper>(new Wrapper{RefPtr<LiveObject>(&object)}, [](Wrapper* w) {
        // Releasing the object here could run its destructor on the collector's thread, so the
        // reference moves to the finalized list. The Wrapper deleted afterwards is empty and
        // releases nothing.
        if (w->object) {
            auto& finalized = FinalizedObjects();
            const std::lock_guard lock(finalized.mutex);
            finalized.objects.push_back(std::move(w->object));
        }
        delete w;
    });
    return js::MakeFunction(
        engine.context.Get(), name.encode(), [self, holder, id, name](const js::CallInfo& call) -> js::Value {
            // Scripts can keep the function longer than the engine lives. The shared slot stays
            // readable and holds null by then, so it is checked before anything of the engine is
            // used.
            Engine* owner = *self;
            if (!owner || !holder->object)
                throw js::ScriptError("The object's engine is gone");
            auto* impl = Engine::Impl::of(call.context);
            if (!impl)
                throw js::ScriptError("The object's engine is gone");
            LiveObject& target = *holder->object;
            // The holder keeps the object in memory, not valid: it may have become invalid since
            // the script read the method, so this is tested at each call.
            if (!target.isValid()) {
                const js::Value thrown = impl->scriptErrorFor(Error(), ErrorCode::kInvalidObject, name);
                throw js::ScriptError(call.context, thrown.Get());
            }
            JqCore::Array args;
            for (const js::Value& argument : call.arguments)
                args.add(impl->fromScript(argument));
            Variant result;
            Error error;
            if (const int code = target.call(id, args, result, &error)) {
                const js::Value thrown = impl->scriptErrorFor(error, code, name);
                throw js::ScriptError(call.context, thrown.Get());
            }
            // One protected value for the answer, whatever it holds.
            return {call.context, impl->toScriptNow(result)};
        });
}

/// The method's function: for an object that the engine lists, the one made at the first read.
JSValueRef CachedMethodFunction(Engine::Impl& engine, LiveObject& object, std::uint32_t id, const String& name)
{
    // sweepWrappers reaches cached functions only through `wrappers`. A function cached for an
    // unlisted object would hold its reference until detachWrappers, so such an object gets a new
    // function at each read.
    if (!engine.wrappers.contains(&object))
        return MethodFunction(engine, object, id, name).Get();
    auto& made = engine.methods[&object];
    // Returning the same function keeps `o.f === o.f` true for a listed object and keeps its
    // reference count from growing with every read.
    for (const auto& [madeID, function] : made)
        if (madeID == id)
            return function.Get();
    made.emplace_back(id, MethodFunction(engine, object, id, name));
    return made.back().second.Get();
}

// Answers a script's read. A null result without an exception means that the object has no such
// member, and the lookup continues in the class's static functions and the prototype chain.
// Exceptions must not pass through the engine's C interface, so each is turned into a script
// error.
JSValueRef GetProperty(JSContextRef context, JSObjectRef object, JSStringRef nameRef, JSValueRef* exception)
{
    try {
        auto* engine = Engine::Impl::of(context);
        Wrapper* wrapper = WrapperOf(object);
        if (!engine || !wrapper || !wrapper->object)
            return nullptr;
        LiveObject& live = *wrapper->object;
        const String name = TextOf(nameRef);
        Variant value;
        Error error;
        int code = 0;
        // For an indexable object the index form wins over a member of the same name: "3" goes to
        // getByIndex and never to getIDForName.
        const auto index = live.isIndexable() ? IndexOf(name) : std::nullopt;
        if (index) {
            // With a length of 3, reading "3" ends here as undefined. A null result would send the
            // lookup on to the prototype chain.
            if (*index >= live.getLength())
                return js::Engine().JSValueMakeUndefined(context);
            code = live.getByIndex(*index, value, &error);
        } else {
            std::uint32_t id = 0;
            std::uint32_t flags = 0;
            if (live.getIDForName(name, id, &flags) != 0)
                return nullptr; // not a member: the script's own lookup goes on
            if (!live.isValid()) {
                Throw(*engine, error, ErrorCode::kInvalidObject, name, exception);
                return nullptr;
            }
            // Reading a method only hands out its function; the live object's call runs when the
            // script invokes it.
            if (JqCore::IsMethodKind(flags))
                return CachedMethodFunction(*engine, live, id, name);
            code = live.get(id, value, &error);
            if (code == ErrorCode::kNotHandled && !IsDeclared(live, id))
                code = live.genericGet(id, value, &error);
            // A member that exists but that nobody handled reads as undefined, not as an error.
            // SetProperty differs: there the same code is thrown.
            if (code == ErrorCode::kNotHandled)
                return js::Engine().JSValueMakeUndefined(context);
        }
        if (code) {
            Throw(*engine, error, code, name, exception);
            return nullptr;
        }
        return engine->toScriptNow(value);
    } catch (const js::ScriptError& error) {
        *exception = error.ToValue(context).Get();
    } catch (const std::exception& error) {
        *exception = js::Value::Error(context, error.what()).Get();
    }
    return nullptr;
}

// Answers a script's write. True means that the write was dealt with, also when it failed with an
// exception; false lets the engine store the value on the script object itself.
bool SetProperty(JSContextRef context, JSObjectRef object, JSStringRef nameRef, JSValueRef valueRef,
                 JSValueRef* exception)
{
    try {
        auto* engine = Engine::Impl::of(context);
        Wrapper* wrapper = WrapperOf(object);
        if (!engine || !wrapper || !wrapper->object)
            return false;
        LiveObject& live = *wrapper->object;
        const String name = TextOf(nameRef);
        const Variant value = engine->fromScript(valueRef);
        Error error;
        int code = 0;
        const auto index = live.isIndexable() ? IndexOf(name) : std::nullopt;
        std::uint32_t id = 0;
        std::uint32_t flags = 0;
        // Validity comes before any name lookup, so each write to an invalid object throws,
        // whether the name is an index, a member or unknown.
        if (!live.isValid()) {
            code = ErrorCode::kInvalidObject;
        } else if (index) {
            code = live.putByIndex(*index, value, &error);
        } else if (live.getIDForName(name, id, &flags) != 0) {
            // A name without an id is offered to the object as text, and the object's answer
            // decides. It is not quietly kept on the wrapper, where the live object would never
            // see it.
            code = live.put(name, value, &error);
        } else if (JqCore::IsMethodKind(flags)) {
            // Methods cannot be replaced by scripts; trying it throws the read-only error.
            code = ErrorCode::kReadOnly;
        } else {
            code = live.put(id, value, &error);
            if (code == ErrorCode::kNotHandled && !IsDeclared(live, id))
                code = live.genericPut(id, value, &error);
        }
        if (code)
            Throw(*engine, error, code, name, exception);
        return true;
    } catch (const js::ScriptError& error) {
        *exception = error.ToValue(context).Get();
    } catch (const std::exception& error) {
        *exception = js::Value::Error(context, error.what()).Get();
    }
    // Reached after an exception was stored. Answering true keeps the engine from also trying its
    // own store.
    return true;
}

bool HasProperty(JSContextRef, JSObjectRef object, JSStringRef nameRef)
{
    // The engine cannot take an exception here: a member that fails to answer is no member.
    try {
        Wrapper* wrapper = WrapperOf(object);
        if (!wrapper || !wrapper->object)
            return false;
        LiveObject& live = *wrapper->object;
        const String name = TextOf(nameRef);
        // Uses the same index rule as GetProperty, so `in` and reading agree: with a length of 3,
        // "2" is present and "3" is not, without a try as a member name.
        if (live.isIndexable())
            if (const auto index = IndexOf(name))
                return *index < live.getLength();
        std::uint32_t id = 0;
        return live.getIDForName(name, id) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

void GetPropertyNames(JSContextRef, JSObjectRef object, JSPropertyNameAccumulatorRef names)
{
    try {
        Wrapper* wrapper = WrapperOf(object);
        if (!wrapper || !wrapper->object)
            return;
        LiveObject& live = *wrapper->object;
        const auto& engine = js::Engine();
        if (live.isIndexable()) {
            // The cap bounds the work for a huge list: an object of 250000 elements lists "0" to
            // "99999", though reads of higher indexes still work.
            const std::size_t length = std::min(live.getLength(), kMaximumListedIndexes);
            for (std::size_t i = 0; i < length; ++i)
                engine.JSPropertyNameAccumulatorAddName(names, js::String(std::to_string(i)).Get());
        }
        std::vector<std::uint32_t> ids;
        live.enumerate(ids, JqCore::kSelectDeclared | JqCore::kSelectDynamic);
        // Ids for which the object gives no name are left out, as a script could not ask for them.
        for (const std::uint32_t id : ids) {
            String name;
            if (live.getNameForID(id, name) == 0)
                engine.JSPropertyNameAccumulatorAddName(names, js::String(name.view()).Get());
        }
    } catch (const std::exception&) {
        // The names listed so far stand.
    }
}

// Number conversion goes through the text: an object whose toString gives "12" converts to what
// parseNumber makes of "12". A null answer for other types leaves the conversion to the engine.
JSValueRef ConvertToType(JSContextRef context, JSObjectRef object, JSType type, JSValueRef* exception)
{
    try {
        Wrapper* wrapper = WrapperOf(object);
        if (!wrapper || !wrapper->object)
            return nullptr;
        const String text = wrapper->object->toString();
        if (type == kJSTypeString)
            return js::Engine().JSValueMakeString(context, js::String(text.view()).Get());
        if (type == kJSTypeNumber)
            return js::Engine().JSValueMakeNumber(context, Variant::parseNumber(text));
    } catch (const std::exception& error) {
        *exception = js::Value::Error(context, error.what()).Get();
    }
    return nullptr;
}

// Scripts can call this with any `this`, for example through Function.prototype.call. A value that
// is no wrapper, or whose object was let go, gives the plain object text.
JSValueRef ToStringFunction(JSContextRef context, JSObjectRef, JSObjectRef self, std::size_t, const JSValueRef[],
                            JSValueRef* exception)
{
    try {
        LiveObject* live = LiveObjectOf(context, self);
        const String text = live ? live->toString() : String(u"[object Object]");
        return js::Engine().JSValueMakeString(context, js::String(text.view()).Get());
    } catch (const std::exception& error) {
        *exception = js::Value::Error(context, error.what()).Get();
    }
    return nullptr;
}

// The collector may run this on any thread, and script calls are not allowed during it. It
// therefore frees the Wrapper but only queues the live object's reference for
// ReleaseFinalizedObjects.
void Finalize(JSObjectRef object)
{
    std::unique_ptr<Wrapper> wrapper(WrapperOf(object));
    if (!wrapper || !wrapper->object)
        return;
    auto& finalized = FinalizedObjects();
    const std::lock_guard lock(finalized.mutex);
    finalized.objects.push_back(std::move(wrapper->object));
}

} // namespace

JSClassRef LiveObjectClass()
{
    // Made once and kept for the life of the process: LiveObjectOf recognizes wrappers by this
    // very class, so all of them must share it.
    static JSClassRef liveClass = [] {
        static const JSStaticFunction functions[] = {
            {"toString", &ToStringFunction, kJSPropertyAttributeDontEnum},
            {nullptr, nullptr, 0},
        };
        JSClassDefinition definition{}; // As the engine's empty definition, which is data we do not link.
        definition.className = "LiveObject";
        definition.staticFunctions = functions;
        definition.getProperty = &GetProperty;
        definition.setProperty = &SetProperty;
        definition.hasProperty = &HasProperty;
        definition.getPropertyNames = &GetPropertyNames;
        definition.convertToType = &ConvertToType;
        definition.finalize = &Finalize;
        return js::Engine().JSClassCreate(&definition);
    }();
    return liveClass;
}

// The pointer is borrowed: the wrapper keeps the reference, so a caller that stores the object
// must add its own. Null stands for any other value and for a wrapper already detached.
LiveObject* LiveObjectOf(JSContextRef context, JSValueRef value)
{
    if (!value || !js::Engine().JSValueIsObjectOfClass(context, value, LiveObjectClass()))
        return nullptr;
    Wrapper* wrapper = WrapperOf(const_cast<JSObjectRef>(value));
    return wrapper ? wrapper->object.get() : nullptr;
}

void ReleaseFinalizedObjects()
{
    std::vector<RefPtr<LiveObject>> objects;
    {
        auto& finalized = FinalizedObjects();
        const std::lock_guard lock(finalized.mutex);
        // The swap keeps the lock short. The mutex is not recursive, so a release under it that
        // queued another object would lock it twice; objects queued by these releases wait for the
        // next call.
        objects.swap(finalized.objects);
    }
    // Released here, outside the lock: a release may finalize more.
}

// Gives a listed object the same wrapper each time, so scripts can compare objects by identity. A
// fresh object held only by the value has a count of 1 and is not listed; with a second holder the
// count is 2 and it is.
JSObjectRef Engine::Impl::wrapObject(LiveObject& object)
{
    const auto& engine = js::Engine();
    if (const auto it = wrappers.find(&object); it != wrappers.end())
        return it->second;
    // An object that only the value being converted holds, such as a new value object, has no one who could hand
    // it to scripts again: its wrapper is left to the collector alone.
    const bool shared = object.getRefCount() > 1;
    JSObjectRef wrapper =
        engine.JSObjectMake(context.Get(), LiveObjectClass(), new Wrapper{RefPtr<LiveObject>(&object)});
    if (shared) {
        // The map holds a bare JSObjectRef that the collector does not know about. Protection
        // keeps it valid until sweepWrappers or detachWrappers undoes it, and the wrapper's
        // reference keeps the key pointer valid too.
        engine.JSValueProtect(context.Get(), wrapper);
        wrappers.emplace(&object, wrapper);
    }
    return wrapper;
}

// Returns a value that is not protected for the caller, who must hand it on at once or protect it.
// Storing it in heap memory would hide it from the collector.
JSValueRef Engine::Impl::toScriptNow(const Variant& value)
{
    const auto& engine = js::Engine();
    const JSContextRef ctx = context.Get();
    switch (value.getKind()) {
    case Variant::Kind::kUndefined:
        return engine.JSValueMakeUndefined(ctx);
    case Variant::Kind::kNull:
        return engine.JSValueMakeNull(ctx);
    case Variant::Kind::kBool:
        return engine.JSValueMakeBoolean(ctx, value.getBool());
    case Variant::Kind::kNumber:
        return engine.JSValueMakeNumber(ctx, value.getNumber());
    case Variant::Kind::kLiveObject:
        return wrapObject(*value.getLiveObject());
    case Variant::Kind::kArray:
        return makeArray(*value.getArray());
    case Variant::Kind::kPoint: {
        const auto p = value.getPoint();
        // Points and rectangles reach scripts as new plain arrays, so changing one does not change
        // the source: a point of 3 and 4 becomes [3, 4].
        return makeNumberArray({p.x, p.y});
    }
    case Variant::Kind::kRect: {
        const auto r = value.getRect();
        return makeNumberArray({r.left, r.top, r.right, r.bottom});
    }
    default:
        // The collector scans the stack: the value stays while the caller hands it on.
        return toScript(value).Get();
    }
}

// Ends the protection of wrappers that only scripts could still need. A script that still reaches
// such a wrapper can go on using it, but the next wrapObject for the object would make a different
// one.
void Engine::Impl::sweepWrappers()
{
    const auto& engine = js::Engine();
    for (auto it = wrappers.begin(); it != wrappers.end();) {
        // Only the wrapper and its method functions hold the object: nothing outside scripts needs the two to stay
        // one.
        const auto made = methods.find(it->first);
        const std::size_t functions = made == methods.end() ? 0 : made->second.size();
        // The wrapper accounts for one reference and each cached function for one more. With two
        // functions a count of 3 means no outside holder and the entry goes; a count of 4 means
        // someone else holds the object and it stays.
        if (it->first->getRefCount() <= 1 + int(functions)) {
            if (made != methods.end())
                methods.erase(made);
            engine.JSValueUnprotect(context.Get(), it->second);
            it = wrappers.erase(it);
        } else {
            ++it;
        }
    }
}

// Cuts the live objects off from this engine's listed wrappers. Scripts may still hold the
// wrappers, but their callbacks then find a null object.
void Engine::Impl::detachWrappers()
{
    const auto& engine = js::Engine();
    // Collects the references so that they are released on return, after both maps are empty.
    // Releasing inside the loop could run destructors while `wrappers` is being walked.
    std::vector<RefPtr<LiveObject>> released;
    methods.clear();
    for (const auto& [object, wrapper] : wrappers) {
        if (Wrapper* data = WrapperOf(wrapper))
            released.push_back(std::move(data->object));
        engine.JSValueUnprotect(context.Get(), wrapper);
    }
    wrappers.clear();
}

} // namespace JqScript
