#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/Supplier.h"

#include <gtest/gtest.h>

#include <jpeglib.h>

using namespace lumoui;
using namespace lumoui::scrivet;

namespace {

constexpr ColorRGBA kRed{1, 0, 0};
// Pixels hold alpha in the top byte, then red, green and blue, with the colours multiplied by
// alpha: half-transparent red reads 0x80800000.
constexpr std::uint32_t kRedPixel = 0xFFFF0000;

struct Drawing : testing::Test {
    // Order matters: the context is made from the image, and the surface is taken from the
    // context.
    IntrusivePtr<RasterImage> image = RasterImage::Create(40, 40);
    Scrivet context{*image};
    SurfaceInterface& surface = *context.GetSurface();
};

std::string WhiteJPEG()
{
    jpeg_error_mgr errors{};
    // The error handler has to be set before jpeg_create_compress, which may already report
    // through it.
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char buffer[1024], white = 0xFF;
    unsigned char *output = buffer, *row = &white;
    unsigned long size = sizeof buffer;
    // libjpeg would allocate its own memory if the buffer were too small. One grey pixel fits into
    // 1024 bytes, so the result can be read from the buffer itself, its length being set on
    // finishing.
    jpeg_mem_dest(&jpeg, &output, &size);
    jpeg.image_width = jpeg.image_height = 1;
    jpeg.input_components = 1;
    jpeg.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    jpeg_write_scanlines(&jpeg, &row, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return {buffer, buffer + size};
}

} // namespace

TEST_F(Drawing, FillsByEitherRuleUnderTheSavedMatrixAndClip)
{
    // The ellipse lies inside the rectangle and runs the same way round. Passing true fills both
    // by winding, so the centre is red at (25, 5); false fills by even-odd and leaves the hole at
    // (5, 5).
    const Path nested = Path().AddRect({0, 0, 10, 10}).AddEllipse({2, 2, 6, 6});
    {
        const auto saved = context.Save();
        context.Translate({20, 0});
        // The clip is given in the moved coordinates and ends at y = 8, so (25, 9) stays empty.
        // That (5, 9) is red afterwards shows that both clip and move were undone.
        context.ClipToRect({0, 0, 10, 8});
        surface.FillPath(Brush{kRed}, nested, true);
    }
    surface.FillPath(Brush{kRed}, nested, false);
    EXPECT_EQ(image->GetPixel(25, 5), kRedPixel);
    EXPECT_EQ(image->GetPixel(25, 9), 0u);
    EXPECT_EQ(image->GetPixel(5, 5), 0u);
    EXPECT_EQ(image->GetPixel(5, 9), kRedPixel);
}

TEST_F(Drawing, BlendsALayerAsOne)
{
    {
        // Red covers white inside the layer before the whole is halved. If each fill were halved
        // on its own, white would show through and alpha would be about 0xC0.
        const auto layer = context.Layer(0.5f);
        context.FillRect({0, 0, 10, 10}, kWhite);
        context.FillRect({0, 0, 10, 10}, kRed);
    }
    EXPECT_EQ(image->GetPixel(5, 5), 0x80800000);
}

TEST_F(Drawing, ShadesAndDashes)
{
    const auto& supplier = *context.GetSupplier();
    // The gradient runs from x = 10 to 30 and keeps its end colours beyond them. The middle of
    // pixel 20 is at 20.5, a share of 0.525, and 0.525 * 255 is about 134, or 0x86.
    surface.FillPath(*supplier.NewLinearShader({10, 0}, {30, 0}, {kRed, kWhite}, {0, 1}),
                     Path().AddRect({0, 0, 40, 5}));
    // White at the centre turns to red over the distance of 5 between the two points, so (11, 11)
    // is plain red.
    surface.FillPath(*supplier.NewRadialShader({20, 20}, {25, 20}, kWhite, kRed), Path().AddRect({10, 10, 20, 20}));
    // With a width of 2 the line covers rows 35 and 36. Four units are drawn and two left out, so
    // x = 3 is in a dash and x = 5 in a gap.
    context.StrokePath(Path().AddLines({{0, 36}, {40, 36}}), {.color = kRed, .width = 2, .dashes = {4, 2}});
    EXPECT_EQ(image->GetPixel(2, 2), kRedPixel);
    EXPECT_NEAR(image->GetPixel(20, 2) & 0xFF, 0x86, 2);
    EXPECT_GT(image->GetPixel(20, 20) & 0xFF, 0xC0u);
    EXPECT_EQ(image->GetPixel(11, 11), kRedPixel);
    EXPECT_EQ(image->GetPixel(3, 35), kRedPixel);
    EXPECT_EQ(image->GetPixel(5, 35), 0u);
    EXPECT_THROW(LinearShaderP(supplier.NewLinearShader({}, {}, {kRed}, {})), lumocore::config::NullPtrException);
}

TEST_F(Drawing, GoesOnAfterUnusableArguments)
{
    {
        const auto saved = context.Save();
        // A scale of zero flattens everything and has no inverse. It ends with the block, so the
        // calls after it draw normally.
        context.Scale(0);
        context.FillRect({0, 0, 40, 40}, kWhite);
    }
    context.FillPath(Path().AddRect({0, 0, NAN, 40}), kWhite);
    // A negative dash length does not stop the stroke: (0, 0) is still painted.
    context.StrokePath(Path().AddLines({{0, 1}, {40, 1}}), {.color = kRed, .width = 2, .dashes = {-1, 3}});
    EXPECT_EQ(image->GetPixel(0, 0), kRedPixel);
    EXPECT_EQ(image->GetPixel(5, 5), 0u);
}

TEST_F(Drawing, FramesAreSharpAtEveryScale)
{
    for (const float scale : {1.0f, 1.25f, 1.5f, 2.0f}) {
        const auto framed = RasterImage::Create(40, 40, scale);
        Scrivet(*framed).FrameRect({3, 3, 13, 13}, kRed);
        int red = 0;
        for (int x = 0; x < 40; ++x) {
            const auto pixel = framed->GetPixel(x, 12);
            EXPECT_TRUE(pixel == 0 || pixel == kRedPixel) << scale;
            red += pixel == kRedPixel;
        }
        // Row 12 crosses the left and right sides. Each is one pixel wide up to a scale of 1.5 and
        // two at 2, with no half-covered pixels beside them.
        EXPECT_EQ(red, scale == 2 ? 4 : 2) << scale;
    }
}

TEST_F(Drawing, ReadsImagesAndRefusesDamagedOnes)
{
    context.FillRect({0, 0, 10, 10}, kRed.Faded(0.5f));
    const std::string png = EncodePNG(image->GetPixels());
    // Read at scale 2, the 40 pixels measure 20 units. The half-transparent fill checks that alpha
    // survives the round trip.
    const auto decoded = DecodeImage(png, 2);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetSize(), (SizeF{20, 20}));
    EXPECT_EQ(decoded->GetPixel(5, 5), image->GetPixel(5, 5));
    EXPECT_EQ(DecodeImage(WhiteJPEG())->GetPixel(0, 0), 0xFFFFFFFF);
    for (const auto& damaged : {png.substr(0, png.size() / 2), WhiteJPEG().substr(0, 40), std::string("GIF89a")})
        EXPECT_FALSE(DecodeImage(damaged));
}

