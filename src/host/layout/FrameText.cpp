/*
 * Lays text out with Pango in the document's points, to find its line breaks, place a caret or
 * draw it. `LineStarts`, `CaretBox` and `Draw` each build a fresh layout through `LaidOut`, so for
 * the same width, text and style they agree on the breaks; nothing is kept between calls. They
 * turn away frames with no room inside the insets before `LaidOut` is reached, which does not
 * check for itself.
 */
#include "host/layout/FrameText.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <utility>

namespace FrameText {
namespace {

/// The family of a style that names none.
constexpr char kDefaultFamily[] = "Serif";

template <typename T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

/// A context of its own, not the target's: outlines unhinted and glyphs placed where the font puts them, not rounded to
/// whole pixels, so that nothing of the device or the zoom reaches the line breaks.
GObjectPtr<PangoContext> DocumentContext()
{
    // The default font map is borrowed from Pango, while the context made from it is a new
    // reference, which the pointer gives back.
    GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                     &g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    // At 72 dots per inch a point is one unit of user space, so sizes and positions come out in
    // the document's points.
    pango_cairo_context_set_resolution(context.get(), 72);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

using LayoutPtr = GObjectPtr<PangoLayout>;

/// The text laid out in a frame `width` points wide, in the style's family and size; the context goes with it.
std::pair<GObjectPtr<PangoContext>, LayoutPtr> LaidOut(ZqReal width, const std::string& text, const TextStyle& style)
{
    GObjectPtr<PangoContext> context = DocumentContext();
    LayoutPtr layout(pango_layout_new(context.get()), &g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(kDefaultFamily);
    if (!style.family.empty())
        pango_font_description_set_family(font, style.family.c_str());
    // An absolute size is taken in Pango units, not scaled by a resolution: 12 points become 12 *
    // 1024 = 12288.
    pango_font_description_set_absolute_size(font, style.ShownSize() * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    // The insets come off both sides: a frame 100 wide leaves 92, or 94208 Pango units. A negative
    // width would mean no wrapping to Pango, hence the callers' check.
    pango_layout_set_width(layout.get(), static_cast<int>((width - 2 * kInset) * PANGO_SCALE));
    // A word too long for a line is broken between characters rather than left to run out of the
    // frame.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    return {std::move(context), std::move(layout)};
}

} // namespace

std::vector<int> LineStarts(ZqReal width, const std::string& text, const TextStyle& style)
{
    std::vector<int> starts;
    // Pango gives even an empty text one line; here it has none.
    if (text.empty() || width <= 2 * kInset)
        return starts;
    const auto [context, layout] = LaidOut(width, text, style);
    // The lines and their list belong to the layout, so the offsets are copied out while it lives.
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next)
        starts.push_back(static_cast<PangoLayoutLine*>(line->data)->start_index);
    return starts;
}

ZqRect CaretBox(ZqReal width, const std::string& text, const TextStyle& style, int index)
{
    // An index equal to the text's size is valid: the caret after the last character, or in an
    // empty text.
    if (width <= 2 * kInset || index < 0 || index > static_cast<int>(text.size()))
        return kEmptyRect;
    const auto [context, layout] = LaidOut(width, text, style);
    PangoRectangle caret{};
    pango_layout_get_cursor_pos(layout.get(), index, &caret, nullptr);
    const ZqReal left = kInset + ZqReal(caret.x) / PANGO_SCALE;
    const ZqReal top = kInset + ZqReal(caret.y) / PANGO_SCALE;
    return {left, top, left, top + ZqReal(caret.height) / PANGO_SCALE};
}

void Draw(cairo_t* cairo, const ZqRect& box, const std::string& text, const TextStyle& style, const double (&ink)[3])
{
    if (text.empty() || box.Width() <= 2 * kInset)
        return;
    const auto [context, layout] = LaidOut(box.Width(), text, style);

    cairo_save(cairo);
    cairo_rectangle(cairo, box.left, box.top, box.Width(), box.Height());
    cairo_clip(cairo);
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 1, green 128 / 255, about 0.5, and blue
    // 0.
    if (style.color) {
        const std::uint32_t color = *style.color;
        cairo_set_source_rgb(cairo, ((color >> 16) & 0xff) / 255.0, ((color >> 8) & 0xff) / 255.0,
                             (color & 0xff) / 255.0);
    } else {
        cairo_set_source_rgb(cairo, ink[0], ink[1], ink[2]);
    }
    cairo_move_to(cairo, box.left + kInset, box.top + kInset);
    pango_cairo_show_layout(cairo, layout.get());
    cairo_restore(cairo);
}

} // namespace FrameText
