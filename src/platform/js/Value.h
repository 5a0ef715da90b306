#pragma once

#include "platform/js/Types.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace js {

/// A JavaScript value, kept from the collector for as long as a copy of it lives, together with the context it
/// belongs to, which it keeps alive too. Conversions follow JavaScript's own rules; one that makes a script throw
/// throws `ScriptError`. Use a value on the thread that runs its context's scripts.
class Value {
public:
    enum class Type { Empty, Undefined, Null, Boolean, Number, String, Object, Symbol, BigInt };

    /// The empty value: no value at all, not even undefined.
    Value() = default;
    Value(JSContextRef context, JSValueRef value);

    [[nodiscard]] static Value Undefined(JSContextRef context);
    [[nodiscard]] static Value Null(JSContextRef context);
    [[nodiscard]] static Value Boolean(JSContextRef context, bool value);
    [[nodiscard]] static Value Number(JSContextRef context, double value);
    [[nodiscard]] static Value String(JSContextRef context, std::string_view utf8);
    [[nodiscard]] static Value String(JSContextRef context, std::u16string_view utf16);
    [[nodiscard]] static Value Object(JSContextRef context);
    [[nodiscard]] static Value Array(JSContextRef context, std::span<const Value> elements = {});
    /// A new `Error` with this message.
    [[nodiscard]] static Value Error(JSContextRef context, std::string_view message);
    /// Parses JSON text; throws `ScriptError` when it is not JSON.
    [[nodiscard]] static Value FromJson(JSContextRef context, std::string_view json);

    Value(const Value& other);
    Value& operator=(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value&& other) noexcept;
    ~Value();

    [[nodiscard]] bool IsEmpty() const { return value_ == nullptr; }
    [[nodiscard]] JSValueRef Get() const { return value_; }
    /// The object itself; null unless the value is an object.
    [[nodiscard]] JSObjectRef GetObject() const;
    [[nodiscard]] JSContextRef Context() const { return context_; }

    [[nodiscard]] Type GetType() const;
    [[nodiscard]] bool IsUndefined() const { return GetType() == Type::Undefined; }
    [[nodiscard]] bool IsNull() const { return GetType() == Type::Null; }
    [[nodiscard]] bool IsObject() const { return GetType() == Type::Object; }
    [[nodiscard]] bool IsFunction() const;
    [[nodiscard]] bool IsArray() const;
    [[nodiscard]] bool IsDate() const;
    /// True for an object made by the `Error` constructor or one derived from it.
    [[nodiscard]] bool IsError() const;
    /// True for an object made by the `Promise` constructor.
    [[nodiscard]] bool IsPromise() const;
    [[nodiscard]] bool StrictEquals(const Value& other) const;

    [[nodiscard]] bool ToBoolean() const;
    [[nodiscard]] double ToNumber() const;
    [[nodiscard]] std::int32_t ToInt32() const;
    [[nodiscard]] std::uint32_t ToUInt32() const;
    [[nodiscard]] std::int64_t ToInt64() const;
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::u16string ToUtf16() const;
    /// `Object(value)`; throws for undefined and null.
    [[nodiscard]] Value ToObject() const;
    /// `JSON.stringify(value)`; empty when the value has no JSON form.
    [[nodiscard]] std::string ToJson(unsigned indent = 0) const;

    /// Properties of an object; reading from any other value throws.
    [[nodiscard]] Value GetProperty(std::string_view name) const;
    void SetProperty(std::string_view name, const Value& value) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const;
    bool DeleteProperty(std::string_view name) const;
    /// Keys of any type, as `object[key]` takes them.
    [[nodiscard]] Value GetProperty(const Value& key) const;
    void SetProperty(const Value& key, const Value& value) const;
    [[nodiscard]] bool HasProperty(const Value& key) const;
    bool DeleteProperty(const Value& key) const;
    [[nodiscard]] Value GetIndex(unsigned index) const;
    void SetIndex(unsigned index, const Value& value) const;
    /// The object's own and inherited enumerable string keys, in the order the language gives them.
    [[nodiscard]] std::vector<std::string> PropertyNames() const;
    [[nodiscard]] Value Prototype() const;
    void SetPrototype(const Value& prototype) const;

    /// Calls the value as a function, with `this` undefined or `self`.
    Value Call(std::span<const Value> arguments = {}) const;
    Value Call(std::span<const Value> arguments, const Value& self) const;
    /// `new value(...arguments)`.
    Value Construct(std::span<const Value> arguments = {}) const;
    /// Calls the named method of the object.
    Value Invoke(std::string_view method, std::span<const Value> arguments = {}) const;
    [[nodiscard]] bool IsInstanceOf(const Value& constructor) const;

private:
    void Release();

    JSGlobalContextRef context_ = nullptr;
    JSValueRef value_ = nullptr;
};

} // namespace js
