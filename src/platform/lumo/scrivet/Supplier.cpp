/*
 * Makes reference-counted paths, paints and images by wrapping or copying plain values. The
 * factories keep no state, so one constant supplier can serve every context.
 */
#include "platform/lumo/scrivet/Supplier.h"

#include "platform/lumo/scrivet/Image.h"

namespace lumoui::scrivet {

IntrusivePtr<PathInterface> SupplierInterface::NewPath() const
{
    return MakeRef<PathInterface>(Path{});
}

IntrusivePtr<BrushInterface> SupplierInterface::NewBrush(ColorRGBA color) const
{
    return MakeRef<BrushInterface>(Brush{color});
}

IntrusivePtr<PenInterface> SupplierInterface::NewPen(ColorRGBA color, float width) const
{
    return MakeRef<PenInterface>(Pen{color, width});
}

IntrusivePtr<LinearShaderInterface> SupplierInterface::NewLinearShader(PointF start, PointF end,
                                                                       std::vector<ColorRGBA> colors,
                                                                       std::vector<float> positions) const
{
    // Colours and positions are paired by index when the gradient is filled, so lists of unequal
    // length have no meaning.
    if (colors.empty() || colors.size() != positions.size())
        return nullptr;
    return MakeRef<LinearShaderInterface>(LinearShader{start, end, std::move(colors), std::move(positions)});
}

IntrusivePtr<RadialShaderInterface> SupplierInterface::NewRadialShader(PointF center, PointF edge, ColorRGBA innerColor,
                                                                       ColorRGBA outerColor) const
{
    return MakeRef<RadialShaderInterface>(RadialShader{center, edge, innerColor, outerColor});
}

IntrusivePtr<RasterImage> SupplierInterface::NewImage(const PixelView& source, float scale) const
{
    auto image = source.pixels ? RasterImage::Create(source.width, source.height, scale) : nullptr;
    // Goes row by row because the source's rows may be padded while the copy's are packed: with
    // width 3 and 4 pixels per row, row 2 starts at 8 in the source and at 6 in the copy. A failed
    // creation skips the loop.
    for (std::ptrdiff_t y = 0; image && y < source.height; ++y)
        std::copy_n(source.pixels + y * source.pixelsPerRow, source.width,
                    image->GetPixels().pixels + y * source.width);
    return image;
}

std::shared_ptr<SupplierInterface> NewOSSupplier()
{
    return std::make_shared<SupplierInterface>();
}

const SupplierInterface* GetOSSupplier()
{
    // Lives as long as the program; callers get a plain pointer and must not delete it.
    static constexpr SupplierInterface kSupplier;
    return &kSupplier;
}

} // namespace lumoui::scrivet
