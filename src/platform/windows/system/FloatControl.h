#pragma once

/// The floating-point control word, as Windows encodes it on 64-bit processors, read from and written to the
/// thread's floating-point environment: which exceptions are masked, and how results round. There is no precision
/// to control, and a denormal operand never traps, so those parts of the word are fixed.

// NOLINTBEGIN(bugprone-reserved-identifier): the names are the ones Windows gives the control word and its call.
inline constexpr unsigned int _EM_INEXACT = 0x00000001;
inline constexpr unsigned int _EM_UNDERFLOW = 0x00000002;
inline constexpr unsigned int _EM_OVERFLOW = 0x00000004;
inline constexpr unsigned int _EM_ZERODIVIDE = 0x00000008;
inline constexpr unsigned int _EM_INVALID = 0x00000010;
inline constexpr unsigned int _EM_DENORMAL = 0x00080000;
inline constexpr unsigned int _MCW_EM = 0x0008001F;

inline constexpr unsigned int _RC_NEAR = 0x00000000;
inline constexpr unsigned int _RC_DOWN = 0x00000100;
inline constexpr unsigned int _RC_UP = 0x00000200;
inline constexpr unsigned int _RC_CHOP = 0x00000300;
inline constexpr unsigned int _MCW_RC = 0x00000300;

/// What a thread starts with: every exception masked, rounding to nearest.
inline constexpr unsigned int kDefaultControlWord = _MCW_EM | _RC_NEAR;

/// Sets the bits of `mask` to those of `value` (the rounding and the exception masks; the rest stays), and answers
/// the word as it then is. `_controlfp(0, 0)` only reads it.
unsigned int _controlfp(unsigned int value, unsigned int mask);
// NOLINTEND(bugprone-reserved-identifier)
