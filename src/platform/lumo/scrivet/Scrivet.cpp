/*
 * Draws shapes, images and text by moving their geometry to whole pixels and handing it to a
 * surface. The surface's matrix is the one record of scale and position: snapping maps a rectangle
 * through it to pixels, rounds, and maps back, so callers stay in units. Images are requested at
 * the exact pixel size they will cover, and text comes from the shared layout cache.
 */
#include "platform/lumo/scrivet/Scrivet.h"

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Supplier.h"

namespace lumoui::scrivet {
namespace {

/// Decides which way a half goes, whatever rounding error came before.
constexpr float kTieBreak = 1.0f / 64;

} // namespace

Scrivet::Scrivet(const PixelView& target, float scale)
    : surface_(NewSurface(target))
{
    // Multiplies into the matrix that the context already has, so a window's own translation stays
    // in force.
    Scale(scale);
}

Scrivet::Scrivet(cairo_t* target, float scale)
    : surface_(NewSurface(target))
{
    Scale(scale);
}

Scrivet::Scrivet(RasterImage& target)
    : Scrivet(target.GetPixels(), target.GetScale())
{
}

const SupplierInterface* Scrivet::GetSupplier() const
{
    return GetOSSupplier();
}

float Scrivet::GetScale() const
{
    const auto matrix = surface_->GetMatrix();
    // The length of the transformed horizontal unit, which a rotation leaves as it is.
    return std::hypot(matrix[0], matrix[1]);
}

RectF Scrivet::SnapToPixels(const RectF& rect) const
{
    const auto matrix = surface_->GetMatrix();
    if (matrix[1] != 0 || matrix[3] != 0)
        return rect;
    const lumocore::geom::ScaleMatrixT<float> toPixels{matrix[6], matrix[7], matrix[0], matrix[4]};
    // At scale 1.5 an x of 1 is 1.5 pixels, nudged to 1.516 and rounded to 2, which maps back to
    // 1.333.
    const RectF pixels = toPixels.Map(rect).Translated({kTieBreak, kTieBreak}).Rounded();
    return RectF::At(toPixels.Unmap(pixels.Origin()),
                     {pixels.width / toPixels.scaleX, pixels.height / toPixels.scaleY});
}

float Scrivet::SnapLineWidth(float width) const
{
    const float scale = GetScale();
    // The tie-break is subtracted here, so a half goes down: width 1 at scale 1.5 gives 1.484,
    // hence one pixel, or 0.667 units.
    return std::max(1.0f, std::round(width * scale - kTieBreak)) / scale;
}

void Scrivet::FillRect(const RectF& rect, ColorRGBA color, float cornerRadius)
{
    if (!rect.IsEmpty())
        FillPath(Path().AddRoundedRect(SnapToPixels(rect), cornerRadius), color);
}

void Scrivet::FrameRect(const RectF& rect, ColorRGBA color, float cornerRadius, float lineWidth)
{
    if (rect.IsEmpty())
        return;
    const RectF outer = SnapToPixels(rect);
    const float width = SnapLineWidth(lineWidth);
    const Path ring =
        Path().AddRoundedRect(outer, cornerRadius).AddRoundedRect(outer.Inset(width), cornerRadius - width);
    // Under the even-odd rule the inner rectangle is a hole in the outer one; with the non-zero
    // rule it could be filled.
    surface_->FillPath(Brush{color}, ring, false);
}

void Scrivet::DrawRule(const RectF& rect, ColorRGBA color)
{
    RectF rule = SnapToPixels(rect);
    if (rect.width < rect.height)
        rule.width = SnapLineWidth(rect.width);
    else
        rule.height = SnapLineWidth(rect.height);
    // `FillRect` snaps once more, but edges already on whole pixels do not move.
    FillRect(rule, color);
}

void Scrivet::DrawImage(ImageInterface& image, const RectF& destination, float opacity)
{
    DrawRaster(image, destination, opacity, {});
}

void Scrivet::DrawTintedImage(ImageInterface& image, const RectF& destination, ColorRGBA tint)
{
    DrawRaster(image, destination, 1, tint);
}

void Scrivet::DrawRaster(ImageInterface& image, const RectF& destination, float opacity, std::optional<ColorRGBA> tint)
{
    // The size is rounded apart from the position, so that an icon is the same wherever it lies.
    const float scale = GetScale();
    const SizeF pixels{std::round(destination.width * scale), std::round(destination.height * scale)};
    const RectF area = RectF::At(SnapToPixels(destination).Origin(), {pixels.width / scale, pixels.height / scale});
    if (const auto raster = image.GetRasterFor(pixels))
        surface_->DrawPixels(raster->GetPixels(), area, opacity, tint);
}

void Scrivet::DrawText(std::u16string_view text, const RectF& box, const Font& font, ColorRGBA color,
                       const TextFormat& format)
{
    if (text.empty() || box.IsEmpty())
        return;
    const auto layout = TextLayout::Cached(text, font, box.width, format);
    const float top = format.overflow == TextOverflow::kWrap ? box.y : box.Centered(layout->GetSize()).y;
    const auto saved = Save();
    // Only this mode needs a clip, as the others fit the text to the width. `saved` must exist
    // first, so that its end undoes the clip.
    if (format.overflow == TextOverflow::kClip)
        ClipToRect(box);
    DrawText(*layout, {box.x, top}, color);
}

} // namespace lumoui::scrivet
