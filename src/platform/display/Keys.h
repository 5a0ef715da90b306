#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace display {

/// A key of the keyboard. The numbers are virtual-key codes: letters and digits are their ASCII capitals, `Key{'Z'}`.
enum class Key : std::uint8_t {
    // clang-format off
    Backspace = 0x08, Tab = 0x09, Enter = 0x0D, Shift = 0x10, Control = 0x11, Alt = 0x12, Pause = 0x13, CapsLock = 0x14,
    Escape = 0x1B, Space = 0x20, PageUp, PageDown, End, Home, Left, Up, Right, Down, Insert = 0x2D, Delete,
    Super = 0x5B, Menu = 0x5D, Numpad0 = 0x60, Multiply = 0x6A, Add, Subtract = 0x6D, Decimal, Divide, F1 = 0x70,
    Semicolon = 0xBA, Equals, Comma, Minus, Period, Slash, Backquote,
    LeftBracket = 0xDB, Backslash, RightBracket, Quote,
    Text = 0xE7, ///< Stands in for text that no single key gave, such as an input method's.
    // clang-format on
};

/// Keys held together, in the order in which they go down.
using KeyChord = std::vector<Key>;

/// Reads "Ctrl+Shift+Z", "F5", "Esc" or "Ctrl++", in any case.
[[nodiscard]] std::optional<KeyChord> ParseKeyChord(std::string_view text);

/// What a key types on a US keyboard, or 0.
[[nodiscard]] char16_t CharacterOf(Key key, bool shift);
/// The keys that type a character on a US keyboard.
[[nodiscard]] std::optional<KeyChord> ChordFor(char16_t character);

} // namespace display
