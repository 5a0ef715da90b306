#include "platform/display/DesktopDisplay.h"
#include "tests/support/Xvfb.h"

#include <cairo.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>

using namespace display;

namespace {

constexpr SurfaceId kWindow{11};
constexpr auto kPatienceMs = 20000;

/// Reads events until one matches, blocking on the X connection in between.
template <typename Match>
std::optional<Event> WaitFor(Display& display, Match match)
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
        (void)OpenDesktopDisplay();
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
    EXPECT_EQ(Display::Current(), nullptr);
}

TEST(DesktopDisplay, AWindowUnderXvfbTakesAClickFromXdotool)
{
    if (!Xvfb::IsInstalled() || std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const Xvfb server(1024, 768);
    const auto display = OpenDesktopDisplay(1.0);
    ASSERT_EQ(Display::Current(), display.get());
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
    {
        const Region all(Rect{0, 0, 300, 200});
        const auto context = surface.Pixels().Draw(all);
        cairo_set_source_rgb(context.get(), 0, 0.5, 1);
        cairo_paint(context.get());
        surface.AddDamage(all);
    }
    display->Present();
    EXPECT_EQ(display->LastPresented(), Region(Rect{100, 120, 300, 200}));

    ASSERT_TRUE(RunCommand("xdotool mousemove --sync 250 220 click 1"));
    const auto click = WaitFor(*display, [](const Event& event) {
        const auto* button = std::get_if<MouseButtonChanged>(&event);
        return button && button->down;
    });
    ASSERT_TRUE(click) << "no click arrived";
    const auto& button = std::get<MouseButtonChanged>(*click);
    EXPECT_EQ(button.surface, kWindow);
    EXPECT_EQ(button.button, MouseButton::Left);
    EXPECT_EQ(button.position, (Point{250, 220}));

    ASSERT_TRUE(RunCommand("xdotool key --clearmodifiers shift+a"));
    const auto typed = WaitFor(*display, [](const Event& event) {
        const auto* key = std::get_if<KeyChanged>(&event);
        return key && key->down && key->key == Key{'A'};
    });
    ASSERT_TRUE(typed) << "no key arrived";
    EXPECT_EQ(std::get<KeyChanged>(*typed).text, u"A");

    display->SetClipboardText(u"Gr\xFC\xDF"
                              u"e");
    EXPECT_EQ(display->ClipboardText(), u"Gr\xFC\xDF"
                                        u"e");
}
