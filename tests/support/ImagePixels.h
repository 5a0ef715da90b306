#pragma once

#include "platform/lumo/scrivet/Image.h"

#include <cstdint>
#include <vector>

/// A picture's pixels at the size of an icon (32 by 32), row by row, to compare two pictures by what they draw; empty
/// when the picture gives no raster.
inline std::vector<std::uint32_t> PixelsOf(lumoui::scrivet::ImageInterface& image)
{
    constexpr int kSide = 32;
    std::vector<std::uint32_t> pixels;
    const auto raster = image.GetRasterFor({kSide, kSide});
    for (int y = 0; raster && y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pixels.push_back(raster->GetPixel(x, y));
    return pixels;
}
