#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace corvane::inline version_1 {

/// Orders texts byte by byte, as signed values; a prefix comes before a longer text.
[[nodiscard]] std::strong_ordering compare_text(const char* left, const char* right);

/// The name of a cell, variable, operator, function or dictionary key: one pointer to text that lives for the whole
/// run.
class name_t {
public:
    constexpr name_t() = default;

    /// Keeps one copy of `text` in the process's name pool. Null gives the empty name.
    explicit name_t(const char* text);

    [[nodiscard]] constexpr const char* c_str() const { return text_; }
    [[nodiscard]] std::uint64_t hash() const;

    friend bool operator==(name_t left, name_t right)
    {
        return left.text_ == right.text_ || std::strcmp(left.text_, right.text_) == 0;
    }

    friend std::strong_ordering operator<=>(name_t left, name_t right)
    {
        return left.text_ == right.text_ ? std::strong_ordering::equal : compare_text(left.text_, right.text_);
    }

private:
    friend constexpr name_t operator""_name(const char* literal, std::size_t);

    const char* text_ = "";
};

/// A name that points at a literal, without a visit to the pool.
constexpr name_t operator""_name(const char* literal, std::size_t)
{
    name_t name;
    name.text_ = literal;
    return name;
}

inline std::uint64_t name_t::hash() const
{
    std::uint64_t hash = 0;
    for (const char* byte = text_; *byte; ++byte)
        hash = 5 * hash + static_cast<std::uint64_t>(static_cast<signed char>(*byte));
    return hash;
}

} // namespace corvane::inline version_1
