/*
 * Turns shortcut texts into key chords and back. Parse takes modifiers off the front until no
 * separating "+" is left, then looks the rest up as a key. ToText writes the modifiers in table
 * order and then the key's name. Both directions use the same two tables, so a name added there
 * can be read and written alike.
 */
#include "hostlib/actions/KeyChord.h"

#include "platform/lumo/ui/Events.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

using namespace lumoui::ui;

// Names are matched exactly, case included. Where two names share a number the first is the one
// written: "Ctrl+=" is read as 0xBB and comes back as "Ctrl++".
constexpr std::array<std::pair<std::string_view, int>, 22> kNamedKeys{{
    {"Backspace", 0x08}, {"Tab", 0x09},    {"Enter", 0x0D},  {"Escape", 0x1B}, {"Space", 0x20}, {"PageUp", 0x21},
    {"PageDown", 0x22},  {"End", 0x23},    {"Home", 0x24},   {"Left", 0x25},   {"Up", 0x26},    {"Right", 0x27},
    {"Down", 0x28},      {"Insert", 0x2D}, {"Delete", 0x2E}, {"+", 0xBB},      {"=", 0xBB},     {",", 0xBC},
    {"-", 0xBD},         {".", 0xBE},      {"/", 0xBF},      {"`", 0xC0},
}};

constexpr std::array<std::pair<std::string_view, unsigned>, 3> kModifiers{{
    {"Ctrl", kControl},
    {"Alt", kAlt},
    {"Shift", kShift},
}};

std::optional<int> KeyNamed(std::string_view name)
{
    // Letters are raised to upper case, so "s" and "S" are the same key. A lone "F" ends here as
    // the letter, and the function keys below need at least two characters.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        for (const char digit : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(digit)))
                return std::nullopt;
            number = number * 10 + (digit - '0');
        }
        // F1 gives 0x70, F12 gives 0x7B and F24 gives 0x87; "F0" and "F25" name no key.
        if (number >= 1 && number <= 24)
            return 0x70 + number - 1;
        return std::nullopt;
    }
    for (const auto& [keyName, key] : kNamedKeys)
        if (keyName == name)
            return key;
    return std::nullopt;
}

std::string NameOfKey(int key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, char(key));
    if (key >= 0x70 && key < 0x70 + 24)
        return "F" + std::to_string(key - 0x70 + 1);
    for (const auto& [name, named] : kNamedKeys)
        if (named == key)
            return std::string(name);
    // A key without a name is still shown, as "#19" for 0x13, but Parse does not read that form
    // back.
    return "#" + std::to_string(key);
}

std::optional<unsigned> ModifierNamed(std::string_view name)
{
    for (const auto& [modifierName, bit] : kModifiers)
        if (modifierName == name)
            return bit;
    return std::nullopt;
}

} // namespace

std::optional<KeyChord> KeyChord::Parse(std::string_view text)
{
    KeyChord chord;
    // The search for "+" starts at the second character, so a leading one is never a separator.
    // "Ctrl++" splits at index 4, leaving "+", which is too short to split again and is looked up
    // as the key. "Ctrl+" leaves an empty text, which names no key.
    while (true) {
        // A "+" at the very end is the key itself, as in "Ctrl++".
        const auto plus = text.size() > 1 ? text.find('+', 1) : std::string_view::npos;
        if (plus == std::string_view::npos)
            break;
        const auto modifier = ModifierNamed(text.substr(0, plus));
        if (!modifier)
            return std::nullopt;
        chord.modifiers |= *modifier;
        text.remove_prefix(plus + 1);
    }
    const auto key = KeyNamed(text);
    if (!key)
        return std::nullopt;
    chord.key = *key;
    return chord;
}

std::string KeyChord::ToText() const
{
    std::string text;
    for (const auto& [name, bit] : kModifiers)
        if (modifiers & bit)
            text.append(name).append("+");
    return text + NameOfKey(key);
}
