/*
 * Reads and writes a container of stacked PNG layers. Layers is the one parser: it checks the
 * magic and the framing of the whole document, and FirstLayer and Flatten both build on its
 * result, where an empty vector means not layered, damaged or without layers. Flatten decodes the
 * bottom layer as the canvas and blends the others into it in order, while Compose writes the
 * framing that Layers reads.
 */
#include "host/links/LayeredPicture.h"

#include "platform/lumo/scrivet/Image.h"

#include <cstdint>

namespace LayeredPicture {
namespace {

/// The layers' bytes, bottom first; none when a length runs past the end.
std::vector<std::string_view> Layers(std::string_view bytes)
{
    // The views point into the caller's bytes, which must outlive them.
    std::vector<std::string_view> layers;
    if (!IsLayered(bytes))
        return layers;
    std::size_t at = kMagic.size();
    while (at + 4 <= bytes.size()) {
        const uint32_t length = (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16)
                                | (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
        at += 4;
        // Compared with what remains, so that a huge length cannot overflow a sum with the
        // position.
        if (length > bytes.size() - at)
            return {};
        layers.push_back(bytes.substr(at, length));
        at += length;
    }
    // One to three bytes left over are too few for a length, and make the whole document count as
    // damaged.
    return at == bytes.size() ? layers : std::vector<std::string_view>{};
}

/// Premultiplied "over": what shows through the upper pixel's transparency.
uint32_t Over(uint32_t upper, uint32_t lower)
{
    // The top byte is alpha. Half-covering 0x80808080 over opaque black 0xFF000000 lets 127
    // through: alpha becomes 128 + 127 = 255, each colour stays 128, and the result is 0xFF808080.
    const uint32_t through = 255 - (upper >> 24);
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = ((upper >> shift) & 0xFF) + (((lower >> shift) & 0xFF) * through + 127) / 255;
        result |= std::min<uint32_t>(channel, 255) << shift;
    }
    return result;
}

} // namespace

bool IsLayered(std::string_view bytes)
{
    return bytes.starts_with(kMagic);
}

std::string_view FirstLayer(std::string_view bytes)
{
    const auto layers = Layers(bytes);
    return layers.empty() ? std::string_view() : layers.front();
}

std::string Flatten(std::string_view bytes)
{
    const auto layers = Layers(bytes);
    if (layers.empty())
        return {};
    const auto canvas = lumoui::scrivet::DecodeImage(layers.front());
    if (!canvas)
        return {};
    const auto pixels = canvas->GetPixels();
    for (std::size_t index = 1; index < layers.size(); ++index) {
        const auto layer = lumoui::scrivet::DecodeImage(layers[index]);
        if (!layer)
            return {};
        const auto upper = layer->GetPixels();
        // A layer of another size is blended only where it overlaps the canvas, from the top left
        // corner.
        for (int y = 0; y < std::min(pixels.height, upper.height); ++y)
            for (int x = 0; x < std::min(pixels.width, upper.width); ++x) {
                uint32_t& lower = pixels.pixels[std::size_t(y) * pixels.pixelsPerRow + x];
                lower = Over(upper.pixels[std::size_t(y) * upper.pixelsPerRow + x], lower);
            }
    }
    return lumoui::scrivet::EncodePNG(pixels);
}

std::string Compose(const std::vector<std::string>& layers)
{
    std::string bytes(kMagic);
    for (const std::string& layer : layers) {
        const auto length = uint32_t(layer.size());
        // Most significant byte first: a layer of 258 bytes is preceded by 00 00 01 02.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((length >> shift) & 0xFF);
        bytes += layer;
    }
    return bytes;
}

} // namespace LayeredPicture
