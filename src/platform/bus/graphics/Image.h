#pragma once

#include "platform/bus/TQRTypes.h"
#include "platform/bus/core/Ref.h"
#include "platform/lumo/scrivet/Types.h"

#include <vector>

namespace bus::tqr {

/// Pixels in a shared buffer, which was large enough when the image was made.
struct Image {
    static constexpr const char* kClassName = "TQRImage";

    [[nodiscard]] int Width() const { return bounds.right - bounds.left; }
    [[nodiscard]] int Height() const { return bounds.bottom - bounds.top; }
    [[nodiscard]] std::span<std::uint8_t> Bytes() const;

    Ref<WOQContainer> colorSpace;
    Ref<WOQSharedBuffer> buffer;
    TQRBounds bounds;
    std::uint32_t bitsPerPixel;
    std::uint32_t bytesPerRow;
    std::uint32_t flags;
};

/// An image's pixels in the form that the drawing layer takes: the buffer itself if it has that form, else a copy.
class Canvas {
public:
    /// The image must outlive the canvas.
    explicit Canvas(const Image& image);

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] const lumoui::scrivet::PixelView& View() const { return view_; }

    // Between the buffer and the copy, if there is one.
    void Load();
    void Store();

private:
    void ForEachCopiedPixel(auto visit);

    const Image& image_;
    std::vector<std::uint32_t> copy_;
    lumoui::scrivet::PixelView view_;
};

void PublishImageSuites();

} // namespace bus::tqr
