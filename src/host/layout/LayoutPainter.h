#pragma once

#include "hostlib/base/ZqMatrix.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/TextStyle.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace lumoui::theme {
class Theme;
}

/// Generated pictures decoded once for many paints: a scroll or a drag over a frame that shows one does not decode its
/// PNG again. Each is kept per frame and variation, with the bytes it was decoded from, and decoded again when the
/// record's bytes for it are no longer the same.
class DecodedPictures {
public:
    DecodedPictures() = default;
    DecodedPictures(const DecodedPictures&) = delete;
    DecodedPictures& operator=(const DecodedPictures&) = delete;
    ~DecodedPictures() { Clear(); }

    /// The id under which a frame's placed picture is kept, beside its generated ones.
    static constexpr int32_t kPlacedPictureId = -1;
    /// The frame's variation as an image, owned here; null when its bytes are no picture.
    [[nodiscard]] cairo_surface_t* Decoded(const UIDRef& frame, int32_t id, const std::string& png);
    /// Drops each picture whose frame no longer holds those bytes for that variation: for after a change.
    void Prune();
    /// Drops them all, as when the document closes.
    void Clear();
    /// How many pictures were decoded so far.
    [[nodiscard]] int32_t GetDecodeCount() const { return decodes_; }

private:
    struct Entry {
        std::string png;
        cairo_surface_t* surface = nullptr;
    };
    std::map<std::pair<UIDRef, int32_t>, Entry> entries_;
    int32_t decodes_ = 0;
};

/// Draws a spread as a layout view shows it: the pasteboard in the theme's ground, the pages as paper, and the page
/// items back to front. An empty frame is crossed, a text frame shows its text, a picture frame its picture, or, when
/// the file cannot be read, its name; a generated picture comes from the document itself. Only what lies in `visible`
/// (pasteboard points) is drawn.
class LayoutPainter {
public:
    LayoutPainter(cairo_t* cairo, const lumoui::theme::Theme& theme, const ZqMatrix& toView)
        : cairo_(cairo)
        , theme_(theme)
        , toView_(toView)
    {
    }

    /// Pictures are found in the document's folder, and only there; an unsaved document shows only their names.
    void SetPictureFolder(std::filesystem::path folder) { pictureFolder_ = std::move(folder); }
    /// Generated pictures are decoded there, to be kept for later paints; without, at every paint.
    void SetGeneratedPictures(DecodedPictures* pictures) { generatedPictures_ = pictures; }
    /// Draws pictures, and with `text` also text, as grey boxes: cheap enough to keep up with a scrolling hand.
    void SetGreeking(bool pictures, bool text)
    {
        greekPictures_ = pictures;
        greekText_ = text;
    }
    /// Paints only what prints: items are cut at the pages' edges and empty frames show no edges.
    void SetPreview(bool preview) { preview_ = preview; }
    /// A page item of a spread and its bounds, in pasteboard points.
    struct Item {
        UIDRef item;
        ZqRect bounds;
    };
    /// The spread's page items back to front, as they are drawn: gathered once for many paints, until it changes.
    [[nodiscard]] static std::vector<Item> GatherItems(const UIDRef& spread);

    void PaintSpread(const UIDRef& spread, const ZqRect& visible) const;
    /// The same with the spread's items gathered already, so that a paint of a small part of a large spread costs
    /// little more than that of a small spread.
    void PaintSpread(const UIDRef& spread, const ZqRect& visible, const std::vector<Item>& items) const;
    /// Where a drag would put a frame, in pasteboard points.
    void PaintDragOutline(const ZqRect& box) const;
    /// A selected item's frame and its eight handles, `handleSize` pixels across. Each is drawn at the same size at any
    /// zoom.
    void PaintSelection(const ZqRect& box, double handleSize) const;

private:
    void PaintPasteboard() const;
    void PaintPage(const ZqRect& page) const;
    void PaintItem(const UIDRef& item) const;
    /// The picture file of that name in the document's folder; null when there is none to read.
    [[nodiscard]] cairo_surface_t* ReadPicture(const std::string& name) const;
    /// The frame's fill swatch under all that it shows; nothing without one.
    void PaintFill(const UIDRef& item, const ZqRect& box) const;
    void PaintEmptyFrame(const ZqRect& box) const;
    /// `box` on the view, `bounds` the frame's own in pasteboard points.
    void PaintText(const ZqRect& box, const ZqRect& bounds, const std::string& text, const TextStyle& style) const;
    /// The picture, which is not taken, may be null or broken: the file's name shows then.
    void PaintPicture(const ZqRect& box, const std::string& file, cairo_surface_t* picture,
                      IFrameFitting::Fitting fitting) const;
    void PaintGreeked(const ZqRect& box) const;
    /// In the style's family and colour, where it has them.
    void Label(const ZqRect& box, const std::string& text, double size, bool wrap,
               const TextStyle* style = nullptr) const;
    [[nodiscard]] bool IsOnPaper(const ZqRect& viewBox) const;

    cairo_t* cairo_;
    const lumoui::theme::Theme& theme_;
    ZqMatrix toView_;
    std::filesystem::path pictureFolder_;
    DecodedPictures* generatedPictures_ = nullptr;
    bool preview_ = false;
    bool greekPictures_ = false;
    bool greekText_ = false;
    /// The spread's pages while it is painted.
    mutable std::vector<ZqRect> pages_;
};
