#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A key with the modifiers held for it, as a shortcut names it. Keys are Windows virtual-key numbers and modifiers
/// the bits of the node tree's `Modifier`.
struct KeyChord {
    int key = 0;
    unsigned modifiers = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 its parts are compared with is an ordering, not a pointer.
    auto operator<=>(const KeyChord&) const = default;

    /// Reads texts such as "Ctrl+Shift+S", "Alt+F4" or "Delete"; nullopt when it names no key.
    [[nodiscard]] static std::optional<KeyChord> Parse(std::string_view text);
    /// The text shown beside a menu item: modifiers in the order Ctrl, Alt, Shift, then the key.
    [[nodiscard]] std::string ToText() const;
};
