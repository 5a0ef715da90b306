/*
 * Paints a spread into a cairo context: pasteboard, pages, then the items in the order gathered,
 * with selection and drag outlines as separate calls. Boxes are taken through `toView_` and
 * snapped to pixels, while text is laid out in document points and drawn through the matrix.
 * `PaintSpread` records the pages in `pages_` before it paints the items, since the choice of text
 * colour depends on them. `DecodedPictures` keeps decoded images between paintings and owns their
 * surfaces; without it, pictures are decoded for the one painting and then freed.
 */
#include "host/layout/LayoutPainter.h"

#include "host/documents/DocumentModel.h"
#include "host/documents/IGeneratedImageRecord.h"
#include "host/documents/IPlacedPicture.h"
#include "host/layout/FrameText.h"
#include "host/layout/PictureBytes.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/document/ISwatchColour.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/theme/Theme.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using lumoui::theme::ColorRole;
using lumoui::theme::ThemeKind;

// Paper, ink and the frame edges are the same in both themes: the page is what will be printed.
constexpr double kPaper[] = {1, 1, 1};
constexpr double kInk[] = {0.1, 0.1, 0.12};
constexpr double kFrameEdge[] = {0.42, 0.55, 0.85};
constexpr double kPictureFill[] = {0.86, 0.89, 0.94};

/// A picture is named relative to its document's folder, and must stay inside it: a document from elsewhere may not
/// have the program read whatever file it names.
std::optional<std::filesystem::path> PictureFile(const std::filesystem::path& folder, const std::string& name)
{
    // Normalising first folds inner steps up: "a/../b.png" becomes "b.png" and passes, while
    // "a/../../b.png" becomes "../b.png" and is refused by its first component. The comparison is
    // on the path's text alone; the file system is not asked.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // The test for an empty name must come before the one on the first component, since an empty
    // path has none to look at.
    if (folder.empty() || name.empty() || relative.is_absolute() || relative.has_root_name()
        || *relative.begin() == "..")
        return std::nullopt;
    return folder / relative;
}

void SetColor(cairo_t* cairo, const double (&rgb)[3], double alpha = 1)
{
    cairo_set_source_rgba(cairo, rgb[0], rgb[1], rgb[2], alpha);
}

/// Whole device pixels, so that one-pixel lines fall on pixels and stay sharp.
ZqRect Snapped(const ZqRect& rect)
{
    // The edges move half a pixel inwards because cairo centres a line on its path. A box from
    // 10.3 to 20.6 becomes 10.5 to 20.5, and its one-pixel outline fills the pixel columns 10 and
    // 20 exactly.
    return {std::round(rect.left) + 0.5, std::round(rect.top) + 0.5, std::round(rect.right) - 0.5,
            std::round(rect.bottom) - 0.5};
}

// Adds to the current path without starting a new one, so several rectangles can be gathered for
// one clip or fill.
void RectanglePath(cairo_t* cairo, const ZqRect& rect)
{
    cairo_rectangle(cairo, rect.left, rect.top, rect.Width(), rect.Height());
}

/// The PNG bytes that a generated picture keeps in the document, as an image; null when they are no picture.
cairo_surface_t* SurfaceFromPng(const std::string& png)
{
    // The place reached in the bytes, carried between cairo's calls for the next piece. It refers
    // to the caller's string and lives on the stack, which is enough because cairo reads the whole
    // picture before the create call returns.
    struct Reader {
        const std::string& bytes;
        std::size_t at = 0;
    } reader{png};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto& from = *static_cast<Reader*>(closure);
            // Fewer bytes left than asked for means a picture cut short. Subtracting is sound here
            // because `at` never passes the size.
            if (from.bytes.size() - from.at < length)
                return CAIRO_STATUS_READ_ERROR;
            std::copy_n(from.bytes.data() + from.at, length, data);
            from.at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        return surface;
    // On failure cairo returns a surface in an error state, not null; it is released here so that
    // callers need test only for null.
    cairo_surface_destroy(surface);
    return nullptr;
}

} // namespace

// The cache keeps the ownership of the surface it returns: the caller must not destroy it, nor use
// it after `Prune`, `Clear` or a later call that decodes new bytes for the same frame and id.
cairo_surface_t* DecodedPictures::Decoded(const UIDRef& frame, int32_t id, const std::string& png)
{
    Entry& entry = entries_[{frame, id}];
    // The bytes are compared as well as the key, since a picture can be replaced under the same
    // id. A picture that could not be decoded has no surface, so it is tried again.
    if (entry.surface && entry.png == png)
        return entry.surface;
    if (entry.surface)
        cairo_surface_destroy(entry.surface);
    entry.png = png;
    // A placed picture may be a JPEG as well.
    entry.surface = id == kPlacedPictureId ? DecodePicture(png) : SurfaceFromPng(png);
    ++decodes_;
    return entry.surface;
}

