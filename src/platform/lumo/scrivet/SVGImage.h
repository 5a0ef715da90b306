#pragma once

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/SVGHandler.h"

namespace lumoui::scrivet {

/// A picture that is sharp at every size. It is empty while no SVG handler is installed.
///
/// It keeps only text and pixels, never an object of the handler's, so it may outlive the module that the handler is
/// in.
class SVGImage final : public ImageInterface {
public:
    explicit SVGImage(std::string svgText, std::string cssText = {});

    ImageSourceType GetSourceType() const override { return ImageSourceType::kSVG; }
    SizeF GetSize() const override;
    IntrusivePtr<RasterImage> GetRasterFor(SizeF pixels) override;

    /// The picture at its natural size, with `scale` pixels to the unit.
    [[nodiscard]] IntrusivePtr<RasterImage> GetRaster(const SupplierInterface* supplier, float scale);
    /// Gives values to the custom properties that the picture refers to.
    void SetColors(svg::ICSSData::ColorMap colors);

private:
    std::string svgText_;
    std::string cssText_;
    svg::ICSSData::ColorMap colors_;
    mutable SizeF size_;
    std::vector<IntrusivePtr<RasterImage>> rasters_; ///< The last few sizes, oldest first.
};

} // namespace lumoui::scrivet
