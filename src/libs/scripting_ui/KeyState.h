#pragma once

#include "platform/jq/String.h"

#include <cstdint>

/// Keys as the library sees them, apart from any window system: Windows virtual-key codes (255 meaning no key),
/// modifier keys, lock modes, the process-wide key-name and character tables, and the shortcut texts of menu items
/// and controls ("Ctrl+Shift+S").
namespace Velt {

/// The code of no key.
inline constexpr std::uint32_t kNoKey = 255;

/// Modifier bits.
inline constexpr std::uint32_t kModifierShift = 1;
inline constexpr std::uint32_t kModifierCtrl = 2;
inline constexpr std::uint32_t kModifierAlt = 4;
inline constexpr std::uint32_t kModifierMeta = 8;
/// Lock-mode bits.
inline constexpr std::uint32_t kModeCapsLock = 1;
inline constexpr std::uint32_t kModeNumLock = 2;

/// The name of a key code ("Enter", "F5", "A"); empty for a code without one, and for no key.
[[nodiscard]] JqCore::String keyNameOf(std::uint32_t code);
/// The lowest code whose name equals `name` ignoring case; 255 when none.
[[nodiscard]] std::uint32_t keyCodeOfName(const JqCore::String& name);
/// The key that types a character on a US layout; 255 for a character without one.
[[nodiscard]] std::uint32_t keyCodeOfChar(std::uint32_t c);
/// The lowest character typed by a key code; 0 for no key or a code that types none.
[[nodiscard]] char16_t charOfKeyCode(std::uint32_t code);
/// ORs into `modes` and `modifiers` the bits of the words "capslock", "numlock", "alt", "shift", "control", "win"
/// and "meta" found in `text`, in any case; other words are ignored.
void parseModifierNames(const JqCore::String& text, std::uint32_t& modes, std::uint32_t& modifiers);

/// Which modifier keys are down: 1 shift, 2 ctrl, 4 alt, 8 meta (the command key).
class KeyModifierState {
public:
    explicit KeyModifierState(std::uint32_t bits = 0)
        : bits_(bits)
    {
    }
    virtual ~KeyModifierState() = default;
    KeyModifierState(const KeyModifierState&) = default;
    KeyModifierState& operator=(const KeyModifierState&) = default;

    [[nodiscard]] virtual std::uint32_t getModifiers() const { return bits_; }
    virtual void setModifiers(std::uint32_t bits) { bits_ = bits; }
    [[nodiscard]] virtual bool isEmpty() const { return bits_ == 0; }
    [[nodiscard]] virtual bool hasAny(std::uint32_t mask) const { return (bits_ & mask) != 0; }
    [[nodiscard]] virtual bool equals(std::uint32_t mask) const { return bits_ == mask; }
    // Each "only" test looks at the four modifier bits alone.
    [[nodiscard]] virtual bool isAltOnly() const { return low() == kModifierAlt; }
    [[nodiscard]] virtual bool isMetaOnly() const { return low() == kModifierMeta; }
    [[nodiscard]] virtual bool isCtrlOnly() const { return low() == kModifierCtrl; }
    [[nodiscard]] virtual bool isOptionOnly() const { return low() == kModifierAlt; }
    [[nodiscard]] virtual bool isShiftOnly() const { return low() == kModifierShift; }
    [[nodiscard]] virtual bool isCommandOnly() const { return low() == kModifierMeta; }
    [[nodiscard]] virtual bool isCommandOrMetaOnly() const { return isCommandOnly() || isMetaOnly(); }
    /// "Mods:" and the words "cmd ", "shift ", "ctrl ", "alt " of the bits set.
    virtual JqCore::String& toString(JqCore::String& out) const;

private:
    [[nodiscard]] std::uint32_t low() const { return bits_ & 0xF; }
    std::uint32_t bits_;
};

/// Which lock modes are on: 1 caps lock, 2 num lock. Set once, at construction.
class KeyModeState {
public:
    explicit KeyModeState(std::uint32_t bits = 0)
        : bits_(bits)
    {
    }
    virtual ~KeyModeState() = default;
    KeyModeState(const KeyModeState&) = default;
    KeyModeState& operator=(const KeyModeState&) = default;