// Drops the entries whose picture is no longer in the document. An entry stays while its frame
// still holds the same bytes under the same id; a frame that has gone has no record to ask, and
// its entries go with it.
void DecodedPictures::Prune()
{
    std::erase_if(entries_, [](auto& keyed) {
        // Named, not bound: a lambda may not capture a structured binding in every compiler the code builds with.
        const auto& key = keyed.first;
        auto& entry = keyed.second;
        const InterfacePtr<IGeneratedImageRecord> record(key.first);
        const InterfacePtr<IPlacedPicture> placed(key.first);
        const bool kept = key.second == kPlacedPictureId
                              ? placed && placed->GetBytes() == entry.png
                              : record && std::ranges::any_of(record->GetPictures(), [&](const auto& picture) {
                                    return picture.id == key.second && picture.png == entry.png;
                                });
        // Erasing the entry would not free the surface, which is a plain pointer, so it is
        // destroyed first.
        if (!kept && entry.surface)
            cairo_surface_destroy(entry.surface);
        return !kept;
    });
}

void DecodedPictures::Clear()
{
    for (auto& [key, entry] : entries_) {
        if (entry.surface)
            cairo_surface_destroy(entry.surface);
    }
    entries_.clear();
}

// Items without a geometry are left out, which `PaintItem` relies on when it uses the geometry
// untested.
std::vector<LayoutPainter::Item> LayoutPainter::GatherItems(const UIDRef& spread)
{
    std::vector<Item> items;
    DocumentModel::ForEachPageItem(spread, [&](const UIDRef& item) {
        if (const InterfacePtr<IPageItemGeometry> geometry(item); geometry)
            items.push_back({item, geometry->GetBoundingBox()});
    });
    return items;
}

void LayoutPainter::PaintSpread(const UIDRef& spread, const ZqRect& visible) const
{
    PaintSpread(spread, visible, GatherItems(spread));
}

// The bounds in `items` decide only whether an item is painted; its box is read from the document
// again. A list gathered earlier must therefore be renewed when items move, or one that has come
// into view may be skipped.
void LayoutPainter::PaintSpread(const UIDRef& spread, const ZqRect& visible, const std::vector<Item>& items) const
{
    PaintPasteboard();
    const InterfacePtr<ISpreadContents> contents(spread);
    if (!contents)
        return;
    for (const ZqRect& page : contents->GetPageBounds())
        PaintPage(page);
    // Set before any item is painted, because `IsOnPaper` reads it for the text's colour.
    pages_ = contents->GetPageBounds();
    // In preview the items are clipped to the pages taken together: the rectangles form one path
    // before the single clip. Clipping page by page would leave only what the pages have in
    // common.
    if (preview_) {
        cairo_save(cairo_);
        for (const ZqRect& page : pages_)
            RectanglePath(cairo_, Snapped(toView_.Transform(page)));
        cairo_clip(cairo_);
    }
    for (const auto& [item, bounds] : items) {
        // As `Overlaps`, here where every item of a large spread passes.
        if (bounds.left <= visible.right && bounds.right >= visible.left && bounds.top <= visible.bottom
            && bounds.bottom >= visible.top)
            PaintItem(item);
    }
    if (preview_)
        cairo_restore(cairo_);
}

// The dash pattern would carry over to later strokes, so it is set between save and restore.
void LayoutPainter::PaintDragOutline(const ZqRect& box) const
{
    const auto accent = theme_.Color(ColorRole::kAccent);
    const double dashes[] = {4, 3};
    cairo_save(cairo_);
    cairo_set_dash(cairo_, dashes, 2, 0);
    cairo_set_line_width(cairo_, 1);
    cairo_set_source_rgb(cairo_, accent.red, accent.green, accent.blue);
    RectanglePath(cairo_, Snapped(toView_.Transform(box)));
    cairo_stroke(cairo_);
    cairo_restore(cairo_);
}

