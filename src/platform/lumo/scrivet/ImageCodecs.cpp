/*
 * Turns PNG and JPEG bytes into raster images, and pixels back into a PNG. DecodeImage chooses the
 * decoder by the first bytes, not by a name or type. Both decoders create the image from the size
 * in the header and then write straight into its pixels, which end up premultiplied, as Cairo
 * expects them.
 */
#include "platform/lumo/scrivet/CairoHandles.h"
#include "platform/lumo/scrivet/Image.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <span>

// After <cstdio>, which libjpeg's header needs and does not include.
#include <jpeglib.h>
#include <png.h>

namespace lumoui::scrivet {
namespace {

static_assert(std::endian::native == std::endian::little, "The decoders write 0xAARRGGBB as the bytes B, G, R, A");

constexpr std::string_view kPNGSignature = "\x89PNG";
constexpr std::string_view kJPEGSignature = "\xFF\xD8";

std::uint32_t Premultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    // Adding 0x7F rounds to the nearest value: 0xFF at alpha 0x80 gives (255 * 128 + 127) / 255 =
    // 128. No channel ends up above alpha, as premultiplied pixels require.
    const auto channel = [&](int shift) { return ((((pixel >> shift) & 0xFF) * alpha + 0x7F) / 0xFF) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

IntrusivePtr<RasterImage> DecodePNG(std::string_view bytes, float scale)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees what libpng allocates behind the struct, not the struct itself, on each way out.
    const std::unique_ptr<png_image, FreeWith<png_image_free>> cleanUp(&png);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return nullptr;
    auto image = RasterImage::Create(static_cast<int>(png.width), static_cast<int>(png.height), scale);
    // Set only after the header has been read, since reading it fills in the file's own format.
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // The 0 asks for rows without padding, which is how RasterImage stores them.
    if (!image || !png_image_finish_read(&png, nullptr, image->GetPixels().pixels, 0, nullptr))
        return nullptr;
    for (auto& pixel : std::span(image->GetPixels().pixels, png.width * png.height))
        pixel = Premultiplied(pixel);
    return image;
}

/// libjpeg fails by `longjmp`, so everything that needs a destructor is a member, out of the jump's way.
class JPEGDecoder {
public:
    JPEGDecoder()
    {
        jpeg_.err = jpeg_std_error(&errors_);
        // Set before jpeg_create_decompress, which keeps this and the error manager, so an error
        // during creation finds its way back too.
        jpeg_.client_data = this;
        errors_.error_exit = [](j_common_ptr jpeg) {
            // libjpeg requires that its error exit does not return.
            std::longjmp(static_cast<JPEGDecoder*>(jpeg->client_data)->onError_, 1);
        };
        errors_.output_message = [](j_common_ptr) {};
    }
    // Works at whatever stage decoding stopped, so the failure paths need no cleanup of their own.
    ~JPEGDecoder() { jpeg_destroy_decompress(&jpeg_); }

    IntrusivePtr<RasterImage> Decode(std::string_view bytes, float scale)
    {
        // Zero at first; an error in any call below comes back here with 1.
        if (setjmp(onError_))
            return nullptr;
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg_, TRUE);
        image_ = RasterImage::Create(static_cast<int>(jpeg_.image_width), static_cast<int>(jpeg_.image_height), scale);
        if (image_)
            ReadRows();
        return image_;
    }

private:
    void ReadRows()
    {
        // Must follow jpeg_read_header, which picks a default, and precede the start. The alpha
        // bytes are filled with 0xFF, so these pixels need no premultiplying.
        jpeg_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            auto* row =
                reinterpret_cast<JSAMPROW>(image_->GetPixels().pixels + jpeg_.output_scanline * jpeg_.output_width);
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
    }

    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf onError_{};
    IntrusivePtr<RasterImage> image_;
};

} // namespace

IntrusivePtr<RasterImage> DecodeImage(std::string_view bytes, float scale)
{
    if (bytes.starts_with(kPNGSignature))
        return DecodePNG(bytes, scale);
    if (bytes.starts_with(kJPEGSignature))
        return JPEGDecoder().Decode(bytes, scale);
    return nullptr;
}

std::string EncodePNG(const PixelView& pixels)
{
    std::string bytes;
    const auto append = [](void* text, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // The temporary surface lasts until the call is over. Bytes appended before a failure are
    // thrown away.
    return cairo_surface_write_to_png_stream(Wrap(pixels).get(), append, &bytes) == CAIRO_STATUS_SUCCESS ? bytes : "";
}

} // namespace lumoui::scrivet
