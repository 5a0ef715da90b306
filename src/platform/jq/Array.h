#pragma once

#include "platform/jq/Variant.h"

#include <cstdint>
#include <vector>

namespace JqCore {

class Error;

/// A list of values, as scripts pass arguments and arrays.
class Array {
public:
    Array() = default;
    Array(std::initializer_list<Variant> values)
        : values_(values)
    {
    }

    [[nodiscard]] std::size_t getLength() const { return values_.size(); }
    [[nodiscard]] bool isEmpty() const { return values_.empty(); }
    /// The value at `index`; undefined outside the array.
    [[nodiscard]] const Variant& get(std::size_t index) const;
    [[nodiscard]] const Variant& operator[](std::size_t index) const { return get(index); }
    /// Sets the value at `index`, growing the array with undefined values.
    void set(std::size_t index, Variant value);
    void add(Variant value) { values_.push_back(std::move(value)); }
    void insert(std::size_t index, Variant value);
    void removeAt(std::size_t index);
    void setLength(std::size_t length) { values_.resize(length); }
    void clear() { values_.clear(); }

    /// Replaces the contents with an array literal, "[1, 'two', {three: 3}]", parsed in the scope of `flags`.
    /// Answers 0, or the parser's code with the position in `error`; the array is unchanged on failure.
    int parse(const String& text, Error* error, std::uint32_t flags = 0);

    [[nodiscard]] auto begin() const { return values_.begin(); }
    [[nodiscard]] auto end() const { return values_.end(); }

    friend bool operator==(const Array& a, const Array& b) { return a.values_ == b.values_; }

private:
    std::vector<Variant> values_;
};

} // namespace JqCore
