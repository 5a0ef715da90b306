#pragma once

#include <utility>

namespace corvane {

/// Gives a variable another value until the end of the scope, however that ends.
template <typename T>
class [[nodiscard]] scoped_value {
public:
    scoped_value(T& variable, T value)
        : variable_(variable)
        , saved_(std::exchange(variable, value))
    {
    }
    scoped_value(const scoped_value&) = delete;
    scoped_value& operator=(const scoped_value&) = delete;
    ~scoped_value() { variable_ = saved_; }

private:
    T& variable_;
    T saved_;
};

} // namespace corvane
