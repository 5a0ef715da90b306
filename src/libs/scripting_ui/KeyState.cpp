/*
 * Translates between key codes, key names and typed characters, and reads and writes shortcut
 * texts on top of that. Two lookup tables, built on first use and read-only afterwards, serve
 * every lookup: one gives a code's name, the other a character's code, and the reverse questions
 * are answered by scanning them from the low end. KeyState::parse strips modifier prefixes from a
 * text and looks up what remains; getShortcutText goes the other way.
 */
#include "libs/scripting_ui/KeyState.h"

#include <array>
#include <string>

namespace Velt {

namespace {

using JqCore::String;

// Bounds both tables, so a code or character must be checked against it before it is used as an
// index.
constexpr std::size_t kTableSize = 512;

/// Both key tables, filled once on first use and kept for the life of the process.
struct KeyTables {
    // Null marks a code without a name. The entries point to string literals, so nothing here owns
    // or frees them.
    std::array<const char*, kTableSize> names{};
    // Several characters may share one code, so the reverse search has to pick one of them.
    std::array<std::uint16_t, kTableSize> codesByChar{};

    KeyTables()
    {
        // Zero would look like a real key to hasKey, so characters without a key must hold kNoKey
        // before the mappings below are written.
        codesByChar.fill(kNoKey);
        nameRange(0x08, {"Backspace", "Tab"});
        nameRange(0x0C, {"Clear", "Enter"});
        nameRange(0x10, {"Shift", "Control", "Alt", "Pause", "CapsLock"});
        names[0x1B] = "Escape";
        names[0x20] = "Space";
        nameRange(0x21, {"PageUp", "PageDown", "End", "Home", "Left", "Up", "Right", "Down"});
        nameRange(0x2C, {"PrintScreen", "Insert", "Delete", "Help"});
        static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (std::size_t i = 0; i < 10; ++i) {
            names[0x30 + i] = digits[i];
            // Both digit rows share their names, so a search for "5" finds 0x35 and never reaches
            // 0x65.
            names[0x60 + i] = digits[i]; // the number pad
        }
        static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                              "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        for (std::size_t i = 0; i < 26; ++i)
            names[0x41 + i] = letters[i];
        names[0x5B] = "Win";
        nameRange(0x6A, {"Multiply", "Plus"});
        // 0x6C stays unnamed, which is why this run is separate from the one starting at 0x6A.
        nameRange(0x6D, {"Minus", "Decimal", "Divide"});
        static const char* const functionKeys[] = {"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",
                                                   "F9",  "F10", "F11", "F12", "F13", "F14", "F15", "F16",
                                                   "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
        for (std::size_t i = 0; i < 24; ++i)
            names[0x70 + i] = functionKeys[i];
        nameRange(0x90, {"Num Lock", "ScrollLock"});
        // "Minus" is also the name of 0x6D, and the search by name returns that lower code rather
        // than 0xBD.
        nameRange(0xBA, {"Semicolon", "Equal", "Comma", "Minus", "Period", "Slash", "Accent"});
        nameRange(0xDB, {"LeftBracket", "Backslash", "RightBracket", "Apostrophe"});
        // 255 is no key and has no name: a state without a key must not print or match as a real one.

        codesByChar[8] = 0x08;
        codesByChar[9] = 0x09;
        codesByChar[13] = 0x0D;
        codesByChar[27] = 0x1B;
        codesByChar[' '] = 0x20;
        codesByChar[127] = 0x2E;
        // The position in the string is the digit: ')' at 0 shares code 0x30 with '0', and '!' at
        // 1 shares 0x31 with '1'.
        const char* shiftedDigits = ")!@#$%^&*(";
        for (std::uint16_t i = 0; i < 10; ++i) {
            codesByChar['0' + i] = 0x30 + i;
            codesByChar[std::size_t(shiftedDigits[i])] = 0x30 + i;
        }
        for (std::uint16_t i = 0; i < 26; ++i) {
            codesByChar['A' + i] = 0x41 + i;
            codesByChar['a' + i] = 0x41 + i;
        }
        // Each string holds the characters of one key, unshifted first; both map to the same code.
        const struct {
            const char* characters;
            std::uint16_t code;
        } punctuation[] = {{";:", 0xBA}, {"=+", 0xBB}, {",<", 0xBC},  {"-_", 0xBD}, {".>", 0xBE}, {"/?", 0xBF},
                           {"`~", 0xC0}, {"[{", 0xDB}, {"\\|", 0xDC}, {"]}", 0xDD}, {"'\"", 0xDE}};
        for (const auto& p : punctuation)
            for (const char* c = p.characters; *c; ++c)
                codesByChar[std::size_t(*c)] = p.code;
    }

    // Names consecutive codes starting at `first`: 0x21 with eight names fills 0x21 to 0x28. The
    // caller must keep the run inside the table.
    void nameRange(std::size_t first, std::initializer_list<const char*> list)
    {
        for (const char* name : list)
            names[first++] = name;
    }
};

const KeyTables& Tables()
{
    // A function-local static is initialized once even when several threads arrive together, and
    // being const it can then be read without a lock.
    static const KeyTables tables;
    return tables;
}

/// Removes the first occurrence of `what` from `s`; answers whether there was one.
bool RemoveFirst(String& s, const String& what)
{
    const std::size_t at = s.find(what);
    if (at == String::npos)
        return false;
    s = s.substr(0, at) + s.substr(at + what.length());
    return true;
}

void Append(String& out, const char* text)
{
    out += String(text);
}

} // namespace

String keyNameOf(std::uint32_t code)
{
    const auto& tables = Tables();
    // The range test must come before the index; a code of 512 or more gives an empty name.
    return code < kTableSize && tables.names[code] ? String(tables.names[code]) : String();
}

std::uint32_t keyCodeOfName(const String& name)
{
    const auto& tables = Tables();
    const std::string wanted = name.encode(String::Encoding::kLatin1);
    // Both sides are lowered before comparing, and the scan runs upward so that the lowest code
    // wins where a name is listed twice.
    const String folded = String(wanted).toLower();
    for (std::size_t code = 0; code < kTableSize; ++code)
        if (tables.names[code] && String(tables.names[code]).toLower() == folded)
            return std::uint32_t(code);
    return kNoKey;
}

std::uint32_t keyCodeOfChar(std::uint32_t c)
{
    return c < kTableSize ? Tables().codesByChar[c] : kNoKey;
}

char16_t charOfKeyCode(std::uint32_t code)
{
    // Unmapped characters also hold kNoKey, so the scan would stop at character 0 and give the
    // same answer; this avoids it.
    if (code == kNoKey)
        return 0;
    const auto& tables = Tables();
    // Scanning upward makes the lowest character win: 0x41 gives 'A', not 'a', and 0x31 gives '!'
    // (33), not '1' (49).
    for (std::size_t c = 0; c < kTableSize; ++c)
        if (tables.codesByChar[c] == code)
            return char16_t(c);
    return 0;
}

void parseModifierNames(const String& text, std::uint32_t& modes, std::uint32_t& modifiers)
{
    if (text.isEmpty())
        return;
    // Words are matched anywhere in the text and need no separators. Bits are added and never
    // cleared, so the caller sets the starting values.
    String s = text.toLower();
    const struct {
        const char16_t* word;
        bool isMode;
        std::uint32_t bit;
    } words[] = {{u"capslock", true, kModeCapsLock}, {u"numlock", true, kModeNumLock},   {u"alt", false, kModifierAlt},
                 {u"shift", false, kModifierShift},  {u"control", false, kModifierCtrl}, {u"win", false, kModifierMeta},
                 {u"meta", false, kModifierMeta}};
    for (const auto& w : words)
        if (RemoveFirst(s, w.word))
            (w.isMode ? modes : modifiers) |= w.bit;
}

String& KeyModifierState::toString(String& out) const
{
    out = String(u"Mods:");
    if (bits_ & kModifierMeta)
        Append(out, "cmd ");
    if (bits_ & kModifierShift)
        Append(out, "shift ");
    if (bits_ & kModifierCtrl)
        Append(out, "ctrl ");
    if (bits_ & kModifierAlt)
        Append(out, "alt ");
    return out;
}

String& KeyModeState::toString(String& out) const
{
    out = String(u"Mode:");
    if (bits_ & kModeCapsLock)
        Append(out, "capsLock ");
    if (bits_ & kModeNumLock)
        Append(out, "numLock ");
    return out;
}

// Touching the tables here builds them with the first KeyState rather than at the first lookup.
KeyState::KeyState()
{
    (void)Tables();
}

KeyState::KeyState(std::uint32_t keyCode, char16_t charCode, std::uint32_t modifiers, std::uint32_t modes,
                   std::int32_t eventType, std::int32_t keyLocation)
    : keyCode_(keyCode)
    , charCode_(charCode)
    , modifiers_(modifiers)
    , modes_(modes)
    , eventType_(eventType)
    , keyLocation_(keyLocation)
{
    (void)Tables();
}

bool KeyState::parse(const String& text)
{
    // Cleared before anything is read, so a failed parse leaves no key from an earlier one.
    keyCode_ = kNoKey;
    charCode_ = 0;
    std::uint32_t bits = 0;
    if (!text.isEmpty()) {
        String s = text.toLower();
        const std::size_t plus = s.find(u'+');
        // A plus at the very start is the key itself, so "+" skips the prefixes and becomes 0xBB.
        // In "ctrl++" the first plus is at 4, the prefix is removed, and the remaining "+" is the
        // key.
        if (plus != String::npos && plus > 0) {
            // "oscmnd+" must precede "cmnd+", which would otherwise match inside it and leave a
            // stray "os". For "ctrl+shift+s" the bits become 2 | 1 = 3 and "s" remains.
            const struct {
                const char16_t* prefix;
                std::uint32_t bit;
            } prefixes[] = {{u"alt+", kModifierAlt},    {u"oscmnd+", kModifierCtrl}, {u"cmd+", kModifierMeta},
                            {u"cmnd+", kModifierMeta},  {u"ctrl+", kModifierCtrl},   {u"option+", kModifierAlt},
                            {u"shift+", kModifierShift}};
            for (const auto& p : prefixes)
                if (RemoveFirst(s, p.prefix))
                    bits |= p.bit;
        }
        // A single character goes through the character table, so "s" gives 0x53; longer texts
        // such as "f5" are looked up by name, giving 0x74. A text of prefixes alone, such as
        // "ctrl+", leaves nothing and fails below.
        if (s.length() == 1)
            keyCode_ = keyCodeOfChar(s.toUpper()[0]);
        else if (!s.isEmpty())
            keyCode_ = keyCodeOfName(s);
    }
    if (keyCode_ == kNoKey)
        return false;
    // Replaces the old modifiers, and only after success. Lock modes, event type and key location
    // are not touched.
    modifiers_.setModifiers(bits);
    return true;
}

bool KeyState::equals(const KeyState& other) const
{
    return keyCode_ == other.keyCode_ && modifiers_.getModifiers() == other.modifiers_.getModifiers();
}

String& KeyState::getShortcutText(String& out, bool localized) const
{
    out = String();
    const struct {
        std::uint32_t bit;
        const char* key;
        const char* plain;
    } words[] = {{kModifierMeta, "$$$/KX/Ombrel/UI/MenuShortcutCmd=Cmd", "Cmd"},
                 {kModifierShift, "$$$/KX/Ombrel/UI/MenuShortcutShift=Shift", "Shift"},
                 {kModifierCtrl, "$$$/KX/Ombrel/UI/MenuShortcutCtrl=Ctrl", "Ctrl"},
                 {kModifierAlt, "$$$/KX/Ombrel/UI/MenuShortcutAlt=Alt", "Alt"}};
    // The order is fixed by this table, not by the text once parsed: "Ctrl+Shift+S" comes back as
    // "Shift+Ctrl+S", which parses to the same key and modifiers.
    for (const auto& w : words) {
        if (!modifiers_.hasAny(w.bit))
            continue;
        out += String(localized ? w.key : w.plain).localize();
        out += u'+';
    }
    const String name = getKeyName();
    out += name.isEmpty() ? String(u"?") : name;
    return out;
}

String& KeyState::toString(String& out) const
{
    // toString returns references to these two strings, so they must live until print has
    // finished.
    String mods;
    String modes;
    out = String::print("Key:%s %ls %ls", getKeyName().encode(), modifiers_.toString(mods), modes_.toString(modes));
    return out;
}

String& KeyState::keyEventTypeName(String& out) const
{
    out = eventType_ == 0 ? String(u"keydown") : eventType_ == 1 ? String(u"keyup") : String();
    return out;
}

bool KeyState::isSameAs(const KeyState& other) const
{
    // Event type and key location are still left out, so the down and up events of one key can
    // compare as the same.
    return equals(other) && charCode_ == other.charCode_ && modes_.getModes() == other.modes_.getModes();
}

} // namespace Velt
