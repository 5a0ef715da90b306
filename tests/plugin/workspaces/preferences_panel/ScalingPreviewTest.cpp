/*
 * Draws the scaling preview off screen and checks it by its pixels: how wide the page is along a
 * row, how opaque the corner is, and which picture a product and a brightness select. The fixture
 * sets an SVG handler before a test's body and clears it afterwards, so handlers do not carry over
 * between tests.
 */
#include "plugin/workspaces/preferences_panel/ScalingPreview.h"

#include "libs/svgterse/SVGHandler.h"
#include "platform/display/OffscreenDisplay.h"

#include <gtest/gtest.h>

namespace {

/// The width, in pixels along a row, of the page: the lightest colour of every picture.
int PageWidth(lumoui::scrivet::RasterImage& image, int row)
{
    // The middle column is taken to lie on the page. Every pixel of exactly that colour counts,
    // wherever it lies in the row, so blended edge pixels are left out.
    const uint32_t page = image.GetPixel(image.GetPixels().width / 2, row);
    int width = 0;
    for (int x = 0; x < image.GetPixels().width; ++x)
        width += image.GetPixel(x, row) == page ? 1 : 0;
    return width;
}

class ScalingPreviewTest : public testing::Test {
protected:
    ScalingPreviewTest() { lumoui::svg::SetHandler(svgterse::SVGHandler::Create()); }
    ~ScalingPreviewTest() override { lumoui::svg::SetHandler(nullptr); }

    const display::OffscreenDisplay display_;
};

TEST_F(ScalingPreviewTest, AChosenScaleGrowsThePictureWithinItsFrame)
{
    const auto same = ScalingPreview{.ratio = 1.f}.Draw(1.f);
    const auto larger = ScalingPreview{.ratio = 1.5f}.Draw(1.f);
    ASSERT_TRUE(same && larger);
    EXPECT_EQ(same->GetPixels().width, larger->GetPixels().width);
    EXPECT_EQ(same->GetPixels().height, larger->GetPixels().height);
    // The page grows by the ratio, 90 * 1.5 = 135, while the frame keeps its size.
    EXPECT_EQ(PageWidth(*same, 100), 90);
    EXPECT_EQ(PageWidth(*larger, 100), 135);
}

TEST_F(ScalingPreviewTest, ItIsSharpAtTheRunningScaleAndAtHalfOpacityWhenTheScaleCannotChange)
{
    const auto doubled = ScalingPreview{}.Draw(2.f);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->GetPixels().width, 480);
    EXPECT_FLOAT_EQ(doubled->GetScale(), 2.f);
    // Row 200 at scale 2 is row 100 at scale 1, so the page is twice the 90 pixels measured there.
    EXPECT_EQ(PageWidth(*doubled, 200), 180);

    const auto dimmed = ScalingPreview{.dimmed = true}.Draw(1.f);
    ASSERT_TRUE(dimmed);
    // The top byte of a pixel is its opacity; half of 255 is 127.5, cut down to 0x7f.
    EXPECT_EQ(dimmed->GetPixel(1, 1) >> 24, 0x7fu);
    EXPECT_EQ(ScalingPreview{}.Draw(1.f)->GetPixel(1, 1) >> 24, 0xffu);
}

TEST_F(ScalingPreviewTest, TheProductAndTheBrightnessChooseThePicture)
{
    struct Case {
        std::uint16_t featureSet;
        ZqReal brightness;
        std::int32_t image;
    };
    // The low byte of the feature set does not matter: 0x0109 falls in with 0x0100. A brightness
    // between the known steps takes the first picture, so 0.75 gives 700, but 0.5 + 1e-9 still
    // counts as 0.5.
    for (const Case& one :
         {Case{0x0100, 0.0, 700}, Case{0x0100, 0.5, 701}, Case{0x0109, 0.51, 702}, Case{0x0400, 1.0, 703},
          Case{0x0100, 0.75, 700}, Case{0x0100, 0.5 + 1e-9, 701}, Case{0x0200, 0.0, 704}, Case{0x02ff, 0.5, 705},
          Case{0xFF00, 0.51, 706}, Case{0xFF00, 1.0, 707}, Case{0x0200, 0.25, 704}})
        EXPECT_EQ(ScalingPreview::ImageID(one.featureSet, one.brightness), one.image)
            << std::hex << one.featureSet << " " << one.brightness;
}

TEST_F(ScalingPreviewTest, EveryPictureIsThereAndLooksItsOwn)
{
    std::vector<uint32_t> corners;
    for (std::int32_t image = 700; image <= 707; ++image) {
        const auto drawn = ScalingPreview{.imageID = image}.Draw(1.f);
        ASSERT_TRUE(drawn);
        // The menu bar's colour at the corner tells the brightness; the rows of the panel column the product.
        corners.push_back(drawn->GetPixel(1, 1) ^ drawn->GetPixel(20, 24));
        EXPECT_EQ(drawn->GetPixel(1, 1) >> 24, 0xffu) << image << " is missing";
    }
    // std::unique drops equal neighbours only, so the values must be sorted for it to find every
    // duplicate.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(std::unique(corners.begin(), corners.end()), corners.end());
}

} // namespace
