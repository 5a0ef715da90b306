#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The host's layered raster documents, the files of the maker's raster editor: "CRLX1\n", then each layer, bottom
/// first, as a 4-byte big-endian length and a PNG of the canvas's size. A page shows them flattened.
namespace LayeredPicture {

inline constexpr std::string_view kMagic = "CRLX1\n";

[[nodiscard]] bool IsLayered(std::string_view bytes);
/// The bottom layer's PNG, whose header gives the canvas's size; empty when there is none.
[[nodiscard]] std::string_view FirstLayer(std::string_view bytes);
/// The layers drawn one over another, as one PNG of the canvas's size; empty for a damaged document.
[[nodiscard]] std::string Flatten(std::string_view bytes);
/// A document of those layers, for tests and samples.
[[nodiscard]] std::string Compose(const std::vector<std::string>& layers);

} // namespace LayeredPicture
