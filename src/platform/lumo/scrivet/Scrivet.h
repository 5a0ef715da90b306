#pragma once

#include "platform/lumo/scrivet/Surface.h"
#include "platform/lumo/scrivet/TextLayout.h"

namespace lumoui::scrivet {

class ImageInterface;
class RasterImage;

/// Saves a surface's state, or begins a layer on it, until the end of the scope.
class [[nodiscard]] SavedState {
public:
    explicit SavedState(SurfaceInterface& surface)
        : surface_(surface)
    {
        surface_.SaveState();
    }
    SavedState(SurfaceInterface& surface, float layerOpacity)
        : surface_(surface)
    {
        surface_.BeginLayer(layerOpacity);
    }
    ~SavedState() { surface_.RestoreState(); }

    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    SurfaceInterface& surface_;
};

/// A drawing context: a surface, and the shapes that interfaces are made of.
///
/// Rectangles, frames, images and baselines are moved to whole pixels, so they are sharp at every scale. Paths are not.
class Scrivet {
public:
    /// Draws on pixels that outlive it, `scale` of them to the unit.
    explicit Scrivet(const PixelView& target, float scale = 1);
    explicit Scrivet(RasterImage& target);
    /// Draws on a window, through its device context's Cairo context.
    Scrivet(cairo_t* target, float scale);

    [[nodiscard]] const SupplierInterface* GetSupplier() const;
    [[nodiscard]] SurfaceInterface* GetSurface() const { return surface_.get(); }

    SavedState Save() { return SavedState(*surface_); }
    SavedState Layer(float opacity) { return {*surface_, opacity}; }
    void Translate(PointF by) { surface_->Transform(lumocore::geom::TranslationMatrix(by.x, by.y)); }
    void Scale(float factor) { surface_->Transform(lumocore::geom::ScalingMatrix(factor, factor)); }
    void ClipToRect(const RectF& rect) { surface_->ClipToPath(Path().AddRect(SnapToPixels(rect))); }
    /// What lies outside need not be drawn.
    [[nodiscard]] RectF GetClipBounds() const { return surface_->GetClipBounds(); }

    /// Pixels to the unit.
    [[nodiscard]] float GetScale() const;
    /// Unchanged under a rotation.
    [[nodiscard]] RectF SnapToPixels(const RectF& rect) const;
    /// The nearest width that is a whole number of pixels: at least one, and the thinner of two.
    [[nodiscard]] float SnapLineWidth(float width) const;

    void FillRect(const RectF& rect, ColorRGBA color, float cornerRadius = 0);
    /// The line lies inside the rectangle.
    void FrameRect(const RectF& rect, ColorRGBA color, float cornerRadius = 0, float lineWidth = 1);
    /// A horizontal or vertical line that fills a thin rectangle, equally thick wherever it lies.
    void DrawRule(const RectF& rect, ColorRGBA color);
    void FillPath(const Path& path, ColorRGBA color) { surface_->FillPath(Brush{color}, path); }
    void StrokePath(const Path& path, const Pen& pen) { surface_->StrokePath(pen, path); }

    void DrawImage(ImageInterface& image, const RectF& destination, float opacity = 1);
    /// The image's shape in one colour, as for an icon that follows the theme.
    void DrawTintedImage(ImageInterface& image, const RectF& destination, ColorRGBA tint);

    /// Wrapped text starts at the top of the box; other text is centred between its top and its bottom.
    void DrawText(std::u16string_view text, const RectF& box, const Font& font, ColorRGBA color,
                  const TextFormat& format = {});
    void DrawText(const TextLayout& text, PointF topLeft, ColorRGBA color) { surface_->DrawText(text, topLeft, color); }

private:
    void DrawRaster(ImageInterface& image, const RectF& destination, float opacity, std::optional<ColorRGBA> tint);

    std::unique_ptr<SurfaceInterface> surface_;
};

} // namespace lumoui::scrivet
