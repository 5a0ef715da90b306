/*
 * Lets the core hold script values as counted objects: MakeScriptObject wraps a value, and
 * ScriptValueOf gives it back to the context it came from. Each wrapper shares a slot with its
 * engine that reads null once the engine is gone, and the methods test it before they touch the
 * value. Script code can run and throw during a read, so the reading methods turn exceptions into
 * a default text or false, while calls report an error code.
 */
#include "platform/jq/Array.h"
#include "platform/jq/EngineImpl.h"
#include "platform/jq/ScriptObject.h"

#include <algorithm>

namespace JqScript {

namespace {

using JqCore::String;
using JqCore::Variant;

// Bounds the copy when a script claims a huge length: 4294967295 is cut to 16777216 elements,
// without an error.
constexpr unsigned kMaximumElements = 1u << 24;

/// A value of an engine's context. It keeps the value from the collector; once the engine is gone it belongs to
/// none and answers as an empty object.
class EngineScriptObject : public JqCore::ScriptObject {
public:
    EngineScriptObject(Engine::Impl& engine, js::Value value)
        : engine_(engine.self)
        , value_(std::move(value))
    {
    }

    // Reads the slot before the value's context, which may only be asked while the engine exists.
    [[nodiscard]] Engine::Impl* impl() const
    {
        Engine* engine = *engine_;
        return engine ? Engine::Impl::of(value_.Context()) : nullptr;
    }
    [[nodiscard]] const js::Value& value() const { return value_; }

    [[nodiscard]] Engine* getEngine() const override { return *engine_; }

    [[nodiscard]] String getClassText() const override
    {
        if (!impl())
            return String(u"Object");
        try {
            if (value_.IsArray())
                return String(u"Array");
            if (value_.IsFunction())
                return String(u"Function");
            if (value_.IsDate())
                return String(u"Date");
            if (value_.IsError())
                return String(u"Error");
            // Built-in kinds are settled above. An object without a prototype, as from
            // Object.create(null), has no constructor to ask and counts as a plain one.
            const js::Value prototype = value_.Prototype();
            if (!prototype.IsObject())
                return String(u"Object");
            const js::Value objectPrototype = impl()->context.Global().GetProperty("Object").GetProperty("prototype");
            // Tested before `constructor` is read, because a plain object may carry its own
            // property of that name. An instance of a script class Foo passes this test by and
            // answers "Foo".
            if (prototype.StrictEquals(objectPrototype))
                return String(u"Object");
            const js::Value constructor = value_.GetProperty("constructor");
            return constructor.IsObject() ? String(constructor.GetProperty("name").ToUtf16()) : String(u"Object");
        } catch (const std::exception&) {
            return String(u"Object");
        }
    }

    [[nodiscard]] bool isFunction() const override { return impl() && value_.IsFunction(); }

    [[nodiscard]] String toString() const override
    {
        if (!impl())
            return {};
        try {
            return String(value_.ToUtf16());
        } catch (const std::exception&) {
            return {};
        }
    }

    bool getElements(JqCore::Array& out, bool anyIndexed) const override
    {
        auto* engine = impl();
        if (!engine)
            return false;
        try {
            if (!value_.IsArray() && !(anyIndexed && value_.HasProperty("length")))
                return false;
            const unsigned length = std::min(value_.GetProperty("length").ToUInt32(), kMaximumElements);
            // Filled apart from `out`, so a getter that throws halfway leaves the caller's array
            // as it was.
            JqCore::Array elements;
            for (unsigned i = 0; i < length; ++i)
                elements.add(engine->fromScript(value_.GetIndex(i)));
            out = std::move(elements);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    bool getProperties(std::vector<std::pair<String, Variant>>& out) const override
    {
        auto* engine = impl();
        if (!engine)
            return false;
        try {
            // Pairs are appended to what `out` already holds, and those read before an exception
            // stay there.
            for (const std::string& name : value_.PropertyNames())
                out.emplace_back(String(name), engine->fromScript(value_.GetProperty(name)));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    int call(JqCore::LiveObject* thisObject, const JqCore::Array& args, Variant& result, JqCore::Error* error) override
    {
        Engine* engine = *engine_;
        if (!engine) {
            if (error)
                error->push(JqCore::ErrorCode::kInvalidObject, String(u"the function's engine is gone"));
            return JqCore::ErrorCode::kInvalidObject;
        }
        const int code = engine->callFunction(Variant(this), thisObject, args, result);
        if (code && error)
            error->push(engine->getLastError());
        return code;
    }

    [[nodiscard]] bool isSame(const JqCore::ScriptObject& other) const override
    {
        const auto* same = dynamic_cast<const EngineScriptObject*>(&other);
        if (!same || same->value_.Context() != value_.Context())
            return false;
        // The same reference is enough even when the engine is gone; the comparison through the
        // engine needs it alive.
        return same->value_.Get() == value_.Get() || (impl() && value_.StrictEquals(same->value_));
    }

private:
    std::shared_ptr<Engine*> engine_;
    js::Value value_;
};

} // namespace

JqCore::RefPtr<JqCore::ScriptObject> MakeScriptObject(Engine::Impl& engine, const js::Value& value)
{
    // A new object already counts its creator's reference. The RefPtr constructor would add a
    // second one that nobody releases.
    return JqCore::RefPtr<JqCore::ScriptObject>::adopt(new EngineScriptObject(engine, value));
}

js::Value ScriptValueOf(const JqCore::ScriptObject& object, JSContextRef context)
{
    const auto* own = dynamic_cast<const EngineScriptObject*>(&object);
    // A value must not enter a context of another engine, so a foreign or orphaned object gives an
    // empty value. Callbacks may pass an inner context, hence the comparison with its global one.
    if (!own || !own->impl() || own->value().Context() != js::Engine().JSContextGetGlobalContext(context))
        return {};
    return own->value();
}

} // namespace JqScript
