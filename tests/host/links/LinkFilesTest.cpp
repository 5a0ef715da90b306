#include "host/links/LinkFiles.h"
#include "host/links/LayeredPicture.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "platform/lumo/scrivet/Image.h"

#include <gtest/gtest.h>

namespace {

using lumoui::scrivet::RasterImage;

std::string SolidPNG(int width, int height, uint32_t premultiplied)
{
    const auto image = RasterImage::Create(width, height);
    const auto pixels = image->GetPixels();
    std::fill(pixels.pixels, pixels.pixels + std::size_t(width) * height, premultiplied);
    return lumoui::scrivet::EncodePNG(pixels);
}

/// The PNG with a physical-size chunk after its header, in pixels to the metre (the CRC is not looked at).
std::string WithDensity(std::string png, uint32_t perMetre)
{
    std::string chunk("\0\0\0\x09pHYs", 8);
    for (int repeat = 0; repeat < 2; ++repeat)
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk += char((perMetre >> shift) & 0xFF);
    chunk += '\x01';
    chunk += std::string(4, '\0');
    png.insert(8 + 25, chunk);
    return png;
}

TEST(LinkFilesTest, ExaminesPictureHeads)
{
    const auto png = LinkFiles::Examine(SolidPNG(30, 20, 0xFF336699));
    EXPECT_EQ(png.format, LinkFiles::PictureFacts::Format::kPNG);
    EXPECT_EQ(png.width, 30u);
    EXPECT_EQ(png.height, 20u);
    EXPECT_EQ(png.colorSpace, IImageColorUtils::kRGB);
    EXPECT_FALSE(png.resolution);

    // 11795 pixels to the metre is 299.6 to the inch.
    const auto dense = LinkFiles::Examine(WithDensity(SolidPNG(30, 20, 0xFF336699), 11795));
    ASSERT_TRUE(dense.resolution);
    EXPECT_NEAR(*dense.resolution, 299.6, 0.01);

    // A JPEG's frame header: four components are CMYK, one grey.
    std::string jpeg("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x10\x00\x20\x04", 12);
    jpeg += std::string(12, '\0');
    const auto cmyk = LinkFiles::Examine(jpeg);
    EXPECT_EQ(cmyk.format, LinkFiles::PictureFacts::Format::kJPEG);
    EXPECT_EQ(cmyk.width, 32u);
    EXPECT_EQ(cmyk.height, 16u);
    EXPECT_EQ(cmyk.colorSpace, IImageColorUtils::kCMYK);
    jpeg[11] = '\x01';
    EXPECT_EQ(LinkFiles::Examine(jpeg).colorSpace, IImageColorUtils::kGray);

    EXPECT_EQ(LinkFiles::Examine("not a picture").format, LinkFiles::PictureFacts::Format::kUnknown);
    // A truncated head gives what it holds, and reads nothing past its end.
    EXPECT_EQ(LinkFiles::Examine(std::string("\xFF\xD8\xFF\xC0\x00", 5)).width, 0u);
}

TEST(LinkFilesTest, FlattensLayersBottomFirst)
{
    // A red canvas under a half-transparent blue layer.
    const std::string document = LayeredPicture::Compose({SolidPNG(4, 3, 0xFFFF0000), SolidPNG(4, 3, 0x80000080)});
    const auto facts = LinkFiles::Examine(document);
    EXPECT_EQ(facts.format, LinkFiles::PictureFacts::Format::kLayered);
    EXPECT_EQ(facts.width, 4u);

    const auto flat = lumoui::scrivet::DecodeImage(LayeredPicture::Flatten(document));
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->GetPixels().width, 4);
    EXPECT_EQ(flat->GetPixel(1, 1), 0xFF7F0080u);

    // A length that runs past the end is a damaged document, not a read past the end.
    std::string damaged = document;
    damaged.resize(damaged.size() - 3);
    EXPECT_TRUE(LayeredPicture::Flatten(damaged).empty());
}

TEST(LinkFilesTest, FileAddressesNameAbsoluteLocalPathsOnly)
{
    EXPECT_EQ(LinkFiles::Resolve(URI::FromString("file:///tmp/a/../b.png")), std::filesystem::path("/tmp/b.png"));
    EXPECT_FALSE(LinkFiles::Resolve(URI::FromString("file://server/share/b.png")));
    EXPECT_FALSE(LinkFiles::Resolve(URI::FromString("file:relative.png")));
    EXPECT_FALSE(LinkFiles::Resolve(URI::FromString("https://example.com/b.png")));
    EXPECT_EQ(LinkFiles::Resolve(LinkFiles::FileURI("/tmp/x y.png")), std::filesystem::path("/tmp/x y.png"));
}

} // namespace
