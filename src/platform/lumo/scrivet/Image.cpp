/*
 * Creates raster images within size limits and reads single pixels from them.
 */
#include "platform/lumo/scrivet/Image.h"

namespace lumoui::scrivet {

IntrusivePtr<RasterImage> RasterImage::Create(int width, int height, float scale)
{
    constexpr int kLongestSide = 32767;
    constexpr int kMostPixels = 1 << 26;
    // The sides are tested first, so that the product, at most 32767 * 32767, fits an int. 8192 by
    // 8192 is just allowed. The negated test also turns away a scale that is not a number.
    if (std::min(width, height) <= 0 || std::max(width, height) > kLongestSide || width * height > kMostPixels
        || !(scale > 0))
        return nullptr;
    return new RasterImage(width, height, scale);
}

RasterImage::RasterImage(int width, int height, float scale)
    : width_(width)
    , height_(height)
    , scale_(scale)
    , pixels_(static_cast<std::size_t>(width * height))
{
}

std::uint32_t RasterImage::GetPixel(int x, int y) const
{
    const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
    return inside ? pixels_[static_cast<std::size_t>(y) * width_ + x] : 0;
}

} // namespace lumoui::scrivet
