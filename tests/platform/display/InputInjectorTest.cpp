/*
 * Sends simulated mouse and keyboard input to an offscreen display and checks the events that come
 * out. The fixture shows one captioned surface; each test acts through the injector, then drains
 * the display's event queue and compares. Reading empties the queue, so a second read sees just
 * what happened since the first. Time moves when a test advances the clock, which makes the
 * double-click limit exact to the millisecond.
 */
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"

#include <gtest/gtest.h>

using namespace display;

namespace {

constexpr SurfaceId kMain{7};
constexpr SurfaceId kMenu{8};

class InputInjectorTest : public testing::Test {
protected:
    InputInjectorTest()
    {
        SurfaceProperties properties;
        // The content spans x 100 to 499 and y 100 to 399, with the title bar above it. So {150,
        // 150} hits the surface, while {10, 10} misses it.
        properties.bounds = {100, 100, 400, 300};
        properties.visible = true;
        properties.captioned = true;
        display.AddSurface(kMain, {}).SetProperties(properties);
    }

    std::vector<Event> Events()
    {
        std::vector<Event> events;
        while (auto event = display.TakeEvent())
            events.push_back(std::move(*event));
        return events;
    }

    // Drains the whole queue and drops events of other types. A test that needs several kinds must
    // call Events() once and sort them itself.
    template <typename T>
    std::vector<T> EventsOf()
    {
        std::vector<T> found;
        for (auto& event : Events())
            if (auto* typed = std::get_if<T>(&event))
                found.push_back(*typed);
        return found;
    }

    Point TitleBar() const { return display.TitleBarOf(*display.FindSurface(kMain)).Origin() + Point{20, 5}; }

    // Must stay declared before the injector: members are built in this order, and the injector is
    // constructed from the display.
    OffscreenDisplay display;
    InputInjector hands{display};
};

} // namespace

TEST_F(InputInjectorTest, ClickFocusesAndReportsTheSurfaceUnderTheMouse)
{
    hands.Click({150, 150});
    const auto events = Events();
    // The exact count also shows that the fixture's setup queues nothing of its own.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<MouseMoved>(events[0]).surface, kMain);
    EXPECT_EQ(std::get<FocusChanged>(events[1]).surface, kMain);
    const auto down = std::get<MouseButtonChanged>(events[2]);
    const auto up = std::get<MouseButtonChanged>(events[3]);
    EXPECT_TRUE(down.down);
    EXPECT_FALSE(up.down);
    EXPECT_EQ(down.position, (Point{150, 150}));
    EXPECT_EQ(display.MousePosition(), (Point{150, 150}));

    hands.Click({10, 10}, MouseButton::Right);
    const auto outside = EventsOf<MouseButtonChanged>();
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].surface, kNoSurface);
    EXPECT_EQ(outside[0].button, MouseButton::Right);
}

TEST_F(InputInjectorTest, PopupsNeverTakeTheKeyboard)
{
    SurfaceProperties properties;
    properties.bounds = {600, 100, 100, 100};
    properties.visible = true;
    display.AddSurface(kMenu, {SurfaceKind::Popup, kMain}).SetProperties(properties);
    hands.Click({650, 150});
    EXPECT_TRUE(EventsOf<FocusChanged>().empty());
}

TEST_F(InputInjectorTest, DoubleClicksFollowTheClock)
{
    struct Case {
        const char* name;
        std::chrono::milliseconds pause;
        Point secondAt;
        int expected;
    };
    // The limits are tested from both sides: a pause of 499 ms still makes a double click and 500
    // ms does not; 2 pixels off on both axes does, 3 pixels on one does not.
    const Case cases[] = {
        {"at once", std::chrono::milliseconds(0), {200, 200}, 2},
        {"just in time", std::chrono::milliseconds(499), {202, 198}, 2},
        {"half a second later", std::chrono::milliseconds(500), {200, 200}, 1},
        {"elsewhere", std::chrono::milliseconds(0), {203, 200}, 1},
    };
    for (const auto& test : cases) {
        Clock::Advance(std::chrono::seconds(5)); // Forget the last case.
        hands.Click({200, 200});
        Clock::Advance(test.pause);
        hands.Click(test.secondAt);
        const auto buttons = EventsOf<MouseButtonChanged>();
        ASSERT_EQ(buttons.size(), 4u) << test.name;
        EXPECT_EQ(buttons[0].clicks, 1) << test.name;
        EXPECT_EQ(buttons[2].clicks, test.expected) << test.name;
        EXPECT_EQ(buttons[3].clicks, test.expected) << test.name;
    }

    // A third click starts over, as does another button.
    Clock::Advance(std::chrono::seconds(5));
    hands.Click({200, 200});
    hands.Click({200, 200});
    hands.Click({200, 200});
    hands.Click({200, 200}, MouseButton::Right);
    const auto buttons = EventsOf<MouseButtonChanged>();
    // Presses sit at 0, 2, 4 and 6 and count 1, 2, 1 and 1. The third click stood at 1 and was
    // open to a partner, so the last 1 is due to the changed button.
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(buttons[2].clicks, 2);
    EXPECT_EQ(buttons[4].clicks, 1);
    EXPECT_EQ(buttons[6].clicks, 1);
}

