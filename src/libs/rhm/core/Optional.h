#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

/// A value of the HTTP layer that may be missing: content types, header look-ups, optional settings.

namespace CorvaneRHM {

template <typename T>
class Optional {
public:
    Optional() = default;
    Optional(T value)
        : value_(std::move(value))
    {
    }

    [[nodiscard]] bool isValid() const { return value_.has_value(); }

    /// Unwrapping an empty Optional is a caller's error, reported as std::runtime_error.
    [[nodiscard]] const T& value() const
    {
        if (!value_)
            throw std::runtime_error("Assertion failed: isValid() -- attempting to unwrap an invalid optional");
        return *value_;
    }
    [[nodiscard]] const T& operator*() const { return value(); }
    [[nodiscard]] const T* operator->() const { return &value(); }

    [[nodiscard]] T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

    friend bool operator==(const Optional&, const Optional&) = default;

private:
    std::optional<T> value_;
};

template <typename T>
std::ostream& operator<<(std::ostream& stream, const Optional<T>& optional)
{
    if (!optional.isValid())
        return stream << "{Empty Optional Value}";
    return stream << optional.value();
}

} // namespace CorvaneRHM
