/*
 * Runs the desktop display against a virtual X server and compares what it reports as events with
 * what the server shows as pixels, window attributes and properties. A test typically starts Xvfb,
 * opens the display, sets a surface's properties, paints and presents. Input then comes from
 * xdotool, and the part of the desktop is played over a second X connection. WaitFor ties the two
 * sides together by reading the display's events, and it drops those that do not match, so the
 * order of the waits matters. Tests are skipped where the tools they need are not installed.
 */
#include "platform/display/DesktopDisplay.h"
#include "tests/support/Xvfb.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef CursorShape // Xlib's, which the display's enum would meet.
#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

using display::Event;
using display::KeyChanged;
using display::MouseButtonChanged;
using display::Point;
using display::Rect;
using display::Surface;
using display::SurfacePlaced;
using display::SurfaceProperties;

namespace {

constexpr display::SurfaceId kWindow{11};
// Long enough for a slow machine; a passing test does not wait it out, since WaitFor returns at
// the first match.
constexpr auto kPatienceMs = 20000;

/// Reads events until one matches, blocking on the X connection in between, for `patienceMs` of quiet at most.
template <typename Match>
std::optional<Event> WaitFor(display::Display& display, Match match, int patienceMs = kPatienceMs)
{
    // Only a poll that times out adds its 100 ms, so a patience of 600 means six silent rounds,
    // however many events arrive between them.
    for (int waited = 0; waited < patienceMs;) {
        // The queue is emptied before polling, because events already read from the connection
        // would not make its descriptor readable again. The matcher sees each event taken, which
        // lets callers collect events in it and return false throughout.
        while (auto event = display.TakeEvent()) {
            if (match(*event))
                return event;
        }
        pollfd connection{display.EventDescriptor(), POLLIN, 0};
        if (poll(&connection, 1, 100) == 0)
            waited += 100;
    }
    return {};
}

// The area is in the surface's own coordinates and the colours run from 0 to 1. Without damage the
// pixels change but the surface is not told, so Present has no reason to show them.
void Paint(Surface& surface, Rect area, double red, double green, double blue, bool damage)
{
    const auto context = surface.Pixels().Draw(display::Region(area));
    cairo_set_source_rgb(context.get(), red, green, blue);
    cairo_paint(context.get());
    if (damage)
        surface.AddDamage(area);
}

bool RunCommand(const std::string& command)
{
    // Zero means that the shell ran and the command succeeded. For a pipeline the status is that
    // of its last command, which lets a grep at the end decide.
    return std::system(command.c_str()) == 0;
}

/// Gives keys that type nothing on the server the symbols, one for each, as a keyboard layout with them would.
bool AddKeys(std::initializer_list<KeySym> symbols)
{
    Display* x11 = XOpenDisplay(nullptr);
    if (!x11)
        return false;
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(x11, &first, &last);
    KeySym* map = XGetKeyboardMapping(x11, static_cast<KeyCode>(first), last - first + 1, &perKey);
    auto symbol = symbols.begin();
    for (int code = first; code <= last && symbol != symbols.end(); ++code) {
        // The map is one flat array with perKey symbols for each keycode, starting at first. With
        // first 8 and perKey 7, the row of keycode 10 starts at index 14.
        const KeySym* row = map + static_cast<std::ptrdiff_t>(code - first) * perKey;
        // A key counts as free when it has no symbol at any shift level, so keys that already type
        // something keep their meaning.
        if (std::all_of(row, row + perKey, [](KeySym each) { return each == NoSymbol; })) {
            KeySym mapped = *symbol++;
            XChangeKeyboardMapping(x11, code, 1, &mapped, 1);
        }
    }
    XFree(map);
    // Waits until the server has taken the new mapping, so that a key pressed right after this
    // returns finds its symbol.
    XSync(x11, False);
    XCloseDisplay(x11);
    // False when the server had fewer free keys than symbols; those before the shortage have been
    // mapped by then.
    return symbol == symbols.end();
}

} // namespace

