/*
 * Turns text such as "Ctrl+Shift+Z" into the keys to hold down, and maps between keys and the
 * characters they type on a US keyboard. ParseKeyChord splits the text at '+', and each part is
 * tried as a name, a function key, then a single character. Punctuation goes to ChordFor, which
 * searches the key codes for one whose CharacterOf matches, so a change to CharacterOf also
 * changes which chords parse.
 */
#include "platform/display/Keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace display {
namespace {

// Names are stored in lower case, because KeysNamed compares them with lowered text.
struct NamedKey {
    std::string_view name;
    Key key;
};

// clang-format off
constexpr std::array kNamedKeys{
    NamedKey{"ctrl", Key::Control}, NamedKey{"control", Key::Control}, NamedKey{"shift", Key::Shift},
    NamedKey{"alt", Key::Alt}, NamedKey{"win", Key::Super}, NamedKey{"super", Key::Super}, NamedKey{"meta", Key::Super},
    NamedKey{"esc", Key::Escape}, NamedKey{"escape", Key::Escape}, NamedKey{"enter", Key::Enter},
    NamedKey{"return", Key::Enter}, NamedKey{"tab", Key::Tab}, NamedKey{"space", Key::Space},
    NamedKey{"backspace", Key::Backspace}, NamedKey{"delete", Key::Delete}, NamedKey{"del", Key::Delete},
    NamedKey{"insert", Key::Insert}, NamedKey{"ins", Key::Insert}, NamedKey{"home", Key::Home},
    NamedKey{"end", Key::End}, NamedKey{"pageup", Key::PageUp}, NamedKey{"pgup", Key::PageUp},
    NamedKey{"pagedown", Key::PageDown}, NamedKey{"pgdn", Key::PageDown}, NamedKey{"left", Key::Left},
    NamedKey{"right", Key::Right}, NamedKey{"up", Key::Up}, NamedKey{"down", Key::Down},
    NamedKey{"pause", Key::Pause}, NamedKey{"capslock", Key::CapsLock}, NamedKey{"menu", Key::Menu},
    NamedKey{"apps", Key::Menu}, NamedKey{"minus", Key::Minus},
};

// Indexed by the digit, so it starts with what Shift+0 types; index 2 gives '@'.
constexpr std::string_view kDigitsShifted = ")!@#$%^&*(";

struct Punctuation {
    Key key;
    char16_t plain;
    char16_t shifted;
};

// Keys that ignore Shift repeat their character. The keypad rows serve CharacterOf only, since
// ChordFor skips those codes.
constexpr std::array kPunctuation{
    Punctuation{Key::Semicolon, ';', ':'}, Punctuation{Key::Equals, '=', '+'}, Punctuation{Key::Comma, ',', '<'},
    Punctuation{Key::Minus, '-', '_'}, Punctuation{Key::Period, '.', '>'}, Punctuation{Key::Slash, '/', '?'},
    Punctuation{Key::Backquote, '`', '~'}, Punctuation{Key::LeftBracket, '[', '{'},
    Punctuation{Key::Backslash, '\\', '|'}, Punctuation{Key::RightBracket, ']', '}'}, Punctuation{Key::Quote, '\'', '"'},
    Punctuation{Key::Space, ' ', ' '}, Punctuation{Key::Enter, '\r', '\r'}, Punctuation{Key::Tab, '\t', '\t'},
    Punctuation{Key::Backspace, '\b', '\b'}, Punctuation{Key::Escape, 0x1B, 0x1B},
    Punctuation{Key::Multiply, '*', '*'}, Punctuation{Key::Add, '+', '+'}, Punctuation{Key::Subtract, '-', '-'},
    Punctuation{Key::Decimal, '.', '.'}, Punctuation{Key::Divide, '/', '/'},
};
// clang-format on

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // std::tolower takes values in the range of unsigned char, so a negative char must not reach
    // it.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

// Takes "f1" to "f24", already lowered: "f12" gives 0x70 + 12 - 1 = 0x7B. A lone "f" is too short
// here and is left to be the letter.
std::optional<Key> FunctionKey(std::string_view name)
{
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f')
        return {};
    int number = 0;
    for (const char c : name.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return {};
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > 24)
        return {};
    return Key(static_cast<int>(Key::F1) + number - 1);
}

/// The keys of one part of a chord: a name, or a character that a key types.
std::optional<KeyChord> KeysNamed(std::string_view part)
{
    const auto name = Lowered(part);
    for (const auto& named : kNamedKeys)
        if (named.name == name)
            return KeyChord{named.key};
    if (const auto key = FunctionKey(name))
        return KeyChord{*key};
    if (name == "plus")
        return ChordFor(u'+');
    if (part.size() != 1)
        return {};
    // Letters and digits are their own key codes once capital, so "z" becomes 'Z' directly. Other
    // characters are searched for: "%" gives Shift and 5.
    const auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(part[0])));
    if (std::isalnum(c))
        return KeyChord{Key(c)};
    return ChordFor(c);
    return {};
}

} // namespace

// One part that names no key fails the whole chord, as does empty text. Spaces are not trimmed, so
// "Ctrl + Z" fails at "Ctrl ".
std::optional<KeyChord> ParseKeyChord(std::string_view text)
{
    KeyChord chord;
    while (!text.empty()) {
        // A '+' right at the start of a part is the key itself, as in "Ctrl++".
        auto end = text.find('+', 1);
        const auto part = text.substr(0, end);
        const auto keys = KeysNamed(part);
        if (!keys)
            return {};
        // A part can bring its own Shift: in "Ctrl+Shift++" the last part gives Shift and Equals,
        // and the repeated Shift is dropped.
        for (const auto key : *keys)
            if (std::ranges::find(chord, key) == chord.end())
                chord.push_back(key);
        // Must come before the prefix is removed: npos + 1 wraps to 0, which would remove nothing
        // and read the last part for ever.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
        if (text.empty())
            return {}; // "Ctrl+" names no key.
    }
    if (chord.empty())
        return {};
    return chord;
}

char16_t CharacterOf(Key key, bool shift)
{
    const auto code = static_cast<int>(key);
    if (code >= 'A' && code <= 'Z')
        return static_cast<char16_t>(shift ? code : code - 'A' + 'a');
    if (code >= '0' && code <= '9')
        return static_cast<char16_t>(shift ? kDigitsShifted[code - '0'] : code);
    const auto numpad = static_cast<int>(Key::Numpad0);
    if (code >= numpad && code <= numpad + 9)
        return static_cast<char16_t>('0' + code - numpad);
    for (const auto& entry : kPunctuation)
        if (entry.key == key)
            return shift ? entry.shifted : entry.plain;
    return 0;
}

// Tries keys without Shift first, so a space, which Space types either way, gets the one-key
// chord.
std::optional<KeyChord> ChordFor(char16_t character)
{
    // Enter types '\r', so a line feed would otherwise match no key.
    if (character == '\n')
        character = '\r';
    // The main block of keys before the keypad, so that '+' is Shift+Equals as on a laptop.
    for (const bool shift : {false, true}) {
        for (int code = 1; code < 0x100; ++code) {
            const auto key = Key(code);
            if (code >= static_cast<int>(Key::Numpad0) && code <= static_cast<int>(Key::Divide))
                continue;
            if (CharacterOf(key, shift) != character)
                continue;
            if (shift)
                return KeyChord{Key::Shift, key};
            return KeyChord{key};
        }
    }
    return {};
}

} // namespace display