void LayoutPainter::PaintSelection(const ZqRect& box, double handleSize) const
{
    const auto accent = theme_.Color(ColorRole::kAccent);
    const ZqRect view = Snapped(toView_.Transform(box));
    cairo_save(cairo_);
    cairo_set_line_width(cairo_, 1);
    cairo_set_source_rgb(cairo_, accent.red, accent.green, accent.blue);
    RectanglePath(cairo_, view);
    cairo_stroke(cairo_);
    // Three places across and three down give nine points; the middle one is skipped below, which
    // leaves eight handles on the corners and the middles of the sides.
    const double xs[] = {view.left, (view.left + view.right) / 2, view.right};
    const double ys[] = {view.top, (view.top + view.bottom) / 2, view.bottom};
    const double half = std::round(handleSize / 2);
    for (const double x : xs) {
        for (const double y : ys) {
            // Exact comparison works, as the loop variables are copies of these same values.
            if (x == xs[1] && y == ys[1])
                continue;
            // Rounded like the box itself, to keep the edges sharp. With a size of 6 and a point
            // at 10.5, `half` is 3 and the handle runs from 8.5 to 13.5; with its outline it
            // covers six pixels, 8 to 14.
            const ZqRect handle{std::round(x) - half + 0.5, std::round(y) - half + 0.5, std::round(x) + half - 0.5,
                                std::round(y) + half - 0.5};
            RectanglePath(cairo_, handle);
            cairo_set_source_rgb(cairo_, 1, 1, 1);
            // Filling with the path preserved lets the stroke that follows outline the same
            // rectangle.
            cairo_fill_preserve(cairo_);
            cairo_set_source_rgb(cairo_, accent.red, accent.green, accent.blue);
            cairo_stroke(cairo_);
        }
    }
    cairo_restore(cairo_);
}

void LayoutPainter::PaintPasteboard() const
{
    const auto ground = theme_.Color(ColorRole::kBackground);
    // The pasteboard sits a shade off the window's ground, so that the view reads as a surface of its own.
    const double shade = theme_.Kind() == ThemeKind::kDark ? 0.03 : -0.06;
    cairo_set_source_rgb(cairo_, ground.red + shade, ground.green + shade, ground.blue + shade);
    cairo_paint(cairo_);
}

// The shadow, three pixels down and to the right, comes first, so that the paper covers all but
// its right and bottom strips.
void LayoutPainter::PaintPage(const ZqRect& page) const
{
    const ZqRect box = Snapped(toView_.Transform(page));
    cairo_set_source_rgba(cairo_, 0, 0, 0, theme_.Kind() == ThemeKind::kDark ? 0.5 : 0.18);
    RectanglePath(cairo_, {box.left + 3, box.top + 3, box.right + 3, box.bottom + 3});
    cairo_fill(cairo_);
    SetColor(cairo_, kPaper);
    RectanglePath(cairo_, box);
    cairo_fill_preserve(cairo_);
    cairo_set_source_rgba(cairo_, 0, 0, 0, 0.35);
    cairo_set_line_width(cairo_, 1);
    cairo_stroke(cairo_);
}

// Paints one frame: its fill first, then what it holds. A frame may have a fill and still be
// empty, so the kind is looked at only afterwards.
void LayoutPainter::PaintItem(const UIDRef& item) const
{
    const InterfacePtr<IFrameContent> content(item);
    if (!content)
        return; // A group shows only through its children.
    // Here the box is in view pixels; the text below is also given the untransformed bounds,
    // because it is laid out in document points.
    const ZqRect box = Snapped(InterfacePtr<IPageItemGeometry>(item)->GetBoundingBox(toView_));
    PaintFill(item, box);
    switch (content->GetKind()) {
    case IFrameContent::Kind::kEmpty:
        return PaintEmptyFrame(box);
    case IFrameContent::Kind::kText: {
        const InterfacePtr<IFrameTextStyle> style(item);
        return PaintText(box, InterfacePtr<IPageItemGeometry>(item)->GetBoundingBox(),
                         content->GetContent().GetUTF8String(), style ? style->GetStyle() : TextStyle{});
    }
    case IFrameContent::Kind::kPicture: {
        const std::string name = content->GetContent().GetUTF8String();
        const InterfacePtr<IFrameFitting> fitted(item);
        const auto fitting = fitted ? fitted->GetFitting() : IFrameFitting::Fitting::kFillProportionally;
        // A placed picture is kept in the document itself.
        if (const InterfacePtr<IPlacedPicture> placed(item); placed && !placed->GetBytes().empty()) {
            // When pictures are greeked, decoding is skipped altogether: `PaintPicture` draws its
            // plain block without looking at the surface.
            if (greekPictures_)
                return PaintPicture(box, name, nullptr, fitting);
            if (generatedPictures_)
                return PaintPicture(
                    box, name, generatedPictures_->Decoded(item, DecodedPictures::kPlacedPictureId, placed->GetBytes()),
                    fitting);
            // Without a cache the surface belongs to this call and is freed on return, after the
            // painting.
            const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
                DecodePicture(placed->GetBytes()), &cairo_surface_destroy);
            return PaintPicture(box, name, surface.get(), fitting);
        }
        // A generated picture is kept in the document itself, under the URI that the frame names.
        const InterfacePtr<IGeneratedImageRecord> generated(item);
        // The order of sources: bytes placed in the frame, then a generated picture whose URI
        // matches the name, and last a file in the picture folder.
        const auto* picture = generated ? generated->Find(name) : nullptr;
        if (picture && generatedPictures_ && !greekPictures_)
            return PaintPicture(box, name, generatedPictures_->Decoded(item, picture->id, picture->png), fitting);
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            greekPictures_ ? nullptr
            : picture      ? SurfaceFromPng(picture->png)
                           : ReadPicture(name),
            &cairo_surface_destroy);
        return PaintPicture(box, name, surface.get(), fitting);
    }
    }
}

