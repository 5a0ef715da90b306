#pragma once

#include "platform/jq/Point.h"
#include "platform/jq/Rect.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"

#include <cstdint>
#include <memory>
#include <variant>

namespace JqScript {
class Engine;
}

namespace JqCore {

class Array;
class Error;
class FileSpec;
class LiveObject;
class ScriptObject;
template <class Value>
class HashTable;

/// A tagged value as scripts pass it: undefined, null, a boolean, a number, a text, an object of a script engine,
/// a live object, a point, a rectangle, an array or a file. Objects are held by reference; arrays are shared and
/// never changed once in a variant.
class Variant {
public:
    enum class Kind {
        kUndefined,
        kNull,
        kBool,
        kNumber,
        kString,
        kScriptObject,
        kLiveObject,
        kPoint,
        kRect,
        kArray,
        kFile
    };
    struct Null { };

    Variant();
    Variant(Null);
    Variant(bool value);
    Variant(int value);
    Variant(unsigned value);
    Variant(std::int64_t value);
    Variant(double value);
    Variant(const char* text);
    Variant(const char16_t* text);
    Variant(String text);
    /// Adds a reference to the object; a null object gives null.
    Variant(LiveObject* object);
    Variant(const RefPtr<LiveObject>& object);
    Variant(ScriptObject* object);
    Variant(const RefPtr<ScriptObject>& object);
    Variant(Point point);
    Variant(Rect rect);
    Variant(Array array);
    Variant(std::shared_ptr<const Array> array);
    Variant(FileSpec* file);
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    [[nodiscard]] static Variant null() { return Variant(Null{}); }

    [[nodiscard]] Kind getKind() const { return Kind(value_.index()); }
    [[nodiscard]] bool isDefined() const { return getKind() != Kind::kUndefined; }
    [[nodiscard]] bool isUndefined() const { return getKind() == Kind::kUndefined; }
    [[nodiscard]] bool isNull() const { return getKind() == Kind::kNull; }
    [[nodiscard]] bool isBool() const { return getKind() == Kind::kBool; }
    [[nodiscard]] bool isNumber() const { return getKind() == Kind::kNumber; }
    [[nodiscard]] bool isString() const { return getKind() == Kind::kString; }
    [[nodiscard]] bool isLiveObject() const { return getKind() == Kind::kLiveObject; }
    [[nodiscard]] bool isScriptObject() const { return getKind() == Kind::kScriptObject; }
    /// A live or a script object.
    [[nodiscard]] bool isObject() const { return isLiveObject() || isScriptObject(); }
    [[nodiscard]] bool isArray() const { return getKind() == Kind::kArray; }
    /// A script object that can be called.
    [[nodiscard]] bool isFunction() const;
    /// The kind's name as scripts spell types: "undefined", "null", "boolean", "number", "string", "object",
    /// "Point", "Rect", "Array", "File".
    [[nodiscard]] const char* getKindName() const;

    /// Conversions, each defined for every kind.
    [[nodiscard]] bool getBool() const;
    /// The value as a number: undefined and texts that are no number give NaN, null gives 0.
    [[nodiscard]] double getNumber() const;
    /// The number truncated toward zero and held within 32 bits; NaN gives 0.
    [[nodiscard]] std::int32_t getInteger() const;
    /// The text of the value; texts of numbers as scripts write them.
    [[nodiscard]] String getString() const;
    [[nodiscard]] String toString() const { return getString(); }
    /// The live object, or null.
    [[nodiscard]] LiveObject* getLiveObject() const;
    /// The script object, or null.
    [[nodiscard]] ScriptObject* getScriptObject() const;
    [[nodiscard]] Point getPoint() const;
    [[nodiscard]] Rect getRect() const;
    /// The array, or null.
    [[nodiscard]] const Array* getArray() const;
    [[nodiscard]] std::shared_ptr<const Array> getSharedArray() const;
    [[nodiscard]] FileSpec* getFileSpec() const;
    /// The engine a script object belongs to, or null.
    [[nodiscard]] JqScript::Engine* getOmbrelEngine() const;

    /// Whether the value satisfies a type text of the member tables: a type name ("string", "number", "boolean",
    /// "object", "any", "undefined", "Array", "Object" or a live object's class name), optionally followed by
    /// ";minimum;maximum". Answers 0, 19 for the wrong kind or 41 for a number outside the range.
    [[nodiscard]] int validate(const String& type) const;

    /// Reads the value as a list: an array, a script array or a live array. False for anything else.
    bool getElements(Array& out) const;
    /// Copies the properties of the object in this value into `out`, name to value; selection by `flags` as in
    /// LiveFlags.h. Answers 0 or an error code (47 when the value holds no object).
    int getObjectProperties(HashTable<Variant>& out, std::uint32_t flags, Error* error = nullptr) const;

    void erase() { *this = Variant(); }

    friend bool operator==(const Variant& a, const Variant& b);

    /// A number's text as scripts write it: 3, 0.5, 1e+21, NaN, Infinity.
    [[nodiscard]] static String numberToString(double number);
    /// A text read as a script number: blanks around it, decimal or 0x hexadecimal, Infinity; empty text gives 0,
    /// anything else NaN.
    [[nodiscard]] static double parseNumber(const String& text);

private:
    using Storage = std::variant<std::monostate, Null, bool, double, String, RefPtr<ScriptObject>, RefPtr<LiveObject>,
                                 Point, Rect, std::shared_ptr<const Array>, RefPtr<FileSpec>>;
    Storage value_;
};

} // namespace JqCore
