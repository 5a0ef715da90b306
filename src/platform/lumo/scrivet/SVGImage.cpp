/*
 * Turns SVG text into rasters at the pixel sizes asked for, through the installed handler, and
 * keeps the latest few. A request is rounded to whole pixels and looked up among those kept;
 * failing that, text and style are parsed and rendered afresh. New colours discard the rasters,
 * which have the old ones drawn into them.
 */
#include "platform/lumo/scrivet/SVGImage.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/Supplier.h"

namespace lumoui::scrivet {
namespace {

constexpr std::size_t kRastersKept = 4;

int WholePixels(float length)
{
    constexpr float kBeyondAnyImage = 1'000'000;
    // The bounds come before the cast, which is undefined for a float that an int cannot hold;
    // `fmax` also turns NaN into 0.
    return static_cast<int>(std::round(std::fmin(std::fmax(length, 0.0f), kBeyondAnyImage)));
}

} // namespace

SVGImage::SVGImage(std::string svgText, std::string cssText)
    : svgText_(std::move(svgText))
    , cssText_(std::move(cssText))
{
}

SizeF SVGImage::GetSize() const
{
    // A zero size means not yet measured, so a picture first asked without a handler is measured
    // once there is one.
    if (size_ == SizeF{} && svg::GetHandler()) {
        const auto document = svg::GetHandler()->CreateDocument(svgText_);
        size_ = {document->GetWidth(), document->GetHeight()};
    }
    return size_;
}

IntrusivePtr<RasterImage> SVGImage::GetRasterFor(SizeF pixels)
{
    const int width = WholePixels(pixels.width);
    const int height = WholePixels(pixels.height);
    for (const auto& raster : rasters_) {
        if (raster->GetSize() == SizeF{float(width), float(height)})
            return raster;
    }

    auto* handler = svg::GetHandler();
    auto raster = handler ? RasterImage::Create(width, height) : nullptr;
    if (!raster)
        return nullptr;
    const auto style = handler->CreateCSSData(cssText_);
    style->colors = colors_;
    style->rasterizerParameters->pixels = raster->GetSize();
    Scrivet context(*raster);
    handler->Render(&context, handler->CreateDocument(svgText_), style, width, height);

    // The fifth size pushes out the one made first, even if that was used a moment ago.
    if (rasters_.size() == kRastersKept)
        rasters_.erase(rasters_.begin());
    return rasters_.emplace_back(raster);
}

IntrusivePtr<RasterImage> SVGImage::GetRaster(const SupplierInterface* supplier, float scale)
{
    const auto raster = GetRasterFor({GetSize().width * scale, GetSize().height * scale});
    return raster ? lumocore::config::Require(supplier).NewImage(raster->GetPixels(), scale) : nullptr;
}

void SVGImage::SetColors(svg::ICSSData::ColorMap colors)
{
    if (colors == colors_)
        return;
    colors_ = std::move(colors);
    rasters_.clear();
}

} // namespace lumoui::scrivet
