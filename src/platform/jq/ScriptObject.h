#pragma once

#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"

#include <utility>
#include <vector>

namespace JqScript {
class Engine;
}

namespace JqCore {

class Array;
class Error;
class LiveObject;
class Variant;

/// An object of a script engine held by the core: a function, a plain object, an array, a date. The engine that
/// made it implements it; once that engine is gone the object answers as an empty one that belongs to none.
class ScriptObject : public Refcountable {
public:
    /// The engine the object belongs to, or null once it is gone.
    [[nodiscard]] virtual JqScript::Engine* getEngine() const = 0;
    /// The script's class text: "Object", "Array", "Function", "Date" and so on.
    [[nodiscard]] virtual String getClassText() const = 0;
    [[nodiscard]] virtual bool isFunction() const = 0;
    [[nodiscard]] virtual String toString() const = 0;
    /// The elements when the object is an array (or, for `anyIndexed`, has a length and indexes); false otherwise.
    virtual bool getElements(Array& out, bool anyIndexed) const = 0;
    /// The object's own enumerable properties in their order.
    virtual bool getProperties(std::vector<std::pair<String, Variant>>& out) const = 0;
    /// Calls the object as a function in its engine, with `thisObject` as `this` (null: the global object).
    /// Answers 0 or the engine's error code, which `error` then holds too.
    virtual int call(LiveObject* thisObject, const Array& args, Variant& result, Error* error) = 0;
    /// Whether both stand for the same object of the same engine.
    [[nodiscard]] virtual bool isSame(const ScriptObject& other) const = 0;
};

} // namespace JqCore
