/*
 * Checks which windows get painted, in what area, and which pixels reach the screen. The window
 * procedure fills its damaged area with the colour kept in the window's user data and records the
 * window and area in a shared list. The fixture makes a red frame with a blue child and paints
 * both once. The tests then damage, move or resize something, dispatch the messages, present the
 * display, and compare the list and the pixels.
 */
#include "platform/windows/window/Painting.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/window/Windows.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

struct Painted {
    HWND window;
    RECT area;
};
// Global because the window procedure is a free function; the fixture empties it for each test.
std::vector<Painted> painted;

/// Fills what needs paint with the colour in its user data.
LRESULT Fill(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    // This also validates the update area; without it the window would stay damaged and be asked
    // to paint again.
    BeginPaint(window, &paint);
    painted.push_back({window, paint.rcPaint});
    const auto colour = static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWLP_USERDATA));
    auto* cairo = windows::CairoOf(paint.hdc);
    // The colour is 0xRRGGBB, so 0x00FF00 gives 0, 1, 0.
    cairo_set_source_rgb(cairo, (colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
    cairo_paint(cairo);
    EndPaint(window, &paint);
    return 0;
}

class PaintingTest : public testing::Test {
protected:
    PaintingTest()
    {
        painted.clear();
        WNDCLASSW windowClass;
        windowClass.lpfnWndProc = Fill;
        windowClass.lpszClassName = u"Filled";
        RegisterClassW(&windowClass);
        frame = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, 0xFF0000);
        // The position is relative to the frame at 100, 100, so the child covers 150 to 199 across
        // and 100 to 149 down on the screen. The pixel 160, 110 used below is the child's.
        child = Make(WS_CHILD | WS_VISIBLE, 50, 0, 50, 50, frame, 0x0000FF);
        windows::DispatchPendingMessages();
        display.Present();
        // The first painting is forgotten, so the tests see just what they cause themselves.
        painted.clear();
    }

    ~PaintingTest() override
    {
        // Takes the child with it, and has to come before the class is unregistered, which fails
        // while windows of it exist.
        DestroyWindow(frame);
        UnregisterClassW(u"Filled", nullptr);
    }

    static HWND Make(DWORD style, int x, int y, int width, int height, HWND parent, std::uint32_t colour)
    {
        const HWND window =
            CreateWindowExW(0, u"Filled", nullptr, style, x, y, width, height, parent, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, colour);
        return window;
    }

    // The mask drops the top byte, leaving 0xRRGGBB to compare with the fill colours.
    [[nodiscard]] std::uint32_t PixelAt(int x, int y) const { return display.Screenshot().PixelAt({x, y}) & 0xFFFFFF; }

    display::OffscreenDisplay display;
    HWND frame = nullptr;
    HWND child = nullptr;
};

TEST_F(PaintingTest, ParentsPaintAroundTheirChildren)
{
    EXPECT_EQ(PixelAt(110, 110), 0xFF0000u);
    EXPECT_EQ(PixelAt(160, 110), 0x0000FFu) << "the child keeps its pixels";
    EXPECT_EQ(PixelAt(160, 160), 0xFF0000u);
}

TEST_F(PaintingTest, RepaintsOnlyWhatWasDamaged)
{
    // A new colour damages nothing by itself, so green may appear only where the frame is
    // repainted.
    SetWindowLongPtrW(frame, GWLP_USERDATA, 0x00FF00);
    // In the frame's coordinates; on the screen this is 100, 160 with a size of 20 by 20. So 110,
    // 170 turns green and 130, 170 stays red.
    const RECT damaged{0, 60, 20, 80};
    InvalidateRect(frame, &damaged, FALSE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(frame, &update, FALSE));
    EXPECT_EQ(update, damaged);
    windows::DispatchPendingMessages();
    display.Present();

    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].window, frame);
    EXPECT_EQ(painted[0].area, damaged);
    EXPECT_EQ(PixelAt(110, 170), 0x00FF00u);
    EXPECT_EQ(PixelAt(130, 170), 0xFF0000u) << "beyond the damage nothing was drawn";
    EXPECT_EQ(display.LastPresented(), display::Region(display::Rect{100, 160, 20, 20}));
    // The painting has used up the damage.
    EXPECT_FALSE(GetUpdateRect(frame, &update, FALSE));
}

TEST_F(PaintingTest, AnIdleProgramPaintsNothing)
{
    windows::DispatchPendingMessages();
    display.Present();
    EXPECT_TRUE(painted.empty());
    EXPECT_TRUE(display.LastPresented().IsEmpty());
}

TEST_F(PaintingTest, ValidatedAreasAreNotPainted)
{
    InvalidateRect(frame, nullptr, FALSE);
    // Takes back the damage before any message is dispatched, so no WM_PAINT follows.
    ValidateRect(frame, nullptr);
    windows::DispatchPendingMessages();
    EXPECT_TRUE(painted.empty());
}

TEST_F(PaintingTest, MovingAChildRepaintsWhereItWasAndWhereItGoes)
{
    // The child goes from 150, 100 to 100, 150 on the screen, so the frame must fill the old place
    // and the child the new one.
    MoveWindow(child, 0, 50, 50, 50, TRUE);
    windows::DispatchPendingMessages();
    display.Present();
    EXPECT_EQ(PixelAt(160, 110), 0xFF0000u);
    EXPECT_EQ(PixelAt(110, 160), 0x0000FFu);
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnceAndRedrawWindowReachesChildren)
{
    // Nothing is dispatched or presented here: RDW_UPDATENOW paints before the call returns, the
    // frame before its child.
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[0].window, frame);
    EXPECT_EQ(painted[1].window, child);
    EXPECT_EQ(painted[1].area, (RECT{0, 0, 50, 50}));
    EXPECT_FALSE(display.LastPresented().IsEmpty()) << "UpdateWindow shows the result";
}

TEST_F(PaintingTest, AResizedWindowIsPaintedAnew)
{
    SetWindowPos(frame, nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER);
    windows::DispatchPendingMessages();
    display.Present();
    // Lies outside the old size of 200 by 100, but inside the new one, which reaches to 399, 249.
    EXPECT_EQ(PixelAt(390, 240), 0xFF0000u);
    EXPECT_EQ(PixelAt(160, 110), 0x0000FFu);
}

TEST_F(PaintingTest, DrawingOutsidePaintKeepsOffTheChildrenAndIsShown)
{
    const HDC context = GetDC(frame);
    auto* cairo = windows::CairoOf(context);
    ASSERT_NE(cairo, nullptr);
    cairo_set_source_rgb(cairo, 0, 1, 0);
    // Fills the whole context, yet the child's pixels must stay blue, so the context has to be
    // clipped around children.
    cairo_paint(cairo);
    EXPECT_EQ(ReleaseDC(frame, context), 1);
    display.Present();
    EXPECT_EQ(PixelAt(110, 110), 0x00FF00u);
    EXPECT_EQ(PixelAt(160, 110), 0x0000FFu);
    EXPECT_TRUE(painted.empty()) << "nothing was damaged";
}

TEST(DeviceContexts, RefuseStaleHandlesAndTellTheScale)
{
    display::OffscreenDisplay display(2);
    const HDC screen = GetDC(nullptr);
    // The usual 96 dots per inch times the display's scale of 2.
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 192);
    EXPECT_EQ(windows::CairoOf(screen), nullptr);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    // The handle was released just above, so a second release returns 0.
    EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
    EXPECT_EQ(windows::CairoOf(screen), nullptr);
}

} // namespace
