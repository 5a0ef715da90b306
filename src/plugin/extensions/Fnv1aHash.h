#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The 64-bit FNV-1a hash of a text's bytes, by which extension ids are kept in hash maps.
struct Fnv1aHash {
    using is_transparent = void;

    [[nodiscard]] std::size_t operator()(std::string_view text) const noexcept
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (const unsigned char byte : text) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
        return static_cast<std::size_t>(hash);
    }
    [[nodiscard]] std::size_t operator()(const std::string& text) const noexcept
    {
        return (*this)(std::string_view(text));
    }
};
