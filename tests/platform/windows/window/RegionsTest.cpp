/*
 * Exercises regions through their handles: combining, moving, comparing, hit testing and refusing
 * handles that were deleted. A result is judged by the kind returned, by its bounding box and by
 * chosen points, since a box alone shows neither a hole nor a cut corner. The last test crosses
 * over to the display layer's Region, whose rectangles are given by position and size instead of
 * by edges.
 */
#include "platform/windows/window/Regions.h"
#include "platform/display/Region.h"
#include "platform/windows/system/System.h"

#include <gtest/gtest.h>

namespace {

/// Deletes the region when the test is done with it.
struct Rgn {
    explicit Rgn(HRGN region)
        : handle(region)
    {
    }
    ~Rgn() { DeleteObject(handle); }
    // A copy would delete the same handle a second time.
    Rgn(const Rgn&) = delete;
    Rgn& operator=(const Rgn&) = delete;
    // Lets the wrapper stand wherever a call takes an HRGN; the wrapper still owns the handle.
    operator HRGN() const { return handle; }
    HRGN handle;
};

RECT Box(HRGN region)
{
    // Starts at -1, so a box that was never written cannot pass for the zeros of an empty region.
    RECT box{-1, -1, -1, -1};
    GetRgnBox(region, &box);
    return box;
}

} // namespace

TEST(Regions, CombineModes)
{
    // One mode with its expected result. With RGN_DIFF, a loses (5,5)-(10,10) and becomes an L:
    // (9,4) stays inside, (5,5) falls out, and the box is still (0,0)-(10,10).
    struct Case {
        int mode;
        int kind;
        RECT box;
        std::vector<POINT> inside;
        std::vector<POINT> outside;
    };
    // a = (0,0)-(10,10), b = (5,5)-(15,15)
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {{5, 5}, {9, 9}}, {{4, 4}, {10, 10}}},
        {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, {{0, 0}, {14, 14}, {7, 7}}, {{14, 0}, {0, 14}, {15, 15}}},
        {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, {{0, 0}, {14, 14}}, {{7, 7}, {14, 0}}},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {{0, 0}, {9, 4}, {4, 9}}, {{5, 5}, {9, 9}, {12, 12}}},
        {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {{0, 0}, {9, 9}}, {{10, 10}, {12, 12}}},
    };
    const Rgn a(CreateRectRgn(0, 0, 10, 10));
    const Rgn b(CreateRectRgn(5, 5, 15, 15));
    for (const auto& test : cases) {
        // CombineRgn fills a region that exists already, so an empty one is made first.
        const Rgn result(CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(CombineRgn(result, a, b, test.mode), test.kind) << test.mode;
        EXPECT_EQ(Box(result), test.box) << test.mode;
        for (const auto point : test.inside)
            EXPECT_TRUE(PtInRegion(result, point.x, point.y)) << test.mode << ": " << point.x << "," << point.y;
        for (const auto point : test.outside)
            EXPECT_FALSE(PtInRegion(result, point.x, point.y)) << test.mode << ": " << point.x << "," << point.y;
    }
}

