/*
 * Images whose pixels lie in a shared buffer, and the canvas through which drawing code reaches
 * them. NewAlloc and NewImage take one pixel form for each RGB space, check the bounds and the
 * buffer's size, and refuse anything else with an error. A Canvas looks straight into the buffer
 * if the layout allows it; otherwise Load fills a copy of 32-bit pixels from the buffer and Store
 * writes it back.
 */
#include "platform/bus/graphics/Image.h"

#include "platform/bus/TQRImageSuites.h"
#include "platform/bus/core/Containers.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/core/SharedBuffers.h"
#include "platform/bus/graphics/ColorSpace.h"
#include "platform/bus/graphics/Refusal.h"

#include <bit>
#include <climits>
#include <cstring>

namespace bus::tqr {
namespace {

static_assert(std::endian::native == std::endian::little, "The bytes B G R A are read as 0xAARRGGBB.");

// The view addresses whole 32-bit pixels, so the start and the row length must both be multiples
// of 4. Rows of 402 bytes, for one, call for a copy.
bool IsDrawableInPlace(const Image& image)
{
    constexpr std::size_t kPixel = sizeof(std::uint32_t);
    return image.bitsPerPixel == kTQRAlphaBitsPerPixel && image.bytesPerRow % kPixel == 0
           && reinterpret_cast<std::uintptr_t>(image.Bytes().data()) % kPixel == 0;
}

bool AreDrawable(const TQRBounds& bounds)
{
    constexpr std::int64_t kLongestSide = 32767; // Cairo's limit.
    // Works in 64 bits, so that bounds far apart do not wrap round to a small size. From 0 to
    // 32767 fits, to 32768 does not, and an empty or reversed pair fails.
    const auto fits = [](std::int64_t from, std::int64_t to) { return to > from && to - from <= kLongestSide; };
    return fits(bounds.left, bounds.right) && fits(bounds.top, bounds.bottom);
}

/// The one form of pixel that goes with a colour space.
struct PixelForm {
    explicit PixelForm(const ColorSpace& space)
        : bits(space.HasAlpha() ? kTQRAlphaBitsPerPixel : kTQROpaqueBitsPerPixel)
        , flags(space.HasAlpha() ? kTQRImagePremultiplied : 0)
    {
    }

    [[nodiscard]] std::uint32_t BytesPerRow(const TQRBounds& bounds) const
    {
        // Rows are packed: a width of 10 at 24 bits gives 30 bytes. The bounds must have passed
        // AreDrawable, which keeps the width positive and the product small.
        return (bounds.right - bounds.left) * bits / CHAR_BIT;
    }

