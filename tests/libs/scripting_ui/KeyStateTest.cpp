#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/MouseState.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using JqCore::String;
using Velt::KeyState;

TEST(KeyStateTest, ParsesShortcutTexts)
{
    struct Row {
        const char* text;
        bool parsed;
        std::uint32_t keyCode;
        std::uint32_t modifiers;
    };
    const Row rows[] = {
        {"Ctrl+Shift+S", true, 0x53, 3},
        {"ctrl++", true, 0xBB, 2}, // the key is the second plus sign
        {"+", true, 0xBB, 0},      // a lone plus is the key, not a separator
        {"F5", true, 0x74, 0},
        {"f24", true, 0x87, 0},
        {"Num Lock", true, 0x90, 0}, // a name with a space
        {"Minus", true, 0x6D, 0},    // the number-pad entry is the lower code
        {"-", true, 0xBD, 0},
        {"Cmd+Alt+Delete", true, 0x2E, 12},
        {"oscmnd+option+x", true, 0x58, 6},
        {"ctrl+ctrl+x", false, 255, 0}, // only the first "ctrl+" goes; "ctrl+x" names no key
        {"", false, 255, 0},
        {"Bogus", false, 255, 0},
        {"Equal", true, 0xBB, 0}, // the key's own code, never the no-key code
    };
    for (const auto& row : rows) {
        KeyState key;
        EXPECT_EQ(key.parse(String(row.text)), row.parsed) << row.text;
        EXPECT_EQ(key.getKeyCode(), row.keyCode) << row.text;
        EXPECT_EQ(key.getModifiers().getModifiers(), row.modifiers) << row.text;
    }
}

TEST(KeyStateTest, FailedParseKeepsTheModifiersItHad)
{
    KeyState key;
    ASSERT_TRUE(key.parse(String(u"Ctrl+A")));
    EXPECT_FALSE(key.parse(String(u"shift+nokey")));
    EXPECT_FALSE(key.hasKey());
    EXPECT_EQ(key.getModifiers().getModifiers(), 2u);
}

TEST(KeyStateTest, ShortcutTextOrdersModifiersAndMarksKeysWithoutName)
{
    struct Row {
        std::uint32_t keyCode;
        std::uint32_t modifiers;
        const char* text;
    };
    const Row rows[] = {
        {0x53, 3, "Shift+Ctrl+S"},
        {0x74, 15, "Cmd+Shift+Ctrl+Alt+F5"},
        {0x07, 2, "Ctrl+?"}, // a code without a name
        {255, 0, "?"},       // no key at all: never the name of a real key
        {255, 1, "Shift+?"},
    };
    for (const auto& row : rows) {
        const KeyState key(row.keyCode, 0, row.modifiers, 0, -1, 0);
        String plain;
        String localized;
        EXPECT_EQ(key.getShortcutText(plain, false), String(row.text)) << row.text;
        // Without a translation the localized words are the plain ones.
        EXPECT_EQ(key.getShortcutText(localized, true), String(row.text)) << row.text;
    }
}

TEST(KeyStateTest, NoKeyHasNoNameAndMatchesNoNamedKey)
{
    EXPECT_TRUE(Velt::keyNameOf(255).isEmpty());
    const KeyState none;
    EXPECT_TRUE(none.getKeyName().isEmpty());
    KeyState equal;
    ASSERT_TRUE(equal.parse(String(u"=")));
    EXPECT_FALSE(none.equals(equal));
    String text;
    EXPECT_EQ(none.toString(text), String(u"Key: Mods: Mode:"));
}

TEST(KeyStateTest, CharacterTables)
{
    EXPECT_EQ(Velt::keyCodeOfChar(600), 255u);
    EXPECT_EQ(Velt::keyCodeOfChar(u'?'), 0xBFu);
    EXPECT_EQ(Velt::keyCodeOfChar(u'"'), 0xDEu);
    EXPECT_EQ(Velt::keyCodeOfChar(127), 0x2Eu);
    EXPECT_EQ(Velt::charOfKeyCode(0x41), u'A'); // the upper-case letter is the lower character
    EXPECT_EQ(Velt::charOfKeyCode(0x31), u'!'); // before the digit one
    EXPECT_EQ(Velt::charOfKeyCode(0x32), u'2'); // before the at sign
    EXPECT_EQ(Velt::charOfKeyCode(255), u'\0');
    EXPECT_EQ(Velt::charOfKeyCode(0x70), u'\0'); // F1 types nothing
    EXPECT_EQ(Velt::keyCodeOfName(String(u"pagedown")), 0x22u);
    EXPECT_EQ(Velt::keyNameOf(0x60), String(u"0"));
    EXPECT_EQ(Velt::keyCodeOfName(String(u"0")), 0x30u);
}

TEST(KeyStateTest, ModifierNamesAndTexts)
{
    std::uint32_t modes = 0;
    std::uint32_t modifiers = 0;
    Velt::parseModifierNames(String(u"Shift CapsLock Control bogus Meta"), modes, modifiers);
    EXPECT_EQ(modes, 1u);
    EXPECT_EQ(modifiers, 11u);

    String text;
    EXPECT_EQ(Velt::KeyModifierState(15).toString(text), String(u"Mods:cmd shift ctrl alt "));
    EXPECT_EQ(Velt::KeyModeState(3).toString(text), String(u"Mode:capsLock numLock "));
    EXPECT_EQ(KeyState(0x41, u'a', 3, 1, 0, 0).toString(text), String(u"Key:A Mods:shift ctrl  Mode:capsLock "));
    EXPECT_EQ(KeyState(0x41, 0, 0, 0, 1, 0).keyEventTypeName(text), String(u"keyup"));
    EXPECT_EQ(KeyState().keyEventTypeName(text), String());

    // The "only" tests look at the four modifier bits alone.
    EXPECT_TRUE(Velt::KeyModifierState(0x14).isAltOnly());
    EXPECT_TRUE(Velt::KeyModifierState(8).isCommandOrMetaOnly());
    EXPECT_FALSE(Velt::KeyModifierState(3).isShiftOnly());
    EXPECT_TRUE(Velt::KeyModeState(6).isNumLockOnly());
}

TEST(KeyStateTest, MouseStatesHoldTheirTargets)
{
    auto target = JqCore::RefPtr<JqCore::LiveObject>::make();
    Velt::MouseState state(Velt::kMouseClick, 0, 1, 2, 3, 4, 2, 0);
    state.setTarget(target.get());
    EXPECT_EQ(target->getRefCount(), 2);
    {
        const Velt::MouseState copy(state);
        EXPECT_EQ(copy.getTarget(), target.get());
        EXPECT_EQ(target->getRefCount(), 3);
    }
    EXPECT_EQ(target->getRefCount(), 2);
    state.setTarget(nullptr);
    EXPECT_EQ(target->getRefCount(), 1);

    String text;
    EXPECT_EQ(state.mouseEventTypeName(text), String(u"click"));
    EXPECT_EQ(Velt::MouseState().mouseEventTypeName(text), String());
    EXPECT_EQ(state.toString(text), String(u"btn:0 screenXY:1/2 clientXY:3/4 target:0 relTarget:0"));
    EXPECT_EQ(Velt::MouseButtonsState(0x15).toString(text), String(u"MouseButtons:135: "));
    EXPECT_TRUE(Velt::MouseButtonsState(0x24).isButton3Only());
}

} // namespace
