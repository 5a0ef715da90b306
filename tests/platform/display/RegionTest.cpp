#include "platform/display/Region.h"

#include <gtest/gtest.h>

#include <utility>

using namespace display;

TEST(Region, CopiesAndMovesKeepThePixels)
{
    Region original(Rect{0, 0, 10, 10});
    original |= Rect{20, 20, 5, 5};

    Region copy = original;
    copy -= Rect{0, 0, 10, 10};
    EXPECT_TRUE(original.Contains({1, 1})) << "a copy has pixels of its own";
    EXPECT_FALSE(copy.Contains({1, 1}));

    Region moved = std::move(original);
    EXPECT_EQ(moved.Rects().size(), 2u);
    EXPECT_TRUE(moved.Contains({21, 21}));

    // What is left behind is an empty region that works as any other.
    EXPECT_TRUE(original.IsEmpty()); // NOLINT(bugprone-use-after-move)
    original = moved;
    EXPECT_EQ(original, moved);
    moved = std::move(copy);
    EXPECT_EQ(moved.Bounds(), (Rect{20, 20, 5, 5}));
    EXPECT_TRUE(original.Contains({1, 1}));
}
