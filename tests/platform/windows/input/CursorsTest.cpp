/*
 * Checks the Windows cursor functions against what an offscreen display shows: stock cursors,
 * hiding, cursor info, cursors made from images and moving the mouse. A test changes something
 * with a Windows call and reads it back from the display or through another call. The current
 * cursor and the show count are kept behind these calls and not in a test, so tests that hide the
 * cursor bring it back before they end.
 */
#include "platform/windows/input/Cursors.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/input/Input.h"

#include <gtest/gtest.h>

using display::CursorShape;

TEST(Cursors, StockCursorsShowTheirShapes)
{
    display::OffscreenDisplay display;
    const std::pair<StockCursor, CursorShape> cases[] = {
        {IDC_ARROW, CursorShape::Arrow},      {IDC_IBEAM, CursorShape::IBeam}, {IDC_WAIT, CursorShape::Wait},
        {IDC_APPSTARTING, CursorShape::Busy}, {IDC_HAND, CursorShape::Hand},   {IDC_SIZENESW, CursorShape::SizeNESW},
    };
    for (const auto& [stock, shape] : cases) {
        const auto cursor = LoadCursorW(nullptr, stock);
        ASSERT_NE(cursor, nullptr);
        // Loading the same stock cursor again gives the same handle, so handles can be compared to
        // tell cursors apart.
        EXPECT_EQ(LoadCursorW(nullptr, stock), cursor);
        SetCursor(cursor);
        ASSERT_NE(display.CurrentCursor(), nullptr);
        EXPECT_EQ(display.CurrentCursor()->shape, shape);
    }
    EXPECT_EQ(LoadCursorW(nullptr, static_cast<StockCursor>(99)), nullptr);
    // Stock cursors are shared, so a caller cannot destroy one.
    EXPECT_FALSE(DestroyCursor(LoadCursorW(nullptr, IDC_ARROW)));
}

TEST(Cursors, SetCursorAnswersThePreviousOneAndNullHides)
{
    display::OffscreenDisplay display;
    const auto arrow = LoadCursorW(nullptr, IDC_ARROW);
    const auto beam = LoadCursorW(nullptr, IDC_IBEAM);
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(beam), arrow);
    EXPECT_EQ(GetCursor(), beam);
    EXPECT_EQ(SetCursor(nullptr), beam);
    EXPECT_EQ(display.CurrentCursor(), nullptr);
    EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(0x4242)), nullptr); // Not a cursor: nothing changes.
    EXPECT_EQ(GetCursor(), nullptr);
    SetCursor(arrow);
}

TEST(Cursors, ShowCursorCountsAndHidesBelowZero)
{
    display::OffscreenDisplay display;
    SetCursor(LoadCursorW(nullptr, IDC_CROSS));
    // The cursor shows while the count is 0 or more. Two hides take it from 0 to -2, so two shows
    // are needed to bring it back.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(display.CurrentCursor(), nullptr);
    EXPECT_EQ(ShowCursor(FALSE), -2);
    SetCursor(LoadCursorW(nullptr, IDC_HAND)); // Still hidden.
    EXPECT_EQ(display.CurrentCursor(), nullptr);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    // The hand set while hidden was remembered and appears once the count is back at 0.
    ASSERT_NE(display.CurrentCursor(), nullptr);
    EXPECT_EQ(display.CurrentCursor()->shape, CursorShape::Hand);
}

TEST(Cursors, CursorInfoTellsTheCursorWhetherItShowsAndWhereTheMouseIs)
{
    display::OffscreenDisplay display;
    const auto hand = LoadCursorW(nullptr, IDC_HAND);
    SetCursor(hand);
    // The call checks cbSize and refuses a structure that leaves it at 0, as the unsized one below
    // does.
    CURSORINFO info{.cbSize = sizeof(CURSORINFO)};
    ASSERT_TRUE(GetCursorInfo(&info));
    EXPECT_EQ(info.flags, CURSOR_SHOWING) << "shown, and never suppressed: input comes from the mouse";
    EXPECT_EQ(info.hCursor, hand);
    POINT mouse{};
    ASSERT_TRUE(GetCursorPos(&mouse));
    EXPECT_EQ(info.ptScreenPos.x, mouse.x);
    EXPECT_EQ(info.ptScreenPos.y, mouse.y);
    ShowCursor(FALSE);
    ASSERT_TRUE(GetCursorInfo(&info));
    EXPECT_EQ(info.flags, 0u);
    ShowCursor(TRUE);

    CURSORINFO unsized{};
    EXPECT_FALSE(GetCursorInfo(&unsized));
    EXPECT_FALSE(GetCursorInfo(nullptr));
}

TEST(Cursors, ImagesMakeCursorsOfTheirOwn)
{
    display::OffscreenDisplay display;
    const display::Bitmap image(16, 16);
    const auto cursor = windows::CreateCursorFromBitmap(image, {3, 4});
    SetCursor(cursor);
    ASSERT_NE(display.CurrentCursor(), nullptr);
    ASSERT_TRUE(display.CurrentCursor()->image);
    EXPECT_EQ(display.CurrentCursor()->image->Width(), 16);
    EXPECT_EQ(display.CurrentCursor()->hotSpot, (display::Point{3, 4}));

    // Another cursor is put in place first, so the one destroyed is not in use.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_TRUE(DestroyCursor(cursor));
    // The handle is stale by now. SetCursor answers null although the arrow is set, which shows
    // that it refused the handle.
    EXPECT_FALSE(DestroyCursor(cursor));
    EXPECT_EQ(SetCursor(cursor), nullptr);
}

TEST(Cursors, SetCursorPosMovesTheMouseAsTheUserWould)
{
    // Without a display there is no mouse to move, and the call says so.
    EXPECT_FALSE(SetCursorPos(1, 2));
    display::OffscreenDisplay display;
    EXPECT_TRUE(SetCursorPos(120, 80));
    // The move also arrives as an ordinary mouse event, so a program hears of it just as it hears
    // of the user's own moves.
    const auto event = display.TakeEvent();
    ASSERT_TRUE(event);
    ASSERT_TRUE(std::holds_alternative<display::MouseMoved>(*event));
    EXPECT_EQ(std::get<display::MouseMoved>(*event).position, (display::Point{120, 80}));
    EXPECT_EQ(display.MousePosition(), (display::Point{120, 80}));
}
