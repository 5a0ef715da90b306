/*
 * Pins down the half-open rectangle: left and top belong to it, right and bottom do not, and one
 * without width or height is empty.
 */
#include "platform/windows/window/Rects.h"

#include <gtest/gtest.h>

namespace {

TEST(Rects, LeaveTheRightAndBottomEdgesOutside)
{
    const RECT rect{10, 20, 30, 40};
    EXPECT_TRUE(PtInRect(&rect, {10, 20}));
    EXPECT_TRUE(PtInRect(&rect, {29, 39}));
    EXPECT_FALSE(PtInRect(&rect, {30, 25}));
    EXPECT_FALSE(PtInRect(&rect, {15, 40}));
    // Left equals right, so it is empty in spite of its height of 4.
    const RECT line{5, 5, 5, 9};
    EXPECT_TRUE(IsRectEmpty(&line));
    EXPECT_FALSE(IsRectEmpty(&rect));
}

TEST(Rects, IntersectToNothingWhenApartAndUniteWithoutTheEmptyOne)
{
    const RECT a{0, 0, 100, 100};
    const RECT b{50, 60, 200, 80};
    const RECT apart{300, 300, 400, 400};
    const RECT empty{500, 500, 500, 500};
    // Starts filled, so the zeros expected after a failed intersection must have been written.
    RECT result{1, 1, 1, 1};
    EXPECT_TRUE(IntersectRect(&result, &a, &b));
    EXPECT_EQ(result, (RECT{50, 60, 100, 80}));
    EXPECT_FALSE(IntersectRect(&result, &a, &apart));
    EXPECT_EQ(result, RECT{});
    EXPECT_TRUE(UnionRect(&result, &a, &b));
    EXPECT_EQ(result, (RECT{0, 0, 200, 100}));
    // A mere bounding box would reach to 500.
    EXPECT_TRUE(UnionRect(&result, &empty, &a));
    EXPECT_EQ(result, a);
}

TEST(Rects, GrowAndShrinkOnEverySide)
{
    RECT rect{10, 10, 110, 60};
    // Negative amounts shrink: 10 off both sides turns the width of 100 into 80.
    InflateRect(&rect, -10, -5);
    EXPECT_EQ(rect, (RECT{20, 15, 100, 55}));
    OffsetRect(&rect, -20, 5);
    EXPECT_EQ(rect, (RECT{0, 20, 80, 60}));
}

} // namespace