TEST(DesktopDisplay, WithoutADesktopSaysSoInOneLine)
{
    const char* saved = std::getenv("DISPLAY");
    // Copied, because the setenv below may invalidate the pointer that getenv returned. The
    // pointer itself goes on telling whether the variable was set at all.
    const std::string previous = saved ? saved : "";
    setenv("DISPLAY", ":59999", 1);
    try {
        (void)display::OpenDesktopDisplay();
        ADD_FAILURE() << "opened a display that is not there";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    // An unset variable is removed again rather than set to an empty string, which a later test
    // would see as a different environment.
    if (saved)
        setenv("DISPLAY", previous.c_str(), 1);
    else
        unsetenv("DISPLAY");
    // A failed open must not leave a half-made display behind as the current one.
    EXPECT_EQ(display::Display::Current(), nullptr);
}

TEST(DesktopDisplay, AWindowUnderXvfbTakesAClickFromXdotool)
{
    if (!Xvfb::CanTakeInput())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    // Declared before the display, so it is destroyed after it and the display closes its
    // connection while the server still runs.
    const Xvfb server(1024, 768);
    // A fixed scale of 1 makes surface units equal to screen pixels, which the coordinates below
    // rely on.
    const auto display = display::OpenDesktopDisplay(1.0);
    ASSERT_EQ(display::Display::Current(), display.get());
    EXPECT_GE(display->EventDescriptor(), 0);
    const auto monitors = display->Monitors();
    ASSERT_FALSE(monitors.empty());
    EXPECT_EQ(monitors[0].bounds, (Rect{0, 0, 1024, 768}));

    auto& surface = display->AddSurface(kWindow, {});
    SurfaceProperties properties;
    properties.bounds = {100, 120, 300, 200};
    properties.title = u"Xvfb test";
    properties.visible = true;
    surface.SetProperties(properties);
    Paint(surface, {0, 0, 300, 200}, 0, 0, 1, true);
    display->Present();
    // The region is in screen coordinates: the 300 by 200 surface shifted to its place at 100,
    // 120.
    EXPECT_EQ(display->LastPresented(), display::Region(Rect{100, 120, 300, 200}));
    EXPECT_EQ(server.Pixel(110, 130), 0x0000FFu);

    // Pixels drawn without damage stay unseen until damaged.
    Paint(surface, {0, 0, 300, 200}, 1, 0, 0, false);
    // Just the top left 20 by 20 pixels are damaged. Screen point 110, 130 is 10, 10 in the
    // surface and turns red; 150, 170 is 50, 50, outside the damage, and still shows blue although
    // its pixel is red already.
    surface.AddDamage(Rect{0, 0, 20, 20});
    display->Present();
    EXPECT_EQ(server.Pixel(110, 130), 0xFF0000u);
    EXPECT_EQ(server.Pixel(150, 170), 0x0000FFu);

    // With --sync the pointer has arrived before the click, so the click cannot land at its old
    // place.
    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 250 220 click 1"));
    const auto click = WaitFor(*display, [](const Event& event) {
        const auto* button = std::get_if<MouseButtonChanged>(&event);
        return button && button->down;
    });
    ASSERT_TRUE(click) << "no click arrived";
    const auto& button = std::get<MouseButtonChanged>(*click);
    EXPECT_EQ(button.surface, kWindow);
    EXPECT_EQ(button.button, display::MouseButton::Left);
    // The position is in screen coordinates; within the surface it would be 150, 100.
    EXPECT_EQ(button.position, (Point{250, 220}));

    ASSERT_TRUE(RunCommand("xdotool key --clearmodifiers shift+a"));
    // Shift goes down first as a key of its own, which the matcher passes over until the letter
    // comes.
    const auto typed = WaitFor(*display, [](const Event& event) {
        const auto* key = std::get_if<KeyChanged>(&event);
        return key && key->down && key->key == display::Key{'A'};
    });
    ASSERT_TRUE(typed) << "no key arrived";
    EXPECT_EQ(std::get<KeyChanged>(*typed).text, u"A");

    // The user moves the window.
    ASSERT_TRUE(RunCommand("xdotool search --name 'Xvfb test' windowmove --sync 300 200"));
    // Matched by the new origin, since a placement from showing the window may still be queued
    // before it.
    const auto placed = WaitFor(*display, [](const Event& event) {
        const auto* place = std::get_if<SurfacePlaced>(&event);
        return place && place->bounds.Origin() == Point{300, 200};
    });
    ASSERT_TRUE(placed) << "the move was not reported";
    EXPECT_EQ(std::get<SurfacePlaced>(*placed).surface, kWindow);
    EXPECT_EQ(std::get<SurfacePlaced>(*placed).bounds, (Rect{300, 200, 300, 200}));
    // And back where the program had put it: news as well, for the program last heard of the other place, as it does
    // of a frame that the user restores after minimising it.
    ASSERT_TRUE(RunCommand("xdotool search --name 'Xvfb test' windowmove --sync 100 120"));
    const auto back = WaitFor(*display, [](const Event& event) {
        const auto* place = std::get_if<SurfacePlaced>(&event);
        return place && place->bounds.Origin() == Point{100, 120};
    });
    EXPECT_TRUE(back) << "the move back was not reported";
    // Moved away once more, the window goes back when the program puts it where it had it, with the very properties
    // that it had before.
    ASSERT_TRUE(RunCommand("xdotool search --name 'Xvfb test' windowmove --sync 300 200"));
    // Lets the display take in the move before the properties are set again, so that the call
    // below meets a window known to stand elsewhere.
    ASSERT_TRUE(WaitFor(*display, [](const Event& event) { return std::holds_alternative<SurfacePlaced>(event); }));
    surface.SetProperties(properties);
    bool returned = false;
    // The window moves some time after the call, so its place is asked for up to 50 times. The
    // poll without descriptors is a pause of 100 ms, and the comma makes that branch false, which
    // keeps the loop going for about five seconds.
    for (int tries = 0; tries < 50 && !returned; ++tries)
        returned = RunCommand("xdotool search --name 'Xvfb test' getwindowgeometry | grep -q 'Position: 100,120'")
                   || (poll(nullptr, 0, 100), false);
    EXPECT_TRUE(returned) << "the window stays where the user moved it";

    // The literal is split because a hex escape takes every hex digit after it: joined, \xDF and e
    // would become the one character \xDFe.
    display->SetClipboardText(u"Gr\xFC\xDF"
                              u"e");
    EXPECT_EQ(display->ClipboardText(), u"Gr\xFC\xDF"
                                        u"e");
}

TEST(DesktopDisplay, KeysTypeThroughTheDesktopsInputMethodOnceTheFirstIsPressed)
{
    if (!Xvfb::CanTakeInput())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    // The compose table of the user's locale, which the input method reads.
    const char* const previous = std::getenv("LC_ALL");
    // The copy outlives the setenv below; previous is later asked just whether the variable
    // existed.
    const std::string locale = previous ? previous : "";
    // Set before the display opens, so that whatever it reads from the locale finds UTF-8 and its
    // compose table.
    setenv("LC_ALL", "C.UTF-8", 1);
    const Xvfb server(1024, 768);
    const auto display = display::OpenDesktopDisplay(1.0);
    auto& surface = display->AddSurface(kWindow, {});
    SurfaceProperties properties;
    properties.bounds = {100, 120, 300, 200};
    properties.title = u"Typing test";
    properties.visible = true;
    surface.SetProperties(properties);
    Paint(surface, {0, 0, 300, 200}, 0, 0, 1, true);
    display->Present();
    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 250 220 click 1"));
    // Keys that the layout has, as xdotool would otherwise map a key to each for just as long as it presses it.
    ASSERT_TRUE(AddKeys({XK_EuroSign, XK_Cyrillic_zhe, XK_dead_acute, XK_dead_diaeresis}));

    // Each a key as xdotool presses it, and what the display says it typed; a composed sequence types once it ends.
    const struct {
        // Arguments for one call of xdotool; those separated by spaces are pressed one after the
        // other.
        const char* keys;
        std::u16string text;
    } cases[] = {
        {"shift+b", u"B"},
        {"ctrl+b", u""},
        // Not in Latin-1.
        {"EuroSign", u"\u20AC"},
        {"Cyrillic_zhe", u"\u0436"},
        {"dead_acute e", u"\u00E9"},
        {"dead_diaeresis shift+u", u"\u00DC"},
    };
    for (const auto& each : cases) {
        // F5 closes each row in the same command. That makes an empty result provable: for ctrl+b
        // the wait ends with F5 instead of running out of patience.
        ASSERT_TRUE(RunCommand(std::string("xdotool key --clearmodifiers ") + each.keys + " F5")) << each.keys;
        std::u16string typed;
        // F5 types nothing, and ends what the keys before it typed.
        const auto end = WaitFor(*display, [&typed](const Event& event) {
            const auto* key = std::get_if<KeyChanged>(&event);
            // Adds up the text of every press up to and including F5. For "dead_acute e" the sum
            // must be é alone, so neither the bare accent nor a plain e may be reported on the
            // way.
            if (key && key->down)
                typed += key->text;
            // F5 is reached by counting from F1, which relies on the function keys having
            // consecutive values.
            return key && key->down && key->key == display::Key(static_cast<int>(display::Key::F1) + 4);
        });
        ASSERT_TRUE(end) << "the keys " << each.keys << " did not arrive";
        EXPECT_EQ(typed, each.text) << each.keys;
    }
    if (previous)
        setenv("LC_ALL", locale.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST(DesktopDisplay, ShapesLetTheMouseThroughAndCursorsChange)
{
    if (!Xvfb::CanTakeInput())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const Xvfb server(800, 600);
    const auto display = display::OpenDesktopDisplay(1.0);
    auto& surface = display->AddSurface(kWindow, {});
    SurfaceProperties properties;
    properties.bounds = {100, 100, 200, 200};
    properties.title = u"Shaped";
    properties.visible = true;
    properties.shape = display::Region(Rect{0, 0, 100, 200}); // Only the left half.
    surface.SetProperties(properties);
    Paint(surface, {0, 0, 200, 200}, 0, 1, 0, true);
    display->Present();
    // Both points were painted green in the surface. Screen 150, 150 is 50, 50 in it and inside
    // the shape; 250, 150 is 150, 50, in the right half that the shape cuts away.
    EXPECT_EQ(server.Pixel(150, 150), 0x00FF00u);
    EXPECT_NE(server.Pixel(250, 150), 0x00FF00u);

    const auto isPress = [](const Event& event) {
        const auto* button = std::get_if<MouseButtonChanged>(&event);
        return button && button->down;
    };
    // The first press falls outside the shape; the second is the first that the window gets.
    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 250 150 click 1 mousemove --sync 150 150 click 1"));
    const auto press = WaitFor(*display, isPress);
    ASSERT_TRUE(press);
    // Had the click at 250, 150 reached the window, it would have come first and shown up here.
    EXPECT_EQ(std::get<MouseButtonChanged>(*press).position, (Point{150, 150}));

    properties.shape.reset();
    // With the shape gone the whole window shows again, so from here on it is this flag alone that
    // lets the mouse through.
    properties.takesMouse = false;
    surface.SetProperties(properties);
    auto& below = display->AddSurface(display::SurfaceId{12}, {});
    auto belowProperties = properties;
    belowProperties.takesMouse = true;
    belowProperties.title = u"Below";
    below.SetProperties(belowProperties);
    // Listed from back to front: the window that refuses the mouse stands in front of one with the
    // same bounds.
    const std::vector order{display::SurfaceId{12}, kWindow};
    display->Restack(order);
    // The point lies within both windows, so the press reported for surface 12 must have passed
    // through the one in front.
    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 120 120 click 1"));
    const auto through = WaitFor(*display, isPress);
    ASSERT_TRUE(through);
    EXPECT_EQ(std::get<MouseButtonChanged>(*through).surface, display::SurfaceId{12});

    using display::Cursor;
    using display::CursorShape;
    // Nothing is read back from the server for these cursors. Setting a plain shape and one with
    // an image has to go through, and the null after them has to clear the current cursor.
    display->SetCursor(std::make_shared<Cursor>(Cursor{CursorShape::Hand}));
    display::Bitmap image(8, 8);
    display->SetCursor(std::make_shared<Cursor>(Cursor{CursorShape::Arrow, image, {2, 2}}));
    display->SetCursor(nullptr);
    EXPECT_EQ(display->CurrentCursor(), nullptr);
    display->Beep();
    EXPECT_EQ(display->BeepCount(), 1);
}

namespace {

/// The X window that bears a title, found as a window manager would.
::Window WindowTitled(::Display* x11, const char* title)
{
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    // Looks at the direct children of the root window. That is enough because no window manager
    // runs on these servers to put a frame around a window. Zero means that none bears the title
    // or the query failed.
    if (!XQueryTree(x11, DefaultRootWindow(x11), &root, &parent, &children, &count))
        return 0;
    // Children come in stacking order from the bottom, so of two windows with one title the lower
    // is found.
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(x11, children[i], &name) && name && std::string_view(name) == title)
            found = children[i];
        XFree(name);
    }
    XFree(children);
    return found;
}

/// What a window manager sends when the user closes a window.
void AskToClose(::Display* x11, ::Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x11, "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs: first the protocol asked for, then a
    // time.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x11, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the event goes to the client that created the window, which here is the
    // display under test.
    XSendEvent(x11, window, False, NoEventMask, &event);
    XFlush(x11);
}

} // namespace

TEST(DesktopDisplay, KindsOwnersWheelAndClosingReachTheDesktop)
{
    if (!Xvfb::CanTakeInput())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const Xvfb server(800, 600);
    const auto display = display::OpenDesktopDisplay(1.0);
    const display::SurfaceId mainId{1}, menuId{2};
    SurfaceProperties properties;
    properties.bounds = {50, 50, 300, 200};
    properties.title = u"Main";
    properties.visible = true;
    display->AddSurface(mainId, {}).SetProperties(properties);
    // The same properties are used again, so the menu inherits visible from the main window's
    // setup.
    properties.bounds = {400, 50, 100, 100};
    properties.title = u"Menu";
    display->AddSurface(menuId, {display::SurfaceKind::Popup, mainId}).SetProperties(properties);
    display->Present();

    ::Display* x11 = XOpenDisplay(nullptr);
    ASSERT_NE(x11, nullptr);
    const auto mainWindow = WindowTitled(x11, "Main");
    const auto menuWindow = WindowTitled(x11, "Menu");
    ASSERT_NE(mainWindow, 0u);
    ASSERT_NE(menuWindow, 0u);
    ::Window owner = 0;
    // The owner given to AddSurface has to reach the server as the window's transient-for hint,
    // which a window manager goes by.
    ASSERT_TRUE(XGetTransientForHint(x11, menuWindow, &owner));
    EXPECT_EQ(owner, mainWindow);
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(x11, menuWindow, &attributes));
    EXPECT_TRUE(attributes.override_redirect); // The window manager leaves it alone.
    ASSERT_TRUE(XGetWindowAttributes(x11, mainWindow, &attributes));
    EXPECT_FALSE(attributes.override_redirect);

    // X reports a wheel turn as a button click, 4 being one notch up. It has to arrive as
    // WheelTurned with a positive amount.
    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 100 100 click 4"));
    const auto wheel =
        WaitFor(*display, [](const Event& event) { return std::holds_alternative<display::WheelTurned>(event); });
    ASSERT_TRUE(wheel);
    EXPECT_EQ(std::get<display::WheelTurned>(*wheel).surface, mainId);
    EXPECT_GT(std::get<display::WheelTurned>(*wheel).vertical, 0); // Away from the user.

    AskToClose(x11, mainWindow);
    const auto close =
        WaitFor(*display, [](const Event& event) { return std::holds_alternative<display::CloseRequested>(event); });
    ASSERT_TRUE(close);
    EXPECT_EQ(std::get<display::CloseRequested>(*close).surface, mainId);
    XCloseDisplay(x11);
}

