#pragma once

#include <cstdint>
#include <string>

/// A library's version as one 32-bit word: bits 16 to 30 the major number, 8 to 15 the minor, 0 to 7 the dot number,
/// and bit 31 set for a development build.
[[nodiscard]] constexpr std::uint32_t MakeVersionWord(std::uint32_t major, std::uint32_t minor, std::uint32_t dot,
                                                      bool development = false)
{
    return (development ? 0x8000'0000u : 0u) | ((major & 0x7FFF) << 16) | ((minor & 0xFF) << 8) | (dot & 0xFF);
}

/// "5.1.2", or "5.1.2D" for a development build.
[[nodiscard]] std::string DecodeVersionWord(std::uint32_t word);
