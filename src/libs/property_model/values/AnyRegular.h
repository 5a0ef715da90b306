/*
 * Defines a value that can hold different kinds of data behind one type. The payload sits in a
 * buffer the size of a double, and a pointer to a table of functions, one table for each kind,
 * says how to copy, move, compare and destroy it. Constructors choose the table and build the
 * payload; holds and cast check the kind's descriptor before giving access. Lists and dictionaries
 * contain such values in turn, so data can nest.
 */
#pragma once

#include "libs/property_model/values/ClosedHashMap.h"
#include "libs/property_model/values/Name.h"
#include "libs/property_model/values/String.h"
#include "libs/property_model/values/TypeInfo.h"
#include "libs/property_model/values/Vector.h"

#include <concepts>
#include <new>

namespace corvane::inline version_1 {

// Declared early because the list and dictionary types below name it as their element type.
class any_regular_t;

/// What a value holds when it holds nothing.
struct empty_t {
    bool operator==(const empty_t&) const = default;
};

/// A list of values; also a postfix expression.
using array_t = vector<any_regular_t>;
using dictionary_t = closed_hash_map<any_regular_t>;

template <typename T>
concept value_kind = std::same_as<T, empty_t> || std::same_as<T, double> || std::same_as<T, bool> || std::same_as<
    T, name_t> || std::same_as<T, string_t> || std::same_as<T, array_t> || std::same_as<T, dictionary_t>;

namespace detail {

// Kept apart from type_of, which accepts only the kinds a value can hold; both container
// descriptors point to it as a parameter.
inline constexpr type_info_t any_regular_type{.name = "any_regular_t:version_1:corvane"};

} // namespace detail

/// The descriptor of each kind.
template <value_kind T>
inline constexpr type_info_t type_of{};
template <>
inline constexpr type_info_t type_of<empty_t>{.name = "empty_t:version_1:corvane"};
template <>
inline constexpr type_info_t type_of<double>{.name = "double"};
template <>
inline constexpr type_info_t type_of<bool>{.name = "bool"};
template <>
inline constexpr type_info_t type_of<name_t>{.name = "name_t:version_1:corvane"};
template <>
inline constexpr type_info_t type_of<string_t>{.name = "string_t:version_1:corvane"};
template <>
inline constexpr type_info_t type_of<array_t>{.name = "vector:version_1:corvane",
                                              .parameters = {&detail::any_regular_type}};
template <>
inline constexpr type_info_t type_of<dictionary_t>{.name = "closed_hash_map:version_1:corvane",
                                                   .parameters = {&type_of<name_t>, &detail::any_regular_type}};

/// What can be done to the payload of one kind.
struct value_operations {
    std::size_t version;
    void (*destruct)(void* payload);
    const type_info_t& (*type_info)();
    // Both clone functions construct in raw memory, while assign and swap need a live payload of
    // this kind on both sides.
    void (*clone)(const void* source, void* raw_destination);
    void (*move_clone)(void* source, void* raw_destination);
    void (*assign)(void* destination, const void* source);
    bool (*equals)(const void* left, const void* right);
    void (*swap)(void* left, void* right);
};

namespace detail {

template <typename T>
inline constexpr value_operations operations_of{
    .version = 1,
    .destruct = [](void* payload) { std::destroy_at(static_cast<T*>(payload)); },
    .type_info = []() -> const type_info_t& { return type_of<T>; },
    .clone = [](const void* source, void* destination) { new (destination) T(*static_cast<const T*>(source)); },
    .move_clone = [](void* source, void* destination) { new (destination) T(std::move(*static_cast<T*>(source))); },
    .assign = [](void* destination,
                 const void* source) { *static_cast<T*>(destination) = *static_cast<const T*>(source); },
    .equals = [](const void* left,
                 const void* right) { return *static_cast<const T*>(left) == *static_cast<const T*>(right); },
    .swap = [](void* left, void* right) { std::swap(*static_cast<T*>(left), *static_cast<T*>(right)); },
};

} // namespace detail

/// A value of one of seven kinds, in two words. It never allocates for itself, and copies are deep.
class any_regular_t {
public:
    // Even an empty value has a table and a payload, so operations_ is never null and is used
    // without a check.
    any_regular_t()
        : any_regular_t(empty_t{})
    {
    }
    // The template below deduces its type exactly, and int is not a kind, so whole numbers need
    // this overload. The number 3 is stored as 3.0 and compares equal to it.
    any_regular_t(int number)
        : any_regular_t(static_cast<double>(number))
    {
    }
    any_regular_t(const char* text)
        : any_regular_t(string_t(text))
    {
    }

    template <value_kind T>
    any_regular_t(T payload)
        : operations_(&detail::operations_of<T>)
    {
        // A new kind must fit the buffer; the containers do because they are one pointer wide.
        static_assert(sizeof(T) <= sizeof(payload_));
        new (payload_) T(std::move(payload));
    }

    any_regular_t(const any_regular_t& other)
        : operations_(other.operations_)
    {
        operations_->clone(other.payload_, payload_);
    }

    any_regular_t(any_regular_t&& other) noexcept
        : operations_(other.operations_)
    {
        // The source keeps its kind and a moved-from payload, which its own destructor still
        // destroys.
        operations_->move_clone(other.payload_, payload_);
    }

    any_regular_t& operator=(const any_regular_t& other);
    any_regular_t& operator=(any_regular_t&& other) noexcept;
    ~any_regular_t() { operations_->destruct(payload_); }

    void swap(any_regular_t& other) noexcept;
    friend void swap(any_regular_t& left, any_regular_t& right) noexcept { left.swap(right); }

    [[nodiscard]] const type_info_t& type_info() const { return operations_->type_info(); }

    template <value_kind T>
    [[nodiscard]] bool holds() const
    {
        // Compares descriptors, not table addresses, so a kind is recognized even if its table
        // exists at two addresses. Assignment and swap compare addresses, where a mismatch only
        // costs the longer way.
        return type_info() == type_of<T>;
    }

    /// The payload, or `bad_cast` when it is of another kind.
    template <value_kind T>
    const T& cast() const
    {
        if (!holds<T>())
            throw bad_cast(type_info(), type_of<T>);
        return *std::launder(reinterpret_cast<const T*>(payload_));
    }

    template <value_kind T>
    T& cast()
    {
        return const_cast<T&>(std::as_const(*this).cast<T>());
    }

    /// Values of different kinds are unequal.
    friend bool operator==(const any_regular_t& left, const any_regular_t& right)
    {
        // The kinds are compared first because equals casts both payloads to the left one's type.
        // A double that is NaN is unequal even to itself, so a cell that yields NaN counts as
        // changed at each calculation.
        return left.type_info() == right.type_info() && left.operations_->equals(left.payload_, right.payload_);
    }

private:
    const value_operations* operations_;
    alignas(double) std::byte payload_[sizeof(double)];
};

// Holds where a pointer is as wide as a double; with four-byte pointers the build stops here.
static_assert(sizeof(any_regular_t) == 2 * sizeof(void*));

} // namespace corvane::inline version_1