    std::uint32_t bits;
    std::uint32_t flags;
};

WOQError* CheckSpaceAndBounds(const ColorSpace* space, const TQRBounds& bounds)
{
    if (!space || space->family != TQRColorFamily::kRGB)
        return Refusal("An image needs an RGB colour space.");
    return AreDrawable(bounds) ? nullptr : Refusal("The image is empty or too large.");
}

WOQError* NewImage(WOQContainer** out, WOQContainer* colorSpace, const TQRBounds& bounds, std::uint32_t bitsPerPixel,
                   WOQSharedBuffer* buffer, std::uint32_t bytesPerRow, std::uint32_t flags, const float* decode,
                   const float* chromaKey, WOQContainer* opi, const float* matteColor)
{
    const ColorSpace* space = InstanceOf<ColorSpace>(colorSpace);
    // Must come first: it makes sure that there is a space to derive the form from, and that the
    // height is positive for the division below.
    if (WOQError* error = CheckSpaceAndBounds(space, bounds))
        return error;

    const PixelForm form(*space);
    if (bitsPerPixel != form.bits || flags != form.flags || decode || chromaKey || opi || matteColor)
        return Refusal("The form of the pixels is not supported.");

    Image image{Ref<WOQContainer>::Acquire(colorSpace),
                Ref<WOQSharedBuffer>::Acquire(buffer),
                bounds,
                bitsPerPixel,
                bytesPerRow,
                flags};
    // Dividing the size avoids a product of row length and height that could overflow: 4000 bytes
    // over 10 rows allow at most 400 per row. A null buffer has no bytes and is refused here too.
    if (bytesPerRow < form.BytesPerRow(bounds) || image.Bytes().size() / image.Height() < bytesPerRow)
        return Refusal("The buffer is too small for the image.");

    *out = NewObject<Image>(std::move(image));
    return nullptr;
}

WOQError* NewAlloc(WOQContainer** out, WOQContainer* colorSpace, const TQRBounds& bounds)
{
    const ColorSpace* space = InstanceOf<ColorSpace>(colorSpace);
    if (WOQError* error = CheckSpaceAndBounds(space, bounds))
        return error;

    const PixelForm form(*space);
    const std::uint32_t bytesPerRow = form.BytesPerRow(bounds);
    // Widened before the multiplication. If the allocation fails, the buffer is null and NewImage
    // refuses it as too small.
    const auto buffer = AllocateBuffer(std::size_t{bytesPerRow} * (bounds.bottom - bounds.top));
    return NewImage(out, colorSpace, bounds, form.bits, buffer.Get(), bytesPerRow, form.flags, {}, {}, {}, {});
}

const Image& ImageOf(WOQContainer* handle)
{
    return *InstanceOf<Image>(handle);
}

} // namespace

std::span<std::uint8_t> Image::Bytes() const
{
    return BytesOf(buffer.Get());
}

Canvas::Canvas(const Image& image)
    : image_(image)
    , view_{nullptr, image.Width(), image.Height(), image.Width()}
{
    if (IsDrawableInPlace(image)) {
        view_.pixels = reinterpret_cast<std::uint32_t*>(image.Bytes().data());
        // Padding at the end of a row counts here: 416 bytes make 104 pixels per row, even if the
        // image is only 100 wide.
        view_.pixelsPerRow = static_cast<int>(image.bytesPerRow / sizeof(std::uint32_t));
    } else {
        // The copy has no padding, so the view keeps the width as its row length.
        copy_.resize(std::size_t(view_.width) * view_.height);
        view_.pixels = copy_.data();
    }
}

// Pairs each pixel of the copy with its bytes in the buffer. When the canvas draws in place the
// copy is empty, so the loop ends at once and Load and Store do nothing.
void Canvas::ForEachCopiedPixel(auto visit)
{
    const std::size_t size = image_.bitsPerPixel / CHAR_BIT;
    std::uint8_t* row = image_.Bytes().data();
    for (auto pixel = copy_.begin(); pixel != copy_.end(); row += image_.bytesPerRow) {
        for (int x = 0; x < view_.width; ++x)
            visit(*pixel++, row + x * size, size);
    }
}

void Canvas::Load()
{
    ForEachCopiedPixel([](std::uint32_t& pixel, const std::uint8_t* stored, std::size_t size) {
        constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
        // Set beforehand because a stored pixel of 3 bytes leaves the top byte alone: the bytes 10
        // 20 30 in hex become 0xFF302010.
        pixel = kOpaqueBlack;
        std::memcpy(&pixel, stored, size);
    });
}

void Canvas::Store()
{
    // Copies the low bytes only, so with 3 bytes per pixel the alpha is dropped.
    ForEachCopiedPixel([](std::uint32_t pixel, std::uint8_t* stored, auto size) { std::memcpy(stored, &pixel, size); });
}

void PublishImageSuites()
{
    constexpr auto shareColorSpace = [](WOQContainer* image) { return ImageOf(image).colorSpace.Share(); };
    constexpr auto address = [](WOQContainer* image) -> void* { return ImageOf(image).Bytes().data(); };

    Publish(TQRNewImageProcs{.NewAlloc = NewAlloc, .NewImage = NewImage});
    // GetBufferSize and InitBuffer cover the whole shared buffer, including row padding and
    // whatever follows the last row.
    Publish(TQRImageProcs{
        .GetColorSpace = shareColorSpace,
        .GetSharedBuffer = [](WOQContainer* image) { return ImageOf(image).buffer.Share(); },
        .PeekBaseAddr = address,
        .IsGPUImage = kConstantProc<false>,
        .IsLost = kConstantProc<false>,
        .GetCPUPixels = address,
        .GetBounds = kMemberProc<&Image::bounds>,
        .GetBufferSize = [](WOQContainer* image) { return ImageOf(image).Bytes().size(); },
        .InitBuffer = [](WOQContainer* image, std::uint8_t value) { std::ranges::fill(ImageOf(image).Bytes(), value); },
        .GetBitsPerPixel = kMemberProc<&Image::bitsPerPixel>,
        .GetByteWidth = kMemberProc<&Image::bytesPerRow>,
        .GetBaseColorSpace = shareColorSpace,
        .GetEncoding = kMemberProc<&Image::flags>,
        .IsVirtual = kConstantProc<false>,
        .IsJPEGProgressive = kConstantProc<false>,
    });
}

} // namespace bus::tqr