TEST_F(InputInjectorTest, DraggingTheTitleBarPlacesTheSurface)
{
    const auto grip = TitleBar();
    hands.MoveMouse(grip);
    hands.PressButton();
    // Offsets count from the grip, not from the previous move: {100, 100} plus {50, 30} gives
    // {150, 130}, then {100, 100} plus {-20, 60} gives {80, 160}.
    hands.MoveMouse(grip + Point{50, 30});
    hands.MoveMouse(grip + Point{-20, 60});
    hands.ReleaseButton();
    hands.MoveMouse({5, 5});

    const auto events = Events();
    std::vector<Rect> placed;
    int buttons = 0;
    for (const auto& event : events) {
        if (const auto* place = std::get_if<SurfacePlaced>(&event))
            placed.push_back(place->bounds);
        buttons += std::holds_alternative<MouseButtonChanged>(event);
    }
    EXPECT_EQ(buttons, 0); // The window manager keeps the press to itself.
    EXPECT_EQ(placed, (std::vector<Rect>{{150, 130, 400, 300}, {80, 160, 400, 300}}));
    EXPECT_TRUE(std::holds_alternative<MouseMoved>(events.back()));
}

TEST_F(InputInjectorTest, TheCloseButtonClosesWhenReleasedOnIt)
{
    const auto close = display.CloseButtonOf(*display.FindSurface(kMain)).Center();
    hands.Click(close);
    const auto closes = EventsOf<CloseRequested>();
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].surface, kMain);

    hands.MoveMouse(close);
    hands.PressButton();
    // This point is still inside the surface's content, so a release passed on to the surface
    // would show up as a button event.
    hands.MoveMouse({150, 250}); // Slips off the button.
    hands.ReleaseButton();
    const auto events = Events();
    for (const auto& event : events) {
        EXPECT_FALSE(std::holds_alternative<CloseRequested>(event));
        EXPECT_FALSE(std::holds_alternative<MouseButtonChanged>(event));
    }
}

TEST_F(InputInjectorTest, KeysTypeTheirCharactersUnlessTheyAreShortcuts)
{
    hands.Type(u"aB\r\xE9");
    hands.PressChord(*ParseKeyChord("Ctrl+Z"));
    std::vector<std::pair<Key, std::u16string>> downs;
    for (const auto& key : EventsOf<KeyChanged>())
        if (key.down)
            downs.emplace_back(key.key, key.text);
    // 'B' needs Shift first, and the carriage return becomes Enter without text. \xE9 has no
    // chord, so it arrives as Key::Text carrying the character. With Ctrl held, Z has no text, so
    // a shortcut types nothing.
    const std::vector<std::pair<Key, std::u16string>> expected{
        {Key{'A'}, u"a"},     {Key::Shift, u""},   {Key{'B'}, u"B"}, {Key::Enter, u""},
        {Key::Text, u"\xE9"}, {Key::Control, u""}, {Key{'Z'}, u""},
    };
    EXPECT_EQ(downs, expected);
}

TEST_F(InputInjectorTest, ChordsReleaseInReverse)
{
    hands.PressChord({Key::Control, Key::Shift, Key{'S'}});
    std::vector<std::pair<Key, bool>> order;
    for (const auto& key : EventsOf<KeyChanged>())
        order.emplace_back(key.key, key.down);
    const std::vector<std::pair<Key, bool>> expected{{Key::Control, true}, {Key::Shift, true},  {Key{'S'}, true},
                                                     {Key{'S'}, false},    {Key::Shift, false}, {Key::Control, false}};
    EXPECT_EQ(order, expected);
}

TEST_F(InputInjectorTest, WheelAndDroppedFilesCarryTheSurface)
{
    hands.MoveMouse({300, 300});
    hands.TurnWheel(-2, 0.5);
    hands.DropFiles({310, 320}, {"/tmp/a.txt", "/tmp/b.txt"});
    const auto events = Events();
    // The drop adds no move event, although its point differs from the mouse position: the queue
    // holds the first move, the wheel and the drop.
    ASSERT_EQ(events.size(), 3u);
    const auto wheel = std::get<WheelTurned>(events[1]);
    EXPECT_EQ(wheel.surface, kMain);
    EXPECT_EQ(wheel.vertical, -2);
    EXPECT_EQ(wheel.horizontal, 0.5);
    const auto drop = std::get<FilesDropped>(events[2]);
    EXPECT_EQ(drop.surface, kMain);
    EXPECT_EQ(drop.position, (Point{310, 320}));
    EXPECT_EQ(drop.files.size(), 2u);
}