TEST(Regions, CombineIntoAnOperandAndReportEmptiness)
{
    const Rgn a(CreateRectRgn(0, 0, 10, 10));
    const Rgn b(CreateRectRgn(20, 0, 30, 10));
    // The target is also a source, so the old pixels must be read before they are replaced. The
    // gap from 10 to 20 stays open.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(a, 25, 5));
    EXPECT_FALSE(PtInRegion(a, 15, 5));
    // By now a holds the pixels of b as well, so nothing of b is left.
    EXPECT_EQ(CombineRgn(b, b, a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(Box(b), (RECT{0, 0, 0, 0}));
    // 42 is none of the modes.
    EXPECT_EQ(CombineRgn(b, a, b, 42), RGN_ERROR);
}

TEST(Regions, RectanglesAreNormalizedAndMoved)
{
    // The corners come in the wrong order and are sorted into left, top, right, bottom.
    const Rgn region(CreateRectRgn(30, 40, 10, 20));
    EXPECT_EQ(Box(region), (RECT{10, 20, 30, 40}));
    EXPECT_EQ(OffsetRgn(region, 5, -5), SIMPLEREGION);
    EXPECT_EQ(Box(region), (RECT{15, 15, 35, 35}));

    const RECT rect{1, 2, 3, 4};
    const Rgn indirect(CreateRectRgnIndirect(&rect));
    EXPECT_EQ(Box(indirect), rect);
    EXPECT_TRUE(SetRectRgn(indirect, 0, 0, 100, 50));
    EXPECT_EQ(Box(indirect), (RECT{0, 0, 100, 50}));

    const Rgn same(CreateRectRgn(0, 0, 100, 50));
    EXPECT_TRUE(EqualRgn(indirect, same));
    EXPECT_FALSE(EqualRgn(indirect, region));

    // Starts at 100, the edge that is already outside, so no pixel is shared. The other rectangle
    // shares (90,40)-(100,50).
    const RECT touching{100, 0, 120, 10};
    const RECT overlapping{90, 40, 120, 60};
    EXPECT_FALSE(RectInRegion(same, &touching));
    EXPECT_TRUE(RectInRegion(same, &overlapping));
}

TEST(Regions, RoundedCornersCutTheCorners)
{
    // The last two numbers are the full width and height of the corner ellipse, so each arc has a
    // radius of 10 and the straight top edge begins near x = 10.
    const Rgn round(CreateRoundRectRgn(0, 0, 100, 60, 20, 20));
    EXPECT_EQ(Box(round), (RECT{0, 0, 100, 60}));
    EXPECT_FALSE(PtInRegion(round, 0, 0));
    EXPECT_FALSE(PtInRegion(round, 99, 59));
    EXPECT_TRUE(PtInRegion(round, 10, 0));
    EXPECT_TRUE(PtInRegion(round, 0, 30));
    EXPECT_TRUE(PtInRegion(round, 50, 30));
    EXPECT_EQ(GetRgnBox(round, nullptr), RGN_ERROR);

    // An ellipse of size zero leaves the corners square.
    const Rgn square(CreateRoundRectRgn(0, 0, 10, 10, 0, 0));
    EXPECT_TRUE(PtInRegion(square, 0, 0));
}

TEST(Regions, StaleHandlesAreRefused)
{
    // Kept outside Rgn because the test deletes it itself and goes on using the dead handle.
    HRGN region = CreateRectRgn(0, 0, 10, 10);
    const Rgn other(CreateRectRgn(0, 0, 10, 10));
    EXPECT_TRUE(DeleteObject(region));
    // Cleared, so the error read below comes from the second delete.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(DeleteObject(region));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(OffsetRgn(region, 1, 1), RGN_ERROR);
    // The dead handle is tried first as the target, then as a source.
    EXPECT_EQ(CombineRgn(region, other, other, RGN_COPY), RGN_ERROR);
    EXPECT_EQ(CombineRgn(other, region, other, RGN_OR), RGN_ERROR);
    EXPECT_FALSE(PtInRegion(region, 1, 1));
    EXPECT_FALSE(EqualRgn(region, other));
    EXPECT_EQ(windows::RegionOf(region), nullptr);
    EXPECT_FALSE(SetRectRgn(region, 0, 0, 1, 1));
}

TEST(Regions, ShareTheirPixelsWithTheWindowLayer)
{
    display::Region pixels(display::Rect{0, 0, 10, 10});
    // Position 20 and width 10 give the right edge of 30 seen in the box below.
    pixels |= display::Rect{20, 0, 10, 10};
    const Rgn region(windows::CreateRegion(pixels));
    ASSERT_NE(windows::RegionOf(region), nullptr);
    EXPECT_EQ(*windows::RegionOf(region), pixels);
    EXPECT_EQ(Box(region), (RECT{0, 0, 30, 10}));
    // Swaps the pixels under the same handle and returns the new kind.
    EXPECT_EQ(windows::SetRegion(region, display::Region()), NULLREGION);
    EXPECT_FALSE(PtInRegion(region, 1, 1));
}
