/*
 * Checks that a word painted with Pango and Cairo in a WM_PAINT handler reaches the screen and
 * that a click comes back in client coordinates, once on an offscreen display and once on an X
 * server. Each test creates the display before the window, counts dark pixels where the word
 * belongs, then clicks at client point (42, 17). The window procedure puts clicks into a shared
 * list, which the test reads once messages have been dispatched.
 */
#include "platform/display/DesktopDisplay.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/Xvfb.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

// Global because a window procedure is a plain function with no state of its own. The fixture
// empties it, so no click carries over from one test to the next.
std::vector<POINT> clicks;

/// Writes a word in black on white, and notes where it is clicked.
LRESULT Label(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN) {
        clicks.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    }
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    // BeginPaint marks the window as painted; without it WM_PAINT would come again and again.
    BeginPaint(window, &paint);
    auto* cairo = windows::CairoOf(paint.hdc);
    // White goes down first, so that dark pixels can come only from the word.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    // The layout is a GObject and the font description is not, so each is let go by its own
    // function.
    const std::unique_ptr<PangoLayout, void (*)(gpointer)> layout(pango_cairo_create_layout(cairo), g_object_unref);
    const std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> font(
        pango_font_description_from_string("Sans 20"), pango_font_description_free);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), "Tessary", -1);
    // The layout starts at (10, 10), which keeps (5, 5) white for the offscreen test.
    cairo_move_to(cairo, 10, 10);
    pango_cairo_show_layout(cairo, layout.get());
    EndPaint(window, &paint);
    return 0;
}

// Registers the window class for each test and removes it afterwards, so that the next test can
// register the same name.
class WindowText : public testing::Test {
protected:
    WindowText()
    {
        clicks.clear();
        WNDCLASSW windowClass;
        windowClass.lpfnWndProc = Label;
        windowClass.lpszClassName = u"Label";
        RegisterClassW(&windowClass);
    }
    ~WindowText() override { UnregisterClassW(u"Label", nullptr); }
};

TEST_F(WindowText, DrawsTextAndTakesAClickOffscreen)
{
    display::OffscreenDisplay display;
    const HWND window = CreateWindowExW(0, u"Label", u"Show", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100, 300, 150,
                                        nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // The first paint comes as a message, so it must be dispatched before the picture is presented
    // and read.
    windows::DispatchPendingMessages();
    display.Present();

    // An overlapped window can have a frame and a caption, so points are counted from the client
    // area's place on the screen and not from (200, 100).
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const auto screen = display.Screenshot();
    // The lowest byte is one colour channel, enough to tell black from white. Pale edge pixels of
    // 0x40 and above are left out.
    int dark = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if ((screen.PixelAt({origin.x + x, origin.y + y}) & 0xFF) < 0x40)
                ++dark;
    EXPECT_GT(dark, 100) << "the word is drawn";
    EXPECT_EQ(screen.PixelAt({origin.x + 250, origin.y + 100}) & 0xFFFFFF, 0xFFFFFFu) << "beside it, the background";
    EXPECT_EQ(screen.PixelAt({origin.x + 5, origin.y + 5}) & 0xFFFFFF, 0xFFFFFFu);

    display::InputInjector hands(display);
    hands.Click({origin.x + 42, origin.y + 17});
    windows::DispatchPendingMessages();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (POINT{42, 17}));
    DestroyWindow(window);
}

/// Takes messages, waiting on the display in between, until the condition holds or time runs out.
template <typename Condition>
bool RunUntil(Condition condition)
{
    // The limit runs in real time, so a window or click that never comes fails the test instead of
    // hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        // Wakes after 100 ms at the latest, because a condition such as a pixel on the server may
        // come true without any message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        windows::DispatchPendingMessages();
    }
    return true;
}

TEST_F(WindowText, DrawsTextAndTakesAClickOnAnXServer)
{
    if (!Xvfb::CanTakeInput())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const Xvfb server;
    // The server has to run before the display is opened, and as the earlier local it is also
    // destroyed after it.
    const auto display = display::OpenDesktopDisplay(1.0);
    const HWND window = CreateWindowExW(0, u"Label", u"Show", WS_POPUP | WS_VISIBLE, 200, 100, 300, 150, nullptr,
                                        nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    ASSERT_TRUE(RunUntil([&] { return server.Pixel(origin.x + 250, origin.y + 100) == 0xFFFFFF; }))
        << "the window never showed";
    int dark = 0;
    // Every second pixel both ways makes 20 rows of 70 points, a quarter of the area, hence the
    // lower limit of 20 below.
    for (int y = 10; y < 50; y += 2)
        for (int x = 10; x < 150; x += 2)
            if ((server.Pixel(origin.x + x, origin.y + y) & 0xFF) < 0x40)
                ++dark;
    EXPECT_GT(dark, 20) << "the word is on the screen";

    // The click comes from another process, so it travels through the X server and arrives some
    // time after the command has returned.
    const auto command =
        "xdotool mousemove " + std::to_string(origin.x + 42) + " " + std::to_string(origin.y + 17) + " click 1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(RunUntil([] { return !clicks.empty(); })) << "the click never came";
    EXPECT_EQ(clicks[0], (POINT{42, 17}));
    DestroyWindow(window);
}

} // namespace
