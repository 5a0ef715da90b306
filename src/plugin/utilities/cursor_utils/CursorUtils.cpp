#include "plugin/utilities/cursor_utils/CursorUtils.h"

bool CursorUtils::Key::Serves(const Key& request) const
{
    return bitmap == request.bitmap && width == request.width && height >= request.height && alpha == request.alpha
           && scaled == request.scaled && scale == request.scale;
}

CursorUtils::Context CursorUtils::GetOffscreenContext(void* bitmap, std::uint32_t width, std::uint32_t height,
                                                      bool alpha, bool scaled, float scale)
{
    const Key request{bitmap, width, height, alpha, scaled, scale};
    if (cached_ && key_.Serves(request))
        return cached_;
    cached_.reset();
    Context made = MakeContext(request);
    if (!made)
        return nullptr;
    cached_ = made;
    key_ = request;
    return made;
}

CursorUtils::Context CursorUtils::GetOffscreenContext2x(void* bitmap, std::uint32_t width, std::uint32_t height,
                                                        bool alpha, bool scaled)
{
    return GetOffscreenContext(bitmap, width, height, alpha, scaled, 2.0f);
}

CursorUtils::Context CursorUtils::MakeContext(const Key& key)
{
    if (!key.bitmap || key.width == 0 || key.height == 0)
        return nullptr;
    const std::uint32_t bits = key.alpha ? kTQRAlphaBitsPerPixel : kTQROpaqueBitsPerPixel;
    // The caller's bitmap holds four bytes to a pixel either way; without alpha only three of them are drawn into.
    const WOQSharedBufferHolder buffer(NewWOQSharedBuffer(std::size_t{key.width} * key.height * 4, key.bitmap));
    if (!buffer)
        return nullptr;
    const auto colorSpace = NewTQRBaseColorSpace(TQRColorFamily::kRGB, key.alpha);
    const TQRBounds bounds{0, 0, static_cast<std::int32_t>(key.width), static_cast<std::int32_t>(key.height)};
    const auto image =
        NewTQRImage(colorSpace, bounds, bits, buffer, key.width * bits / 8, key.alpha ? kTQRImagePremultiplied : 0);
    auto context = std::make_shared<TQRPortHolder>(TQRPortHolder{NewTQRImagePort(image)});
    if (!context->port.Get())
        return nullptr;
    BindTQRPortMethods(*context);
    BindTQRGStatePortMethods(*context);
    if (!context->methods || !context->gstateMethods)
        return nullptr;
    if (key.scaled)
        context->methods->Scale(context->port.Get(), key.scale, key.scale);
    return context;
}
