#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The pictures that the local generative service makes in place of a model's: a landscape whose colours and shapes
/// follow from the prompt, different for each variation, the same for the same prompt and variation. It touches
/// nothing but its arguments, so it may run on any thread.
namespace GeneratedPictures {

/// `width` and `height` in pixels, each held to 8 to 2048; answers the picture as PNG bytes, empty when Cairo fails.
[[nodiscard]] std::string Draw(std::string_view prompt, int32_t variation, int32_t width, int32_t height);

} // namespace GeneratedPictures
