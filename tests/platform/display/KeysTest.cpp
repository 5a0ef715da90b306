/*
 * Checks the two directions of key handling: chord names parsed into key lists, and characters
 * mapped to keys and back.
 */
#include "platform/display/Keys.h"

#include <gtest/gtest.h>

using namespace display;

TEST(Keys, ParseChords)
{
    // Names match in either case, and a final plus sign is the key itself: "Ctrl++" splits into
    // Ctrl and "+", which takes Shift and Equals. A missing or unknown key fails the whole chord.
    const std::pair<const char*, std::optional<KeyChord>> cases[] = {
        {"Ctrl+Shift+Z", KeyChord{Key::Control, Key::Shift, Key{'Z'}}},
        {"ctrl+z", KeyChord{Key::Control, Key{'Z'}}},
        {"F5", KeyChord{Key(0x74)}},
        {"f12", KeyChord{Key(0x7B)}},
        {"Esc", KeyChord{Key::Escape}},
        {"Alt+PageDown", KeyChord{Key::Alt, Key::PageDown}},
        {"Ctrl++", KeyChord{Key::Control, Key::Shift, Key::Equals}},
        {"Ctrl+Plus", KeyChord{Key::Control, Key::Shift, Key::Equals}},
        {"Ctrl+-", KeyChord{Key::Control, Key::Minus}},
        {"Shift+1", KeyChord{Key::Shift, Key{'1'}}},
        {"Ctrl+", std::nullopt},
        {"", std::nullopt},
        {"Ctrl+Banana", std::nullopt},
        {"F25", std::nullopt},
        {"Ctrl+é", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseKeyChord(text), expected) << text;
}

TEST(Keys, CharactersAndTheirChords)
{
    EXPECT_EQ(CharacterOf(Key{'Q'}, false), u'q');
    EXPECT_EQ(CharacterOf(Key{'Q'}, true), u'Q');
    EXPECT_EQ(CharacterOf(Key{'2'}, true), u'@');
    EXPECT_EQ(CharacterOf(Key::Quote, true), u'"');
    EXPECT_EQ(CharacterOf(Key::Numpad0, false), u'0');
    EXPECT_EQ(CharacterOf(Key::F1, false), 0);

    EXPECT_EQ(ChordFor(u'q'), (KeyChord{Key{'Q'}}));
    EXPECT_EQ(ChordFor(u'?'), (KeyChord{Key::Shift, Key::Slash}));
    EXPECT_EQ(ChordFor(u'\n'), (KeyChord{Key::Enter}));
    EXPECT_EQ(ChordFor(u'+'), (KeyChord{Key::Shift, Key::Equals}));
    EXPECT_EQ(ChordFor(u'\xE9'), std::nullopt);
    // Every printable ASCII character has a chord that types it back.
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        const auto chord = ChordFor(c);
        ASSERT_TRUE(chord) << int(c);
        // The last key of a chord does the typing, and a second key means Shift. '?' gives Shift
        // and Slash, size 2, so it is looked up shifted; 'q' gives one key and is looked up
        // unshifted.
        EXPECT_EQ(CharacterOf(chord->back(), chord->size() == 2), c);
    }
}
