#include "plugin/workspaces/preferences_panel/ScalingPreview.h"

#include <gtest/gtest.h>

namespace {

/// The width, in pixels along the middle row, of the page: the lightest colour of every palette.
int PageWidth(lumoui::scrivet::RasterImage& image, int row)
{
    const uint32_t page = image.GetPixel(image.GetPixels().width / 2, row);
    int width = 0;
    for (int x = 0; x < image.GetPixels().width; ++x)
        width += image.GetPixel(x, row) == page ? 1 : 0;
    return width;
}

TEST(ScalingPreviewTest, AChosenScaleGrowsTheInsideOfTheWindowButNotTheWindow)
{
    const auto same = ScalingPreview{.ratio = 1.f}.Draw(1.f);
    const auto larger = ScalingPreview{.ratio = 1.5f}.Draw(1.f);
    ASSERT_TRUE(same && larger);
    EXPECT_EQ(same->GetPixels().width, larger->GetPixels().width);
    EXPECT_EQ(same->GetPixels().height, larger->GetPixels().height);
    EXPECT_EQ(PageWidth(*same, 100), 90);
    EXPECT_EQ(PageWidth(*larger, 100), 135);
}

TEST(ScalingPreviewTest, ItIsSharpAtTheRunningScaleAndFadedWhenTheScaleCannotChange)
{
    const auto doubled = ScalingPreview{}.Draw(2.f);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->GetPixels().width, 480);
    EXPECT_FLOAT_EQ(doubled->GetScale(), 2.f);

    const auto dimmed = ScalingPreview{.dimmed = true}.Draw(1.f);
    ASSERT_TRUE(dimmed);
    EXPECT_EQ(dimmed->GetPixel(1, 1) >> 24, 0x7fu);
    EXPECT_EQ(ScalingPreview{}.Draw(1.f)->GetPixel(1, 1) >> 24, 0xffu);
}

TEST(ScalingPreviewTest, EachBrightnessHasItsOwnColours)
{
    uint32_t previous = 0;
    for (const ZqReal level : {0.0, 0.5, 0.51, 1.0}) {
        const uint32_t corner = ScalingPreview{.brightness = level}.Draw(1.f)->GetPixel(1, 1);
        EXPECT_NE(corner, previous) << level;
        previous = corner;
    }
}

TEST(ScalingPreviewTest, ABrightnessBetweenTheLevelsIsDrawnInTheDarkestColours)
{
    const uint32_t darkest = ScalingPreview{.brightness = 0.0}.Draw(1.f)->GetPixel(1, 1);
    for (const ZqReal between : {0.25, 0.505, 0.75})
        EXPECT_EQ(ScalingPreview{.brightness = between}.Draw(1.f)->GetPixel(1, 1), darkest) << between;
}

} // namespace
