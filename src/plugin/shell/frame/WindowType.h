#pragma once

#include <cstdint>

/// The rules of a window's type word: a kind in bits 0-3, a frame style in bits 4-7, an attribute byte in bits 8-15
/// and eight two-bit policy pairs above. Normalising fills in what the word leaves at zero.
namespace window_type {

[[nodiscard]] constexpr std::uint32_t KindOf(std::uint32_t type)
{
    return type & 0x0F;
}
[[nodiscard]] constexpr std::uint32_t FrameOf(std::uint32_t type)
{
    return type & 0xF0;
}

/// Reports a kind without a standard frame and a policy pair with both bits set, as it mends them.
[[nodiscard]] std::uint32_t Normalize(std::uint32_t type);

} // namespace window_type
