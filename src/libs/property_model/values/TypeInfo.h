#pragma once

#include <array>
#include <compare>
#include <string>
#include <typeinfo>

namespace corvane {
inline namespace version_1 {

/// Describes the type of a value by name, so that modules built apart agree on it.
struct type_info_t {
    /// Set for a type that has no name of its own here.
    const std::type_info* native = nullptr;
    const char* name = "";
    /// Ended by a null pointer.
    std::array<const type_info_t*, 6> parameters{};

    /// The name, followed by the parameters in angle brackets.
    [[nodiscard]] std::string text() const;

    /// Named types come before native ones.
    [[nodiscard]] std::strong_ordering operator<=>(const type_info_t& other) const;
    [[nodiscard]] bool operator==(const type_info_t& other) const
    {
        return this == &other || std::is_eq(*this <=> other);
    }
};

} // namespace version_1

/// A value was asked for as a kind that it does not hold.
class bad_cast : public std::bad_cast {
public:
    bad_cast(const type_info_t& held, const type_info_t& requested);

    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace corvane
