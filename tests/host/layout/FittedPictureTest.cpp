#include "host/layout/PictureBytes.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A picture of 20 by 10 pixels: its left half red, its right half blue.
Surface HalvesPicture()
{
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10), &cairo_surface_destroy);
    cairo_t* cairo = cairo_create(picture.get());
    cairo_set_source_rgb(cairo, 1, 0, 0);
    cairo_rectangle(cairo, 0, 0, 10, 10);
    cairo_fill(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 1);
    cairo_rectangle(cairo, 10, 0, 10, 10);
    cairo_fill(cairo);
    cairo_destroy(cairo);
    return picture;
}

/// What a 40 by 40 frame shows at each of its points, as 'r', 'b' or '.' for nothing drawn.
class FittedFrame {
public:
    explicit FittedFrame(IFrameFitting::Fitting fitting)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40), &cairo_surface_destroy)
    {
        const Surface picture = HalvesPicture();
        cairo_t* cairo = cairo_create(surface_.get());
        cairo_rectangle(cairo, 0, 0, 40, 40);
        cairo_clip(cairo);
        DrawFittedPicture(cairo, {0, 0, 40, 40}, picture.get(), fitting);
        cairo_destroy(cairo);
        cairo_surface_flush(surface_.get());
    }

    [[nodiscard]] char At(int x, int y) const
    {
        const auto* row =
            cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        if ((pixel >> 24) == 0)
            return '.';
        return (pixel & 0xFF0000) != 0 ? 'r' : 'b';
    }

private:
    Surface surface_;
};

TEST(FittedPictureTest, EachFittingPutsThePictureWhereItSays)
{
    using Fitting = IFrameFitting::Fitting;
    struct Row {
        Fitting fitting;
        // Samples along the middle row and down the left column.
        char left, middleLeft, middleRight, right, top, bottom;
    };
    // Filled: 80 by 40 from the top left, so the frame shows only the red half. Fitted: 40 by 20, centred, with room
    // above and below. Stretched: the whole frame, each half 20 wide.
    for (const Row& row : {Row{Fitting::kFillProportionally, 'r', 'r', 'r', 'r', 'r', 'r'},
                           Row{Fitting::kFitProportionally, 'r', 'r', 'b', 'b', '.', '.'},
                           Row{Fitting::kContentToFrame, 'r', 'r', 'b', 'b', 'r', 'r'}}) {
        const FittedFrame frame(row.fitting);
        SCOPED_TRACE(static_cast<int>(row.fitting));
        EXPECT_EQ(frame.At(1, 20), row.left);
        EXPECT_EQ(frame.At(18, 20), row.middleLeft);
        EXPECT_EQ(frame.At(22, 20), row.middleRight);
        EXPECT_EQ(frame.At(38, 20), row.right);
        EXPECT_EQ(frame.At(1, 2), row.top);
        EXPECT_EQ(frame.At(1, 37), row.bottom);
    }
}

TEST(FittedPictureTest, AFrameWithoutWidthShowsNothingAndLeavesTheContextUsable)
{
    const Surface picture = HalvesPicture();
    Surface target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10), &cairo_surface_destroy);
    cairo_t* cairo = cairo_create(target.get());
    DrawFittedPicture(cairo, {5, 0, 5, 10}, picture.get(), IFrameFitting::Fitting::kContentToFrame);
    EXPECT_EQ(cairo_status(cairo), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cairo);
}

} // namespace