// Null for a name that is refused or does not end in ".png", in lower case. A file that cannot be
// read gives a surface in an error state instead, which `PaintPicture` tests for.
cairo_surface_t* LayoutPainter::ReadPicture(const std::string& name) const
{
    const auto path = PictureFile(pictureFolder_, name);
    return path && name.ends_with(".png") ? cairo_image_surface_create_from_png(path->c_str()) : nullptr;
}

void LayoutPainter::PaintFill(const UIDRef& item, const ZqRect& box) const
{
    const InterfacePtr<IFrameGraphicAttributes> attributes(item);
    const UID fill = attributes ? attributes->GetFillSwatch() : kInvalidUID;
    const InterfacePtr<ISwatchColour> swatch(fill != kInvalidUID ? UIDRef(item.GetDataBase(), fill) : UIDRef());
    double rgb[3];
    // Neither a frame without a swatch nor a colour that cannot be shown on screen is filled, and
    // whatever lies beneath shows through.
    if (!swatch || !swatch->GetColour().ToScreenRGB(rgb))
        return;
    SetColor(cairo_, rgb);
    RectanglePath(cairo_, box);
    cairo_fill(cairo_);
}

void LayoutPainter::PaintEmptyFrame(const ZqRect& box) const
{
    // The cross and edge are an editing aid, so preview leaves them out, also where `PaintPicture`
    // calls this for a picture it cannot show.
    if (preview_)
        return;
    cairo_set_line_width(cairo_, 1);
    SetColor(cairo_, kFrameEdge, 0.6);
    cairo_move_to(cairo_, box.left, box.top);
    cairo_line_to(cairo_, box.right, box.bottom);
    cairo_move_to(cairo_, box.right, box.top);
    cairo_line_to(cairo_, box.left, box.bottom);
    cairo_stroke(cairo_);
    SetColor(cairo_, kFrameEdge);
    RectanglePath(cairo_, box);
    cairo_stroke(cairo_);
}

void LayoutPainter::PaintText(const ZqRect& box, const ZqRect& bounds, const std::string& text,
                              const TextStyle& style) const
{
    // Greeked text is a plain block, and its contents are not laid out at all.
    if (greekText_)
        return PaintGreeked(box);
    SetColor(cairo_, kFrameEdge, 0.5);
    cairo_set_line_width(cairo_, 1);
    RectanglePath(cairo_, box);
    cairo_stroke(cairo_);
    // Below a readable size text is left out: nobody could read it, and laying it out is the dearest part.
    constexpr double kSmallestShown = 3;
    // The length of the matrix's first column is the zoom. Text of 12 points at a zoom of 0.2
    // would be 2.4 pixels high and is left out; at 0.25 it reaches 3 and is drawn. The frame's
    // edge is painted either way.
    if (style.ShownSize() * std::hypot(toView_.a, toView_.b) < kSmallestShown)
        return;
    // Ink on the paper; off it, on the pasteboard, the theme's text colour keeps a note readable.
    const auto themeText = theme_.Color(ColorRole::kText);
    const double onPasteboard[] = {themeText.red, themeText.green, themeText.blue};
    // Laid out in the document's points and drawn through the view's matrix, so that the zoom changes only the size.
    cairo_save(cairo_);
    const cairo_matrix_t toView{toView_.a, toView_.b, toView_.c, toView_.d, toView_.e, toView_.f};
    // Multiplied onto the context's matrix rather than set in its place, so a scale or offset
    // already there still holds.
    cairo_transform(cairo_, &toView);
    // The ink chosen here counts only where the style has no colour of its own.
    FrameText::Draw(cairo_, bounds, text, style, IsOnPaper(box) ? kInk : onPasteboard);
    cairo_restore(cairo_);
}

