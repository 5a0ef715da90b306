/*
 * Lays out short texts and checks their measured size, line count, caret stops and selection, then
 * draws one and compares its ink with the measurement. Sizes depend on the font, so most limits
 * are taken from MeasureText or left some room; the fixed widths of 70 and 100 are chosen to force
 * a cut or a second line.
 */
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <gtest/gtest.h>

using namespace lumoui;
using namespace lumoui::scrivet;

TEST(TextLayout, WrapsOrTruncatesOnlyWhatDoesNotFit)
{
    constexpr std::u16string_view kText = u"Paragraph styles and more";
    const SizeF natural = MeasureText(kText, {});
    EXPECT_FALSE(TextLayout(kText, {}, natural.width).IsTruncated());

    const TextLayout cut(kText, {}, 70);
    EXPECT_TRUE(cut.IsTruncated());
    EXPECT_LE(cut.GetSize().width, 70);

    const TextLayout wrapped(kText, {}, 100, {.overflow = TextOverflow::kWrap});
    EXPECT_EQ(wrapped.GetLineCount(), 2);
    // The range is given with its end before its start and still yields one rectangle for each
    // line.
    EXPECT_EQ(wrapped.GetSelectionRects(kText.size(), 3).size(), 2u);
    // Clipping leaves the measured size alone: it is the natural width, not 70.
    EXPECT_EQ(TextLayout(kText, {}, 70, {.overflow = TextOverflow::kClip}).GetSize(), natural);
    EXPECT_EQ(MeasureText(u"", {}).height, natural.height);
}

TEST(TextLayout, TheCaretStepsOverWholeCharactersAndWords)
{
    const TextLayout text(u"e\u0301😀 go", {});
    std::size_t index = 0;
    // The accented letter ends at 2, the emoji's surrogate pair at 4, the space at 5, and "g" and
    // "o" at 6 and 7.
    for (const std::size_t next : {2, 4, 5, 6, 7}) {
        EXPECT_EQ(text.NextCaret(index), next);
        EXPECT_EQ(text.PreviousCaret(next), index);
        // The middle of a caret's rectangle must lead back to the same index, so hit testing and
        // caret placing agree.
        EXPECT_EQ(text.GetIndexAt(text.GetCaretRect(next).Center()), next);
        index = next;
    }
    EXPECT_EQ(text.NextCaret(99), 7u);
    EXPECT_EQ(text.PreviousCaret(7, TextLayout::Step::kWord), 5u);
}

TEST(TextLayout, InkLiesWhereItWasMeasuredAtEveryScale)
{
    const float width = MeasureText(u"Hamburg", {}).width;
    for (const float scale : {1.0f, 1.5f, 2.0f}) {
        const auto image = RasterImage::Create(200, 40, scale);
        Scrivet(*image).DrawText(u"Hamburg", {0, 0, 100, 20}, {}, kBlack, {TextAlignment::kRight});
        RectF ink;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 200; ++x)
                ink = image->GetPixel(x, y) ? ink.United({float(x), float(y), 1, 1}) : ink;
        }
        // Ink is found in pixels and divided by the scale to compare in units. The tolerance of 2
        // allows for the space fonts leave beside the letters.
        EXPECT_NEAR(ink.x / scale, 100 - width, 2);
        EXPECT_NEAR(ink.Right() / scale, 100, 2);
        EXPECT_NEAR(ink.Center().y / scale, 10, 2);
    }
}

TEST(TextLayout, WrappedLinesHaveLeadingBetweenThem)
{
    constexpr std::u16string_view kText = u"Paragraph styles and more";
    const float line = MeasureText(u"Paragraph", {}).height;
    const TextLayout wrapped(kText, {}, 100, {.overflow = TextOverflow::kWrap});
    ASSERT_EQ(wrapped.GetLineCount(), 2);
    // Two lines set without leading would be 2 * line high, so this asks for at least a fifth of a
    // line between them.
    EXPECT_GE(wrapped.GetSize().height, 2.2f * line) << "not set solid";
    EXPECT_EQ(TextLayout(u"Paragraph", {}, 100, {.overflow = TextOverflow::kWrap}).GetSize().height, line)
        << "a single line is as tall as ever";
}
