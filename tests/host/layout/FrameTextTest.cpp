#include "host/layout/FrameText.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

constexpr double kInk[] = {0, 0, 0};
constexpr char kParagraph[] =
    "A paragraph of a dozen words or more runs on across the frame and breaks into lines where they fit.";

/// The first and the last row that hold ink.
std::pair<int, int> InkedRows(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) > 0x80) {
                rows.first = rows.first < 0 ? y : rows.first;
                rows.second = y;
                break;
            }
        }
    }
    return rows;
}

/// Where the paragraph's ink begins and ends when it is drawn in a frame 160 points wide, at a zoom.
std::pair<int, int> InkAt(double zoom, const ZqRect& frame = {20, 20, 180, 380})
{
    const int side = static_cast<int>(400 * zoom);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, zoom, zoom);
    FrameText::Draw(cairo, frame, kParagraph, TextStyle{.size = 12}, kInk);
    cairo_destroy(cairo);
    const auto rows = InkedRows(surface);
    cairo_surface_destroy(surface);
    return rows;
}

} // namespace

TEST(FrameTextTest, AParagraphBreaksIntoTheSameLinesAtAnyZoom)
{
    const auto lines = FrameText::LineStarts(160, kParagraph, TextStyle{.size = 12});
    ASSERT_GE(lines.size(), 4u) << "the paragraph did not wrap within its frame";
    // Each line starts a word.
    for (const int start : lines)
        EXPECT_TRUE(start == 0 || kParagraph[start - 1] == ' ') << "a line starts within a word at " << start;
    // A line more or less moves the end of the ink by a whole line's height: drawn at any zoom, the paragraph ends
    // where it ends at 100 %, scaled, within a pixel or two.
    const auto atFull = InkAt(1);
    for (const double zoom : {0.75, 0.887, 0.993, 2.0}) {
        const auto ink = InkAt(zoom);
        EXPECT_NEAR(ink.first, atFull.first * zoom, 2) << "at " << zoom;
        EXPECT_NEAR(ink.second, atFull.second * zoom, 2) << "at " << zoom;
    }
}

TEST(FrameTextTest, TextStaysWithinItsFrame)
{
    const auto ink = InkAt(1, {20, 20, 180, 60});
    ASSERT_GE(ink.first, 0) << "nothing was drawn";
    EXPECT_GE(ink.first, 20);
    EXPECT_LE(ink.second, 60);
}

TEST(FrameTextTest, TheCaretOfAPositionStandsWhereTheTextIsDrawn)
{
    const TextStyle style{.size = 12};
    const std::string text = kParagraph;
    const auto lines = FrameText::LineStarts(160, text, style);
    ASSERT_GE(lines.size(), 2u);
    const ZqRect first = FrameText::CaretBox(160, text, style, 0);
    // The text starts at the inset, a line high.
    EXPECT_EQ(first.left, FrameText::kInset);
    EXPECT_EQ(first.top, FrameText::kInset);
    EXPECT_EQ(first.Width(), 0);
    EXPECT_GT(first.Height(), 12);
    // Further along the first line it stands to the right; at the start of the second line, one line down.
    const ZqRect along = FrameText::CaretBox(160, text, style, lines[1] - 2);
    EXPECT_GT(along.left, first.left);
    EXPECT_EQ(along.top, first.top);
    const ZqRect below = FrameText::CaretBox(160, text, style, lines[1]);
    EXPECT_NEAR(below.top, first.bottom, 1);
    // No such position, or no room for text: no place.
    EXPECT_EQ(FrameText::CaretBox(160, text, style, int(text.size()) + 1), kEmptyRect);
    EXPECT_EQ(FrameText::CaretBox(2 * FrameText::kInset, text, style, 0), kEmptyRect);
}
