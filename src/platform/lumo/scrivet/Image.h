#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumoui::scrivet {

class RasterImage;

enum class ImageSourceType { kRaster = 1, kSVG = 2 };

/// A picture with a natural size in drawing units.
class ImageInterface : public lumocore::utility::RefCountedObject {
public:
    [[nodiscard]] virtual ImageSourceType GetSourceType() const = 0;
    [[nodiscard]] virtual SizeF GetSize() const = 0;
    /// The best pixels to fill an area of that many; they may be more or fewer. Null when there is nothing to show.
    [[nodiscard]] virtual IntrusivePtr<RasterImage> GetRasterFor(SizeF pixels) = 0;
};

class RasterImage final : public ImageInterface {
public:
    /// A transparent image with `scale` pixels to the unit; null when it would be empty or unreasonably large.
    [[nodiscard]] static IntrusivePtr<RasterImage> Create(int width, int height, float scale = 1);

    ImageSourceType GetSourceType() const override { return ImageSourceType::kRaster; }
    SizeF GetSize() const override { return {float(width_) / scale_, float(height_) / scale_}; }
    IntrusivePtr<RasterImage> GetRasterFor(SizeF) override { return this; }

    [[nodiscard]] float GetScale() const { return scale_; }
    [[nodiscard]] PixelView GetPixels() { return {pixels_.data(), width_, height_, width_}; }
    [[nodiscard]] std::uint32_t GetPixel(int x, int y) const;

private:
    RasterImage(int width, int height, float scale);

    int width_;
    int height_;
    float scale_;
    std::vector<std::uint32_t> pixels_;
};

/// Reads a PNG or a JPEG file's bytes; null when they are neither, or damaged.
[[nodiscard]] IntrusivePtr<RasterImage> DecodeImage(std::string_view bytes, float scale = 1);
/// Empty on failure.
[[nodiscard]] std::string EncodePNG(const PixelView& pixels);

} // namespace lumoui::scrivet