// Touching one page is enough: a frame half on the pasteboard counts as on paper. It goes by the
// pages that the last `PaintSpread` recorded.
bool LayoutPainter::IsOnPaper(const ZqRect& viewBox) const
{
    return std::ranges::any_of(pages_, [&](const ZqRect& page) { return toView_.Transform(page).Overlaps(viewBox); });
}

void LayoutPainter::PaintGreeked(const ZqRect& box) const
{
    SetColor(cairo_, kPictureFill);
    RectanglePath(cairo_, box);
    cairo_fill_preserve(cairo_);
    SetColor(cairo_, kFrameEdge, 0.5);
    cairo_set_line_width(cairo_, 1);
    cairo_stroke(cairo_);
}

void LayoutPainter::PaintPicture(const ZqRect& box, const std::string& file, cairo_surface_t* picture,
                                 IFrameFitting::Fitting fitting) const
{
    if (greekPictures_)
        return PaintGreeked(box);
    // The clip holds a picture that fills its frame inside the box, as filling in proportion may
    // run past two of its sides.
    cairo_save(cairo_);
    RectanglePath(cairo_, box);
    cairo_clip(cairo_);
    if (picture && cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        // The room that a picture fitted whole leaves beside it shows as an empty picture frame does.
        if (fitting == IFrameFitting::Fitting::kFitProportionally) {
            SetColor(cairo_, kPictureFill);
            cairo_paint(cairo_);
        }
        DrawFittedPicture(cairo_, box, picture, fitting);
    } else {
        SetColor(cairo_, kPictureFill);
        cairo_paint(cairo_);
        PaintEmptyFrame(box);
        // Ends the clip, since `Label` sets its own, and saves again to match the restore below
        // that both branches share.
        cairo_restore(cairo_);
        cairo_save(cairo_);
        Label(box, file, 9 * std::hypot(toView_.a, toView_.b), false);
    }
    // The edge is drawn after the clip has gone: its line is centred on the box, and the clip
    // would cut away the outer half.
    cairo_restore(cairo_);
    SetColor(cairo_, kFrameEdge);
    cairo_set_line_width(cairo_, 1);
    RectanglePath(cairo_, box);
    cairo_stroke(cairo_);
}

// Lays text out in view pixels at the size given, unlike `FrameText`, so its breaks can shift with
// the zoom. Without `wrap` it is centred on one line and shortened with an ellipsis.
void LayoutPainter::Label(const ZqRect& box, const std::string& text, double size, bool wrap,
                          const TextStyle* style) const
{
    // Below a readable size text is left out: nobody could read it, and laying it out is the dearest part.
    constexpr double kSmallestShown = 3;
    constexpr double kInset = 4;
    // With an inset of 4 on each side, a box 8 wide or less has no room for text.
    if (size < kSmallestShown || box.Width() <= 2 * kInset || text.empty())
        return;
    cairo_save(cairo_);
    RectanglePath(cairo_, box);
    cairo_clip(cairo_);
    PangoLayout* layout = pango_cairo_create_layout(cairo_);
    PangoFontDescription* font = pango_font_description_from_string("Serif");
    if (style && !style->family.empty())
        pango_font_description_set_family(font, style->family.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    const int width = static_cast<int>((box.Width() - 2 * kInset) * PANGO_SCALE);
    pango_layout_set_width(layout, width);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (!wrap) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    }
    // Ink on the paper; off it, on the pasteboard, the theme's text colour keeps a note readable.
    if (style && style->color) {
        const std::uint32_t color = *style->color;
        cairo_set_source_rgb(cairo_, ((color >> 16) & 0xff) / 255.0, ((color >> 8) & 0xff) / 255.0,
                             (color & 0xff) / 255.0);
    } else if (IsOnPaper(box)) {
        SetColor(cairo_, kInk);
    } else {
        // This `text` is the theme's colour and hides the parameter; the layout has already taken
        // its own copy of the string.
        const auto text = theme_.Color(ColorRole::kText);
        cairo_set_source_rgb(cairo_, text.red, text.green, text.blue);
    }
    cairo_move_to(cairo_, box.left + kInset, box.top + kInset);
    pango_cairo_show_layout(cairo_, layout);
    // The layout copied the font description when it was set, so each of the two is released by
    // itself.
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_restore(cairo_);
}
