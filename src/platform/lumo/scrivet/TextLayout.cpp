/*
 * Shapes text with Pango, answers questions about sizes, carets and selections, and paints the
 * result. Callers count in UTF-16 units and Pango in UTF-8 bytes, so each layout keeps a table of
 * where every code point starts in both, and every index passes through it. Layouts are shared
 * through a cache, and each keeps a coverage mask for the scale at which it was last painted.
 * Painting uses that mask where it can and otherwise fills the glyph outlines.
 */
#include "platform/lumo/scrivet/TextLayout.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/CairoHandles.h"

#include <pango/pangocairo.h>

#include <array>
#include <map>
#include <tuple>

namespace lumoui::scrivet {
namespace {

template <class T>
using GObjectPtr = std::unique_ptr<T, FreeWith<g_object_unref>>;

constexpr float kSmallestFontSize = 0.1f;
constexpr float kLargestFontSize = 4000;
// In Pango's units, 1024 to one of ours, this is 1,024,000,000, which still fits an int.
constexpr float kLargestCoordinate = 1'000'000;

float FromPango(int units)
{
    return static_cast<float>(units) / PANGO_SCALE;
}

int ToPango(float value)
{
    // `fmin` passes over a NaN, which therefore becomes the largest coordinate and not an
    // undefined conversion.
    return pango_units_from_double(std::fmax(-kLargestCoordinate, std::fmin(value, kLargestCoordinate)));
}

GObjectPtr<PangoContext> NewContext()
{
    GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Only the outlines are fitted to pixels, and only vertically, so that no scale changes a width.
    const std::unique_ptr<cairo_font_options_t, FreeWith<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

PangoContext* SharedContext()
{
    // Made on first use and shared by every layout, so all text has the same font options.
    static const auto context = NewContext();
    return context.get();
}

void SetFont(PangoLayout* layout, const Font& font)
{
    const std::unique_ptr<PangoFontDescription, FreeWith<pango_font_description_free>> description(
        pango_font_description_new());
    // The generic family comes last, so that a missing font falls back to a sans-serif one.
    pango_font_description_set_family(description.get(), (font.family + ",sans-serif").c_str());
    // An absolute size is in the layout's own units, not in points, so the screen's resolution
    // does not enter into it.
    pango_font_description_set_absolute_size(description.get(),
                                             ToPango(std::clamp(font.size, kSmallestFontSize, kLargestFontSize)));
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(font.weight));
    pango_font_description_set_style(description.get(), font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // The layout takes a copy, so the description may be freed here.
    pango_layout_set_font_description(layout, description.get());
}

/// Of the font's line height, from one baseline to the next.
constexpr float kWrappedLineSpacing = 1.25f;

void SetWidth(PangoLayout* layout, float width, TextOverflow overflow)
{
    // Pango reads a negative width as no width at all, hence the lower bound of 0.
    pango_layout_set_width(layout, ToPango(std::max(width, 0.0f)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Lines set at the font's own height read as a block; a little more leading keeps a wrapped paragraph legible.
    if (overflow == TextOverflow::kWrap)
        pango_layout_set_line_spacing(layout, kWrappedLineSpacing);
    // Clipped text gets the middle ellipsis too, but the constructor sends it here only when it
    // fits, so nothing is cut from it.
    if (overflow != TextOverflow::kWrap)
        pango_layout_set_ellipsize(layout, overflow == TextOverflow::kEllipsisEnd ? PANGO_ELLIPSIZE_END
                                                                                  : PANGO_ELLIPSIZE_MIDDLE);
}

void Underline(PangoLayout* layout, int startByte, int endByte)
{
    const std::unique_ptr<PangoAttrList, FreeWith<pango_attr_list_unref>> attributes(pango_attr_list_new());
    PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    underline->start_index = static_cast<guint>(startByte);
    underline->end_index = static_cast<guint>(endByte);
    // The list takes over the attribute, which must not be freed separately; the layout in turn
    // holds its own reference to the list.
    pango_attr_list_insert(attributes.get(), underline);
    pango_layout_set_attributes(layout, attributes.get());
}

} // namespace

void StartFontSetup()
{
    // Making the font map starts the reading, in the background; nothing waits for it until text is shaped.
    pango_cairo_font_map_get_default();
}

// The Pango layout together with the table that ties it to the caller's text. `SetText` must run
// before any lookup, as the others expect at least the end mark in `offsets`.
struct TextLayout::Shaped {
    /// Where a code point starts, in the caller's text and in Pango's.
    struct Offset {
        std::size_t index;
        int byte;
    };

    /// The text's coverage at the scale at which it was last drawn.
    struct Mask {
        CairoSurfacePtr pixels;
        // Differs from every scale that `PaintText` passes, so the first painting makes the mask.
        double scale = 0;
        PointF offset; ///< From the start of the first baseline.
    };

    GObjectPtr<PangoLayout> layout{pango_layout_new(SharedContext())};
    std::vector<Offset> offsets; ///< One more marks the end.
    Mask mask;

    void SetText(std::u16string_view text)
    {
        // Appends to `offsets` without clearing it, so it may run only once. For "aé😀" the entries
        // are {0, 0}, {1, 1}, {2, 3} and the end mark {4, 7}.
        std::string utf8;
        for (std::size_t index = 0; index < text.size();) {
            offsets.push_back({index, static_cast<int>(utf8.size())});
            const char32_t codePoint = lumocore::NextCodePoint(text, index);
            // Pango does not accept a zero byte within text; a replacement keeps one entry for
            // each code point.
            lumocore::AppendCodePoint(utf8, codePoint ? codePoint : lumocore::kReplacementCharacter);
        }
        offsets.push_back({text.size(), static_cast<int>(utf8.size())});
        pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    }

    std::size_t CodePointAt(auto value, auto member) const
    {
        // Finds the last entry at or before the value. In "aé😀" index 3, the middle of the pair,
        // gives the entry that starts at 2; a value past the end gives the end mark. The first
        // entry is 0, so subtracting 1 cannot pass below it.
        return static_cast<std::size_t>(std::ranges::upper_bound(offsets, value, {}, member) - offsets.begin()) - 1;
    }

    int ByteOf(std::size_t index) const { return offsets[CodePointAt(index, &Offset::index)].byte; }

    std::size_t MoveCaret(std::size_t index, Step step, bool forward) const
    {
        int count = 0;
        // Pango has one attribute more than there are code points, just like `offsets`, so one
        // position indexes both.
        const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout.get(), &count);
        std::size_t position = CodePointAt(index, &Offset::index);
        const std::size_t limit = forward ? offsets.size() - 1 : 0;
        // Takes at least one step unless already at the limit, and stops there even if it is no
        // word start: in "one two" word steps go from 0 to 4 and then to 7.
        while (position != limit) {
            position = forward ? position + 1 : position - 1;
            if (step == Step::kWord ? attributes[position].is_word_start : attributes[position].is_cursor_position)
                break;
        }
        return offsets[position].index;
    }

    void FillOutlines(cairo_t* context, double x, double y) const
    {
        cairo_new_path(context);
        cairo_move_to(context, x, y);
        pango_cairo_layout_path(context, layout.get());
        // Overlapping contours within a glyph stay filled; the even-odd rule would cut holes where
        // they cross.
        cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
        cairo_fill(context);
    }

    /// False for text too large to be worth keeping.
    bool UpdateMask(double scale, float baseline)
    {
        constexpr float kMostPixels = 1 << 18;
        constexpr float kHintingMargin = 2;
        // There is one mask, so text painted in turn at two scales is rendered anew each time.
        if (mask.scale == scale)
            return true;

        PangoRectangle ink;
        pango_layout_get_extents(layout.get(), &ink, nullptr);
        // Measured from the baseline, so that this can be put on a whole pixel. The margin leaves
        // room for outlines that hinting moves beyond the ink.
        const RectF bounds =
            RectF{FromPango(ink.x), FromPango(ink.y) - baseline, FromPango(ink.width), FromPango(ink.height)}
                .Scaled(static_cast<float>(scale))
                .Inset(-kHintingMargin)
                .RoundedOut();
        // The limit is 262,144 pixels: 1024 by 256 is still kept. The product is a float, so huge
        // text cannot overflow it.
        if (bounds.width * bounds.height > kMostPixels)
            return false;
        CairoSurfacePtr pixels(cairo_image_surface_create(CAIRO_FORMAT_A8, int(bounds.width), int(bounds.height)));
        if (cairo_surface_status(pixels.get()) != CAIRO_STATUS_SUCCESS)
            return false;

        const CairoContextPtr context(cairo_create(pixels.get()));
        // The shift comes before the scale because `bounds` is already in pixels. It brings the
        // top left of the bounds to the mask's corner.
        cairo_translate(context.get(), -bounds.x, -bounds.y);
        cairo_scale(context.get(), scale, scale);
        FillOutlines(context.get(), 0, -baseline);
        // Set last, so a failure above leaves the former mask with the scale that belongs to it.
        mask = {std::move(pixels), scale, bounds.Origin()};
        return true;
    }
};

// Glyphs are filled as outlines, because Cairo's glyph images sit on whole pixels, which spoils the spacing of small
// text. The mask makes up for the cost.
void PaintText(cairo_t* context, const TextLayout& text, double x, double y)
{
    auto& shaped = text.GetShaped();
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    // A mask can stand in for the outlines only without rotation, mirroring or uneven scaling.
    // Anything else is filled directly, with the matrix untouched.
    const bool upright = matrix.xy == 0 && matrix.yx == 0 && matrix.xx == matrix.yy && matrix.xx > 0;
    if (!upright || !shaped.UpdateMask(matrix.xx, text.GetBaseline()))
        return shaped.FillOutlines(context, x, y);

    y += text.GetBaseline();
    cairo_user_to_device(context, &x, &y);
    // From here units are device pixels, so each mask pixel meets exactly one of them and is not
    // resampled. With scale 1.5, top 10 and baseline 12, the baseline lies at pixel 33.
    cairo_identity_matrix(context);
    cairo_mask_surface(context, shaped.mask.pixels.get(), std::round(x) + shaped.mask.offset.x,
                       std::round(y) + shaped.mask.offset.y);
    cairo_set_matrix(context, &matrix);
}

TextLayout::TextLayout(std::u16string_view text, const Font& font, std::optional<float> width, const TextFormat& format)
    : shaped_(std::make_unique<Shaped>())
{
    constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    PangoLayout* layout = shaped_->layout.get();
    // Comes first: the underline needs the offsets, and the measuring below needs both text and
    // font.
    shaped_->SetText(text);
    SetFont(layout, font);
    pango_layout_set_alignment(layout, kAlignments.at(static_cast<std::size_t>(format.alignment)));
    // `ByteOf` takes an index past the end as the end, so an underline that is too long stops with
    // the text.
    if (format.underlineLength > 0)
        Underline(layout, shaped_->ByteOf(format.underlineStart),
                  shaped_->ByteOf(format.underlineStart + format.underlineLength));
    // Text to be clipped gets the width only to be aligned in it.
    if (width && (format.overflow != TextOverflow::kClip || GetSize().width <= *width))
        SetWidth(layout, *width, format.overflow);
    if (width && format.overflow == TextOverflow::kWrap && format.maxLines > 0) {
        // A negative height counts lines.
        pango_layout_set_height(layout, -format.maxLines);
        // Pango heeds the height only when it may ellipsize. The limit holds for each paragraph.
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
}

// Defined here because destroying or replacing `shaped_` needs the complete `Shaped`.
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

std::shared_ptr<const TextLayout> TextLayout::Cached(std::u16string_view text, const Font& font,
                                                     std::optional<float> width, const TextFormat& format)
{
    // Two generations: what is not used during a whole one is dropped.
    constexpr std::size_t kGenerationSize = 1024;
    using Key = std::tuple<std::u16string, Font, std::optional<float>, TextFormat>;
    static std::map<Key, std::shared_ptr<const TextLayout>> young, old;

    Key key(text, font, width, format);
    if (const auto found = young.find(key); found != young.end())
        return found->second;
    // Takes the entry out of the old generation, so that a layout found there moves to the young
    // one and outlives the next change.
    const auto survivor = old.extract(key);
    auto layout = survivor ? survivor.mapped() : std::make_shared<const TextLayout>(text, font, width, format);
    // At 1024 entries the young generation becomes the old one and the former old one is dropped.
    // Layouts still held elsewhere live on through their shared pointers.
    if (young.size() == kGenerationSize)
        old = std::exchange(young, {});
    young.emplace(std::move(key), layout);
    return layout;
}

SizeF TextLayout::GetSize() const
{
    int width = 0, height = 0;
    pango_layout_get_size(shaped_->layout.get(), &width, &height);
    // Rounded up, so that a box of this size has room for the text: 40.2 becomes 41.
    return {std::ceil(FromPango(width)), std::ceil(FromPango(height))};
}

float TextLayout::GetBaseline() const
{
    return FromPango(pango_layout_get_baseline(shaped_->layout.get()));
}

int TextLayout::GetLineCount() const
{
    return pango_layout_get_line_count(shaped_->layout.get());
}

bool TextLayout::IsTruncated() const
{
    return pango_layout_is_ellipsized(shaped_->layout.get());
}

RectF TextLayout::GetCaretRect(std::size_t index) const
{
    PangoRectangle caret;
    pango_layout_get_cursor_pos(shaped_->layout.get(), shaped_->ByteOf(index), &caret, nullptr);
    return {FromPango(caret.x), FromPango(caret.y), 0, FromPango(caret.height)};
}

std::size_t TextLayout::GetIndexAt(PointF point) const
{
    int byte = 0, trailing = 0;
    pango_layout_xy_to_index(shaped_->layout.get(), ToPango(point.x), ToPango(point.y), &byte, &trailing);
    // `trailing` is 0 on the leading half of a character and otherwise its number of code points,
    // so the caret goes to the nearer side. The minimum below keeps the sum within the table.
    const std::size_t position = shaped_->CodePointAt(byte, &Shaped::Offset::byte) + static_cast<std::size_t>(trailing);
    return shaped_->offsets[std::min(position, shaped_->offsets.size() - 1)].index;
}

std::vector<RectF> TextLayout::GetSelectionRects(std::size_t start, std::size_t end) const
{
    const int startByte = shaped_->ByteOf(std::min(start, end));
    const int endByte = shaped_->ByteOf(std::max(start, end));
    const std::unique_ptr<PangoLayoutIter, FreeWith<pango_layout_iter_free>> lines(
        pango_layout_get_iter(shaped_->layout.get()));
    std::vector<RectF> rects;
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines.get());
        // The selection is cut to the line, since Pango would stretch a range that reaches beyond
        // it to the layout's edge.
        const int from = std::max(startByte, line->start_index);
        const int to = std::min(endByte, line->start_index + line->length);
        // Skips lines without selected text; `continue` still runs the loop's condition, which
        // moves to the next line.
        if (from >= to)
            continue;
        int top = 0, bottom = 0, count = 0;
        int* edges = nullptr;
        pango_layout_iter_get_line_yrange(lines.get(), &top, &bottom);
        // Gives a pair of edges for each visual run, as one selection can split into several
        // pieces where writing directions mix. The array belongs to the caller.
        pango_layout_line_get_x_ranges(line, from, to, &edges, &count);
        const std::unique_ptr<int, FreeWith<g_free>> owner(edges);
        for (int range = 0; range < count; ++range)
            rects.push_back(RectF::FromEdges(FromPango(edges[2 * range]), FromPango(top),
                                             FromPango(edges[2 * range + 1]), FromPango(bottom)));
    } while (pango_layout_iter_next_line(lines.get()));
    return rects;
}

std::size_t TextLayout::NextCaret(std::size_t index, Step step) const
{
    return shaped_->MoveCaret(index, step, true);
}

std::size_t TextLayout::PreviousCaret(std::size_t index, Step step) const
{
    return shaped_->MoveCaret(index, step, false);
}

SizeF MeasureText(std::u16string_view text, const Font& font, std::optional<float> width)
{
    // Goes through the cache, so drawing wrapped text with the same font and width, and an
    // otherwise default format, reuses the layout measured here.
    return TextLayout::Cached(text, font, width, {.overflow = TextOverflow::kWrap})->GetSize();
}

} // namespace lumoui::scrivet