TEST_F(Drawing, RendersSVGAtTheSizeOnScreenAndOnlyOnce)
{
    struct Square : svg::ISVGDocument {
        float GetWidth() const override { return 8; }
        float GetHeight() const override { return 8; }
    };
    struct SquareHandler : svg::ISVGHandler {
        IntrusivePtr<svg::ISVGDocument> CreateDocument(const std::string&) override { return MakeRef<Square>(); }
        IntrusivePtr<svg::ICSSData> CreateCSSData(const std::string&) override { return MakeRef<svg::ICSSData>(); }
        void Render(Scrivet* target, IntrusivePtr<svg::ISVGDocument>, IntrusivePtr<svg::ICSSData> style, int width,
                    int) override
        {
            target->GetSurface()->Clear(style->colors.at("--ink"));
            widths.push_back(width);
        }
        std::vector<int> widths;
    } handler;

    const auto icon = MakeRef<SVGImage>("");
    icon->SetColors({{"--ink", kWhite}});
    // No handler is set yet, so there is no raster. This miss must not be remembered, since the
    // same request succeeds further down.
    EXPECT_FALSE(icon->GetRaster(GetOSSupplier(), 2));
    svg::SetHandler(&handler);
    // Eight units at 1.5 are 12 pixels. The plain and the tinted drawing share that one rendering,
    // and the request at scale 2 adds one of 16, hence the two widths noted.
    context.Scale(1.5f);
    context.DrawImage(*icon, {0, 0, 8, 8});
    context.DrawTintedImage(*icon, {9, 0, 8, 8}, kRed);
    EXPECT_EQ(icon->GetRaster(GetOSSupplier(), 2)->GetSize(), (SizeF{8, 8}));
    // The handler is a local object and must be taken out before it goes.
    svg::SetHandler(nullptr);
    EXPECT_EQ(handler.widths, (std::vector{12, 16}));
    EXPECT_EQ(image->GetPixel(11, 11), 0xFFFFFFFF);
    // The tinted icon starts at 9 * 1.5 = 13.5, so 14 is the first column it covers fully.
    EXPECT_EQ(image->GetPixel(14, 0), kRedPixel);
}
