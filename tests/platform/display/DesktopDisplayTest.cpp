#include "platform/display/DesktopDisplay.h"
#include "tests/support/Xvfb.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef CursorShape // Xlib's, which the display's enum would meet.
#include <cairo.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>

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
constexpr auto kPatienceMs = 20000;

/// Reads events until one matches, blocking on the X connection in between.
template <typename Match>
std::optional<Event> WaitFor(display::Display& display, Match match)
{
    for (int waited = 0; waited < kPatienceMs;) {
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

void Paint(Surface& surface, Rect area, double red, double green, double blue, bool damage)
{
    const auto context = surface.Pixels().Draw(display::Region(area));
    cairo_set_source_rgb(context.get(), red, green, blue);
    cairo_paint(context.get());
    if (damage)
        surface.AddDamage(area);
}

/// What the X server shows at a point of the screen, as 0xRRGGBB.
unsigned long ScreenPixel(Point point)
{
    ::Display* x11 = XOpenDisplay(nullptr);
    if (!x11)
        return 0;
    XImage* image = XGetImage(x11, DefaultRootWindow(x11), point.x, point.y, 1, 1, AllPlanes, ZPixmap);
    const auto pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
    if (image)
        XDestroyImage(image);
    XCloseDisplay(x11);
    return pixel;
}

bool RunCommand(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

} // namespace

TEST(DesktopDisplay, WithoutADesktopSaysSoInOneLine)
{
    const char* saved = std::getenv("DISPLAY");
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
    if (saved)
        setenv("DISPLAY", previous.c_str(), 1);
    else
        unsetenv("DISPLAY");
    EXPECT_EQ(display::Display::Current(), nullptr);
}

TEST(DesktopDisplay, AWindowUnderXvfbTakesAClickFromXdotool)
{
    if (!Xvfb::IsInstalled() || std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const Xvfb server(1024, 768);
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
    EXPECT_EQ(display->LastPresented(), display::Region(Rect{100, 120, 300, 200}));
    EXPECT_EQ(ScreenPixel({110, 130}), 0x0000FFu);

    // Pixels drawn without damage stay unseen until damaged.
    Paint(surface, {0, 0, 300, 200}, 1, 0, 0, false);
    surface.AddDamage(Rect{0, 0, 20, 20});
    display->Present();
    EXPECT_EQ(ScreenPixel({110, 130}), 0xFF0000u);
    EXPECT_EQ(ScreenPixel({150, 170}), 0x0000FFu);

    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 250 220 click 1"));
    const auto click = WaitFor(*display, [](const Event& event) {
        const auto* button = std::get_if<MouseButtonChanged>(&event);
        return button && button->down;
    });
    ASSERT_TRUE(click) << "no click arrived";
    const auto& button = std::get<MouseButtonChanged>(*click);
    EXPECT_EQ(button.surface, kWindow);
    EXPECT_EQ(button.button, display::MouseButton::Left);
    EXPECT_EQ(button.position, (Point{250, 220}));

    ASSERT_TRUE(RunCommand("xdotool key --clearmodifiers shift+a"));
    const auto typed = WaitFor(*display, [](const Event& event) {
        const auto* key = std::get_if<KeyChanged>(&event);
        return key && key->down && key->key == display::Key{'A'};
    });
    ASSERT_TRUE(typed) << "no key arrived";
    EXPECT_EQ(std::get<KeyChanged>(*typed).text, u"A");

    // The user moves the window.
    ASSERT_TRUE(RunCommand("xdotool search --name 'Xvfb test' windowmove --sync 300 200"));
    const auto placed = WaitFor(*display, [](const Event& event) {
        const auto* place = std::get_if<SurfacePlaced>(&event);
        return place && place->bounds.Origin() == Point{300, 200};
    });
    ASSERT_TRUE(placed) << "the move was not reported";
    EXPECT_EQ(std::get<SurfacePlaced>(*placed).surface, kWindow);
    EXPECT_EQ(std::get<SurfacePlaced>(*placed).bounds, (Rect{300, 200, 300, 200}));

    display->SetClipboardText(u"Gr\xFC\xDF"
                              u"e");
    EXPECT_EQ(display->ClipboardText(), u"Gr\xFC\xDF"
                                        u"e");
}

TEST(DesktopDisplay, ShapesLetTheMouseThroughAndCursorsChange)
{
    if (!Xvfb::IsInstalled() || std::system("command -v xdotool > /dev/null") != 0)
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
    EXPECT_EQ(ScreenPixel({150, 150}), 0x00FF00u);
    EXPECT_NE(ScreenPixel({250, 150}), 0x00FF00u);

    const auto isPress = [](const Event& event) {
        const auto* button = std::get_if<MouseButtonChanged>(&event);
        return button && button->down;
    };
    // The first press falls outside the shape; the second is the first that the window gets.
    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 250 150 click 1 mousemove --sync 150 150 click 1"));
    const auto press = WaitFor(*display, isPress);
    ASSERT_TRUE(press);
    EXPECT_EQ(std::get<MouseButtonChanged>(*press).position, (Point{150, 150}));

    properties.shape.reset();
    properties.takesMouse = false;
    surface.SetProperties(properties);
    auto& below = display->AddSurface(display::SurfaceId{12}, {});
    auto belowProperties = properties;
    belowProperties.takesMouse = true;
    belowProperties.title = u"Below";
    below.SetProperties(belowProperties);
    const std::vector order{display::SurfaceId{12}, kWindow};
    display->Restack(order);
    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 120 120 click 1"));
    const auto through = WaitFor(*display, isPress);
    ASSERT_TRUE(through);
    EXPECT_EQ(std::get<MouseButtonChanged>(*through).surface, display::SurfaceId{12});

    using display::Cursor;
    using display::CursorShape;
    display->SetCursor(std::make_shared<Cursor>(Cursor{CursorShape::Hand}));
    display::Bitmap image(8, 8);
    display->SetCursor(std::make_shared<Cursor>(Cursor{CursorShape::Arrow, image, {2, 2}}));
    display->SetCursor(nullptr);
    EXPECT_EQ(display->CurrentCursor(), nullptr);
    display->Beep();
    EXPECT_EQ(display->BeepCount(), 1);
}