    [[nodiscard]] virtual std::uint32_t getModes() const { return bits_; }
    [[nodiscard]] virtual bool isEmpty() const { return bits_ == 0; }
    [[nodiscard]] virtual bool hasAny(std::uint32_t mask) const { return (bits_ & mask) != 0; }
    [[nodiscard]] virtual bool equals(std::uint32_t mask) const { return bits_ == mask; }
    [[nodiscard]] virtual bool isCapsLockOnly() const { return (bits_ & 3) == kModeCapsLock; }
    [[nodiscard]] virtual bool isNumLockOnly() const { return (bits_ & 3) == kModeNumLock; }
    /// "Mode:" and the words "capsLock ", "numLock " of the bits set.
    virtual JqCore::String& toString(JqCore::String& out) const;

private:
    std::uint32_t bits_;
};

/// One key event, or a shortcut: the key, the character it typed, the modifiers and lock modes, whether it went
/// down (0) or up (1) or neither (-1), and its DOM key location.
class KeyState {
public:
    KeyState();
    KeyState(std::uint32_t keyCode, char16_t charCode, std::uint32_t modifiers, std::uint32_t modes,
             std::int32_t eventType, std::int32_t keyLocation);
    virtual ~KeyState() = default;
    KeyState(const KeyState&) = default;
    KeyState& operator=(const KeyState&) = default;

    /// Reads a shortcut text such as "Ctrl+Shift+S", "F5" or "+". False, with no key, for an empty text or one
    /// that names no key; the modifiers then stay as they were.
    virtual bool parse(const JqCore::String& text);
    /// The same key with the same modifiers.
    [[nodiscard]] virtual bool equals(const KeyState& other) const;
    [[nodiscard]] virtual std::int32_t getEventType() const { return eventType_; }
    [[nodiscard]] virtual std::int32_t getKeyLocation() const { return keyLocation_; }
    [[nodiscard]] virtual bool hasKey() const { return keyCode_ != kNoKey; }
    [[nodiscard]] virtual std::uint32_t getKeyCode() const { return keyCode_; }
    [[nodiscard]] virtual char16_t getCharCode() const { return charCode_; }
    virtual void setCharCode(char16_t c) { charCode_ = c; }
    [[nodiscard]] virtual const KeyModifierState& getModifiers() const { return modifiers_; }
    [[nodiscard]] virtual const KeyModeState& getModes() const { return modes_; }
    [[nodiscard]] virtual JqCore::String getKeyName() const { return keyNameOf(keyCode_); }
    /// The text a menu shows: the modifiers in the order Cmd, Shift, Ctrl, Alt, each followed by "+", then the
    /// key's name, or "?" for a key without one. `localized` passes the words through the localizer.
    virtual JqCore::String& getShortcutText(JqCore::String& out, bool localized) const;

    [[nodiscard]] virtual bool isEmpty() const { return modifiers_.isEmpty(); }
    [[nodiscard]] virtual bool hasAny(std::uint32_t mask) const { return modifiers_.hasAny(mask); }
    [[nodiscard]] virtual bool equals(std::uint32_t mask) const { return modifiers_.equals(mask); }
    [[nodiscard]] virtual bool isAltOnly() const { return modifiers_.isAltOnly(); }
    [[nodiscard]] virtual bool isMetaOnly() const { return modifiers_.isMetaOnly(); }
    [[nodiscard]] virtual bool isCommandOnly() const { return modifiers_.isCommandOnly(); }
    [[nodiscard]] virtual bool isCommandOrMetaOnly() const { return modifiers_.isCommandOrMetaOnly(); }
    [[nodiscard]] virtual bool isCtrlOnly() const { return modifiers_.isCtrlOnly(); }
    [[nodiscard]] virtual bool isOptionOnly() const { return modifiers_.isOptionOnly(); }
    [[nodiscard]] virtual bool isShiftOnly() const { return modifiers_.isShiftOnly(); }
    [[nodiscard]] virtual bool isCapsLockOnly() const { return modes_.isCapsLockOnly(); }
    [[nodiscard]] virtual bool isNumLockOnly() const { return modes_.isNumLockOnly(); }
    /// "Key:NAME Mods:... Mode:...".
    virtual JqCore::String& toString(JqCore::String& out) const;

    /// "keydown", "keyup", or empty for a state that is neither.
    JqCore::String& keyEventTypeName(JqCore::String& out) const;
    /// Also the character and the lock modes.
    [[nodiscard]] bool isSameAs(const KeyState& other) const;

private:
    std::uint32_t keyCode_ = kNoKey;
    char16_t charCode_ = 0;
    KeyModifierState modifiers_;
    KeyModeState modes_;
    std::int32_t eventType_ = -1;
    std::int32_t keyLocation_ = 0;
};

} // namespace Velt
