/*
 * Draws the reference point marker into a small pixel buffer and compares the set of painted
 * pixels, taken relative to the point, with an explicit list. It then checks the bounds for a
 * positive and a negative point.
 */
#include "hostlib/object_model/Utils.h"
#include "hostlib/reference_point/IRefPointShape.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

TEST(RefPointShapeTest, TheMarkerIsTwentyNineSinglePixelsInACrossAndARingAboutThePoint)
{
    const ExecutionContext context;
    const Utils<IRefPointShape> shape;
    ASSERT_TRUE(shape);
    constexpr int kSide = 40;
    std::vector<std::uint32_t> pixels(kSide * kSide, 0);
    lumoui::scrivet::Scrivet port{lumoui::scrivet::PixelView{pixels.data(), kSide, kSide, kSide}};
    // The point lies off the pixel grid on purpose: 20.7 has to become 20, where rounding to
    // nearest would give 21 and shift every offset.
    shape->Draw(port, {20.7, 20.2}, lumoui::ColorRGBA{0, 0, 1, 1});

    std::set<std::pair<int, int>> painted;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (const std::uint32_t pixel = pixels[y * kSide + x]; pixel != 0) {
                // An edge softened by antialiasing would leave a weaker value than full opaque
                // blue.
                EXPECT_EQ(pixel, 0xFF0000FFu) << x << "," << y << " is a whole pixel";
                painted.insert({x - 20, y - 20});
            }
    const std::set<std::pair<int, int>> expected{
        {0, 0},  {3, 0},  {-3, 0}, {4, 0}, {-4, 0}, {5, 0}, {-5, 0}, {6, 0},   {-6, 0},  {0, 3},
        {0, -3}, {0, 4},  {0, -4}, {0, 5}, {0, -5}, {0, 6}, {0, -6}, {-1, -3}, {-2, -2}, {-3, -1},
        {1, -3}, {2, -2}, {3, -1}, {1, 3}, {2, 2},  {3, 1}, {-1, 3}, {-2, 2},  {-3, 1}};
    EXPECT_EQ(painted, expected) << "the point is rounded down to (20, 20)";

    // The bounds hold every dot: the 13 by 13 square about the rounded-down point.
    EXPECT_EQ(shape->GetBounds({10.7, 20.2}), (ZqRect{3.5, 13.5, 16.5, 26.5}));
    // Rounding down takes -0.5 to -1, so x runs from -1 - 6.5 = -7.5 to -1 + 6.5 = 5.5. Cutting
    // towards zero would give -6.5 and 6.5.
    EXPECT_EQ(shape->GetBounds({-0.5, 0}), (ZqRect{-7.5, -6.5, 5.5, 6.5}));
}

} // namespace