/// The atoms of a window's property.
std::vector<std::string> AtomsOf(::Display* x11, ::Window window, const char* property)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<std::string> names;
    // The call also succeeds for a property that the window does not have, leaving data null, so
    // both are checked. A missing property therefore yields an empty list. The length of 32 counts
    // 32-bit units, which is 32 atoms at most.
    if (XGetWindowProperty(x11, window, XInternAtom(x11, property, False), 0, 32, False, XA_ATOM, &type, &format,
                           &count, &left, &data)
            == Success
        && data) {
        for (unsigned long i = 0; i < count; ++i) {
            // Xlib hands out format 32 items as longs, whatever their size on the wire, and an
            // Atom is one too; reading them as 32-bit integers would go wrong where a long has 64
            // bits.
            char* name = XGetAtomName(x11, reinterpret_cast<Atom*>(data)[i]);
            names.emplace_back(name ? name : "");
            XFree(name);
        }
    }
    if (data)
        XFree(data);
    return names;
}

TEST(DesktopDisplay, AModalDialogAsksForNoBoxesAndStandsInFrontOfThePopupsOfItsOwner)
{
    if (!Xvfb::IsInstalled())
        GTEST_SKIP() << "needs Xvfb";
    const Xvfb server(800, 600);
    const auto display = display::OpenDesktopDisplay(1.0);
    const display::SurfaceId frameId{1}, barId{2}, dialogId{3};
    SurfaceProperties properties;
    properties.visible = true;
    properties.captioned = true;
    properties.bounds = {50, 50, 500, 400};
    properties.title = u"Frame";
    properties.minimizable = properties.maximizable = true;
    display->AddSurface(frameId, {}).SetProperties(properties);
    // One properties object serves all three surfaces, so what the frame switched on is switched
    // off here for the bar. The dialog then gets its caption back and becomes modal, but can still
    // be neither minimised nor maximised.
    properties.captioned = properties.minimizable = properties.maximizable = false;
    properties.bounds = {100, 300, 300, 40};
    properties.title = u"Bar";
    display->AddSurface(barId, {display::SurfaceKind::Popup, frameId}).SetProperties(properties);
    properties.captioned = properties.modal = true;
    properties.bounds = {150, 200, 200, 200};
    properties.title = u"Dialog";
    display->AddSurface(dialogId, {display::SurfaceKind::Main, frameId}).SetProperties(properties);
    // From back to front, which the stacking checked at the end has to match.
    const display::SurfaceId order[]{frameId, barId, dialogId};
    display->Restack(order);
    // The bar shown again while the dialog is up, as it is when the selection changes under it.
    auto& bar = *display->FindSurface(barId);
    auto again = bar.Properties();
    again.visible = false;
    // Hiding and showing are two separate calls, so the window is really mapped anew. Mapping must
    // not bring the bar in front of the dialog.
    bar.SetProperties(again);
    again.visible = true;
    bar.SetProperties(again);
    (void)display->HasEvents();

    ::Display* x11 = XOpenDisplay(nullptr);
    ASSERT_NE(x11, nullptr);
    const auto frame = WindowTitled(x11, "Frame");
    const auto barWindow = WindowTitled(x11, "Bar");
    const auto dialog = WindowTitled(x11, "Dialog");
    ASSERT_TRUE(frame && barWindow && dialog);
    EXPECT_EQ(AtomsOf(x11, dialog, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
    const auto states = AtomsOf(x11, dialog, "_NET_WM_STATE");
    EXPECT_NE(std::ranges::find(states, "_NET_WM_STATE_MODAL"), states.end());
    // The frame must not be marked modal itself, though it owns the modal dialog.
    const auto frameStates = AtomsOf(x11, frame, "_NET_WM_STATE");
    EXPECT_EQ(std::ranges::find(frameStates, "_NET_WM_STATE_MODAL"), frameStates.end());

    // Motif's functions: 8 minimises, 16 maximises, 32 closes.
    const auto functionsOf = [x11](::Window window) {
        const auto hints = XInternAtom(x11, "_MOTIF_WM_HINTS", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        unsigned long functions = 0;
        // The property uses its own atom as its type and holds five longs, the second being the
        // functions. Whatever does not fit this gives 0, which fails both checks below rather than
        // passing by accident.
        if (XGetWindowProperty(x11, window, hints, 0, 5, False, hints, &type, &format, &count, &left, &data) == Success
            && data && count == 5)
            functions = reinterpret_cast<unsigned long*>(data)[1];
        if (data)
            XFree(data);
        return functions;
    };
    // 56 is 8 + 16 + 32, so the mask keeps just minimise, maximise and close. The dialog may have
    // 32 alone, the frame all three.
    EXPECT_EQ(functionsOf(dialog) & 56, 32u) << "a dialog closes, but neither minimises nor maximises";
    EXPECT_EQ(functionsOf(frame) & 56, 56u) << "a frame minimises, maximises and closes";

    // From the back: the frame, the bar over it, the dialog in front of both.
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    ASSERT_TRUE(XQueryTree(x11, DefaultRootWindow(x11), &root, &parent, &children, &count));
    // Copied so that Xlib's list can be freed at once. XQueryTree lists from the bottom up, so a
    // higher index stands further in front.
    const std::vector<::Window> stacking(children, children + count);
    XFree(children);
    const auto at = [&stacking](::Window window) { return std::ranges::find(stacking, window) - stacking.begin(); };
    EXPECT_LT(at(frame), at(barWindow));
    EXPECT_LT(at(barWindow), at(dialog)) << "the bar stands in front of the dialog";
    XCloseDisplay(x11);
}

TEST(DesktopDisplay, WithoutAScaleTakesTheDesktops)
{
    if (!Xvfb::IsInstalled())
        GTEST_SKIP() << "needs Xvfb";
    const Xvfb server(800, 600);
    EXPECT_EQ(display::OpenDesktopDisplay()->Scale(), 1.0); // Nothing said.
    // A scale that the caller passes is taken as it is. Each display here is a temporary, gone by
    // the end of its statement, before the next one opens.
    EXPECT_EQ(display::OpenDesktopDisplay(1.75)->Scale(), 1.75);

    // As a desktop's settings say it, in the root window's resources.
    ::Display* x11 = XOpenDisplay(nullptr);
    ASSERT_NE(x11, nullptr);
    // A scale of 1 stands for 96 dots per inch, so 192 has to give 192 / 96 = 2.
    const std::string resources = "Xft.dpi:\t192\n";
    XChangeProperty(x11, DefaultRootWindow(x11), XInternAtom(x11, "RESOURCE_MANAGER", False), XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    // The property must be on the server before the next display opens and reads it.
    XSync(x11, False);
    XCloseDisplay(x11);
    EXPECT_EQ(display::OpenDesktopDisplay()->Scale(), 2.0);
}

TEST(DesktopDisplay, APopupShowsAndHidesWithoutTakingTheKeyboard)
{
    if (!Xvfb::CanTakeInput())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    // No window manager runs here, as on a bare desktop: nothing but the program moves the keyboard.
    const Xvfb server(800, 600);
    const auto display = display::OpenDesktopDisplay(1.0);
    const display::SurfaceId mainId{1}, menuId{2};
    SurfaceProperties properties;
    properties.bounds = {50, 50, 300, 200};
    properties.title = u"Main";
    properties.visible = true;
    display->AddSurface(mainId, {}).SetProperties(properties);
    // Without a window manager nobody hands the focus to a new window, so the program asks for it
    // itself.
    display->Focus(mainId);
    const auto isFocus = [](const Event& event) { return std::holds_alternative<display::FocusChanged>(event); };
    // Taking this event here also keeps it from being mistaken for a change in the waits further
    // down.
    const auto focused = WaitFor(*display, isFocus);
    ASSERT_TRUE(focused);
    ASSERT_EQ(std::get<display::FocusChanged>(*focused).surface, mainId);

    ::Display* x11 = XOpenDisplay(nullptr);
    ASSERT_NE(x11, nullptr);
    const auto mainWindow = WindowTitled(x11, "Main");
    ASSERT_NE(mainWindow, 0u);
    const auto keyboardIsWith = [x11]() {
        ::Window window = 0;
        int revert = 0;
        // Asks the server itself, so the check does not depend on what the display believes about
        // the focus.
        XGetInputFocus(x11, &window, &revert);
        return window;
    };
    ASSERT_EQ(keyboardIsWith(), mainWindow);

    properties.bounds = {400, 50, 100, 100};
    properties.title = u"Menu";
    auto& menu = display->AddSurface(menuId, {display::SurfaceKind::Popup, mainId});
    menu.SetProperties(properties);
    Paint(menu, {0, 0, 100, 100}, 0, 1, 0, true);
    display->Present();
    XSync(x11, False);
    const auto menuWindow = WindowTitled(x11, "Menu");
    ASSERT_NE(menuWindow, 0u);
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(x11, menuWindow, &attributes));
    EXPECT_EQ(attributes.map_state, IsViewable);
    // The middle of the menu, at 50, 50 in its own coordinates.
    EXPECT_EQ(server.Pixel(450, 100), 0x00FF00u);
    EXPECT_EQ(keyboardIsWith(), mainWindow);
    // The window that opened it keeps the keyboard, so the desktop tells of no change: a change would close the menu.
    const auto lost = WaitFor(*display, isFocus, 600);
    // The message is evaluated just when the check fails, and then lost holds an event, so it can
    // be dereferenced here.
    EXPECT_FALSE(lost) << "the focus moved to " << std::uint64_t(std::get<display::FocusChanged>(*lost).surface);

    // The mouse reaches it all the same.
    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 450 100 click 1"));
    const auto press = WaitFor(*display, [](const Event& event) {
        const auto* button = std::get_if<MouseButtonChanged>(&event);
        return button && button->down;
    });
    ASSERT_TRUE(press);
    EXPECT_EQ(std::get<MouseButtonChanged>(*press).surface, menuId);

    properties.visible = false;
    menu.SetProperties(properties);
    XSync(x11, False);
    ASSERT_TRUE(XGetWindowAttributes(x11, menuWindow, &attributes));
    // The same X window is asked before and after: hiding unmaps it without destroying it, and
    // showing it again below has to map that very window.
    EXPECT_EQ(attributes.map_state, IsUnmapped);
    EXPECT_EQ(keyboardIsWith(), mainWindow);
    // Shown again, as a menu opened a second time.
    properties.visible = true;
    menu.SetProperties(properties);
    display->Present();
    XSync(x11, False);
    ASSERT_TRUE(XGetWindowAttributes(x11, menuWindow, &attributes));
    EXPECT_EQ(attributes.map_state, IsViewable);
    EXPECT_EQ(keyboardIsWith(), mainWindow);
    EXPECT_FALSE(WaitFor(*display, isFocus, 600));
    XCloseDisplay(x11);
}

TEST(DesktopDisplay, AWindowThatTheProgramHidesIsNotReportedMinimized)
{
    if (!Xvfb::IsInstalled())
        GTEST_SKIP() << "needs Xvfb";
    // As the context bar does for a selection of another kind: hidden, then made smaller, moved and shown again.
    const Xvfb server(800, 600);
    const auto display = display::OpenDesktopDisplay(1.0);
    SurfaceProperties properties;
    properties.bounds = {100, 100, 300, 40};
    properties.title = u"Bar";
    properties.visible = true;
    auto& bar = display->AddSurface(kWindow, {display::SurfaceKind::Tool, display::kNoSurface});
    bar.SetProperties(properties);
    Paint(bar, {0, 0, 300, 40}, 0, 0, 1, true);
    display->Present();
    std::vector<SurfacePlaced> reports;
    // Notes placements and answers false, so each WaitFor with it runs through its whole quiet
    // time. The list is not cleared between the waits, so a report caused by the first showing
    // would count as well.
    const auto noting = [&reports](const Event& event) {
        if (const auto* placed = std::get_if<SurfacePlaced>(&event))
            reports.push_back(*placed);
        return false;
    };
    (void)WaitFor(*display, noting, 600);

    properties.visible = false;
    bar.SetProperties(properties);
    (void)WaitFor(*display, noting, 600);
    // The new place, the smaller size and the showing reach the display in a single call, while
    // the window is still hidden.
    properties.bounds = {150, 300, 200, 40};
    properties.visible = true;
    bar.SetProperties(properties);
    Paint(bar, {0, 0, 200, 40}, 0, 1, 0, true);
    display->Present();
    (void)WaitFor(*display, noting, 1000);

    // The desktop tells of no change that the user made.
    for (const auto& report : reports)
        ADD_FAILURE() << "reported at " << report.bounds.x << "," << report.bounds.y << " " << report.bounds.width
                      << "x" << report.bounds.height << " in state " << static_cast<int>(report.state);
    // At 100, 20 within the new place, so the bar has both moved and been painted there.
    EXPECT_EQ(server.Pixel(250, 320), 0x00FF00u);
}

namespace {

/// What a window manager says of a window that it keeps as an icon, or shows.
void SetWindowManagerState(::Display* x11, ::Window window, long state)
{
    const Atom atom = XInternAtom(x11, "WM_STATE", False);
    // WM_STATE is a pair of the state and an icon window, 0 for none. The items are longs because
    // Xlib expects that for format 32.
    const long items[2] = {state, 0};
    XChangeProperty(x11, window, atom, atom, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(items), 2);
}

/// Whether the window shows, once it has settled within a second.
bool SettlesViewable(::Display* x11, ::Window window, bool viewable)
{
    XWindowAttributes attributes{};
    // Twenty tries with pauses of 50 ms make up the second. It returns at the first agreement, so
    // a true answer tells that the state was reached, while a false one tells that it was not seen
    // in any try.
    for (int tries = 0; tries < 20; ++tries) {
        XSync(x11, False);
        if (XGetWindowAttributes(x11, window, &attributes) && (attributes.map_state == IsViewable) == viewable)
            return true;
        usleep(50'000);
    }
    return false;
}

} // namespace

TEST(DesktopDisplay, APopupLeavesTheScreenWhileItsOwnerIsAnIcon)
{
    if (!Xvfb::IsInstalled())
        GTEST_SKIP() << "needs Xvfb";
    const Xvfb server(800, 600);
    const auto display = display::OpenDesktopDisplay(1.0);
    const display::SurfaceId mainId{1}, barId{2};
    SurfaceProperties properties;
    properties.bounds = {50, 50, 300, 200};
    properties.title = u"Main";
    properties.visible = true;
    display->AddSurface(mainId, {}).SetProperties(properties);
    properties.bounds = {100, 100, 100, 40};
    properties.title = u"Bar";
    auto& bar = display->AddSurface(barId, {display::SurfaceKind::Popup, mainId});
    bar.SetProperties(properties);
    Paint(bar, {0, 0, 100, 40}, 0, 1, 0, true);
    display->Present();

    ::Display* x11 = XOpenDisplay(nullptr);
    ASSERT_NE(x11, nullptr);
    XSync(x11, False);
    const auto mainWindow = WindowTitled(x11, "Main");
    const auto barWindow = WindowTitled(x11, "Bar");
    ASSERT_NE(mainWindow, 0u);
    ASSERT_NE(barWindow, 0u);
    // The bar must be seen on the screen first, or its absence later would prove nothing.
    ASSERT_TRUE(SettlesViewable(x11, barWindow, true));
    // Tied to the main surface, since the bar may have placements of its own in the queue.
    const auto minimized = [mainId](const Event& event) {
        const auto* placed = std::get_if<SurfacePlaced>(&event);
        return placed && placed->surface == mainId && placed->state == display::SurfaceState::Minimized;
    };

    // As a window manager iconifies a window: its state first, then the window unmapped.
    SetWindowManagerState(x11, mainWindow, IconicState);
    XUnmapWindow(x11, mainWindow);
    XSync(x11, False);
    // The wait does more than check: it makes the display read the unmapping, and the display can
    // take the bar down only after that.
    EXPECT_TRUE(WaitFor(*display, minimized));
    EXPECT_TRUE(SettlesViewable(x11, barWindow, false)) << "the bar stays on the screen without its owner";
    // Hidden and shown again by the program meanwhile, as the context bar does when the selection changes, it still
    // waits for its owner.
    properties.visible = false;
    bar.SetProperties(properties);
    properties.visible = true;
    bar.SetProperties(properties);
    display->Present();
    // Expecting false uses up the full second, in which the bar must not turn up in any of the
    // tries.
    EXPECT_FALSE(SettlesViewable(x11, barWindow, true)) << "shown again without its owner";

    // The way back in the same order, state before mapping, so the window is no longer marked as
    // an icon when it appears.
    SetWindowManagerState(x11, mainWindow, NormalState);
    XMapWindow(x11, mainWindow);
    XSync(x11, False);
    // The program, which kept the window as it was, hears nothing new of it.
    (void)WaitFor(
        *display, [](const Event&) { return false; }, 600);
    // SettlesViewable takes no events from the display. The wait before it, whose matcher refuses
    // everything, gives the display its chance to read that the owner is back.
    EXPECT_TRUE(SettlesViewable(x11, barWindow, true)) << "the bar does not come back with its owner";
    XCloseDisplay(x11);
}

TEST(DesktopDisplay, APictureStaysThroughAResizeAMoveByTheDesktopAndHidingAndShowing)
{
    if (!Xvfb::IsInstalled())
        GTEST_SKIP() << "needs Xvfb";
    const Xvfb server(800, 600);
    const auto display = display::OpenDesktopDisplay(1.0);
    auto& surface = display->AddSurface(kWindow, {});
    SurfaceProperties properties;
    properties.bounds = {100, 100, 200, 150};
    properties.title = u"Picture";
    properties.visible = true;
    surface.SetProperties(properties);
    Paint(surface, {0, 0, 200, 150}, 0, 0, 1, true);
    display->Present();
    // Close to the far corner, at 190, 140 in the surface, so the picture has arrived in full
    // size.
    EXPECT_EQ(server.Pixel(290, 240), 0x0000FFu);

    // Made bigger, the window is drawn whole again, the part that it grew by too.
    properties.bounds = {100, 100, 320, 240};
    surface.SetProperties(properties);
    // The pixel buffer has to follow the new bounds as soon as they are set, before anything is
    // painted or presented.
    EXPECT_EQ(surface.Pixels().Width(), 320);
    Paint(surface, {0, 0, 320, 240}, 0, 1, 0, true);
    display->Present();
    EXPECT_EQ(server.Pixel(110, 110), 0x00FF00u);
    // At 310, 230 in the surface, which lies outside its former 200 by 150.
    EXPECT_EQ(server.Pixel(410, 330), 0x00FF00u);

    // Moved by the desktop, it keeps its picture, and what is drawn next goes beside it.
    ::Display* x11 = XOpenDisplay(nullptr);
    ASSERT_NE(x11, nullptr);
    XSync(x11, False);
    const auto window = WindowTitled(x11, "Picture");
    ASSERT_NE(window, 0u);
    // Sent over the test's own connection, so to the display it is a move that it did not ask for.
    XMoveWindow(x11, window, 300, 200);
    XSync(x11, False);
    const auto placed = WaitFor(*display, [](const Event& event) {
        const auto* place = std::get_if<SurfacePlaced>(&event);
        return place && place->bounds.Origin() == Point{300, 200};
    });
    ASSERT_TRUE(placed) << "the move was not reported";
    // The program adopts the reported place. With its old bounds the next call would ask for the
    // window to go back to 100, 100.
    properties.bounds = std::get<SurfacePlaced>(*placed).bounds;
    surface.SetProperties(properties);
    Paint(surface, {0, 0, 10, 10}, 1, 0, 0, true);
    display->Present();
    // The fresh red corner shows at 5, 5 from the new origin. The green point below is 310, 230 in
    // the surface, painted before the move and not since.
    EXPECT_EQ(server.Pixel(305, 205), 0xFF0000u);
    EXPECT_EQ(server.Pixel(610, 430), 0x00FF00u);

    // Hidden and shown again, it shows all of its pixels once the desktop asks for them.
    properties.visible = false;
    surface.SetProperties(properties);
    display->Present();
    properties.visible = true;
    surface.SetProperties(properties);
    display->Present();
    (void)WaitFor(
        *display, [](const Event&) { return false; }, 600);
    // Nothing has been painted since the window was hidden, so both colours have to come from the
    // pixels that the surface kept. The wait above lets the display answer the server's request to
    // draw them.
    EXPECT_EQ(server.Pixel(305, 205), 0xFF0000u);
    EXPECT_EQ(server.Pixel(610, 430), 0x00FF00u);
    XCloseDisplay(x11);
}
