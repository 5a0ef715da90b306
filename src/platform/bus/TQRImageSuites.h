/*
 * Declares one table that creates images and one that reads or fills an existing one. A client
 * first needs a colour space, then makes an image with memory of its own or around a shared
 * buffer, and passes the resulting handle to the second table or to a raster port for painting.
 * Creation reports failure through a returned error, whereas the second table's offered procedures
 * answer plain values and have no way to report one.
 */
#pragma once

// The graphics manager's images: RGB pixels in a shared buffer, top row first.

#include "platform/bus/TQRTypes.h"

/// Decode ranges, a colour key, a matte and a proxy reference belong to placed images. They must be null here.
using TQRNewImage = WOQError*(WOQContainer** out, WOQContainer* colorSpace, const TQRBounds&,
                              std::uint32_t bitsPerPixel, WOQSharedBuffer*, std::uint32_t bytesPerRow,
                              std::uint32_t flags, const float* decode, const float* chromaKey, WOQContainer* opi,
                              const float* matteColor);

// clang-format off
/// `NewAlloc` makes an image with zeroed memory of its own.
#define TQR_NEW_IMAGE_PROCS(PROC) \
    PROC(NewAlloc, "TQRNewImageAllocProcV5", \
         WOQError*(WOQContainer** out, WOQContainer* colorSpace, const TQRBounds&)) \
    PROC(NewImage, "TQRNewImageProcV6", TQRNewImage) \
    PROC(NewImageProducer, "TQRNewImageProducerProcV2", WOQNotOffered) \
    PROC(NewDDB, "TQRNewImageDDBProc", WOQNotOffered)
// `NewImage` describes memory that already exists, so `bitsPerPixel`, `flags`, `bytesPerRow` and
// the buffer's size have to agree with the bounds. An image 100 wide and 50 high at 32 bits holds
// 100 * 4 = 400 bytes of pixels a row, and 400 * 50 = 20000 bytes when its rows are packed.
WOQ_DECLARE_SUITE(TQRNewImageProcs, "TQRNewImageInterface", TQR_NEW_IMAGE_PROCS);

/// The caller owns a reference to every object that is answered.
#define TQR_IMAGE_PROCS(PROC) \
    PROC(GetColorSpace, "TQRImageGetColorSpaceV3", WOQContainer*(WOQContainer*)) \
    PROC(GetSharedBuffer, "TQRImageGetSharedBuffer", WOQSharedBuffer*(WOQContainer*)) \
    PROC(PeekBaseAddr, "TQRImagePeekBaseAddr", void*(WOQContainer*)) \
    PROC(GetGPUTextureName, "TQRImageGetGPUTextureName", WOQNotOffered) \
    PROC(IsGPUImage, "TQRImageIsGPUImage", bool(WOQContainer*)) \
    PROC(IsLost, "TQRImageIsLost", bool(WOQContainer*)) \
    PROC(GetCPUPixels, "TQRImageGetCPUPixels", void*(WOQContainer*)) \
    PROC(GetBounds, "TQRImageGetBounds", TQRBounds(WOQContainer*)) \
    PROC(GetBufferSize, "TQRImageGetBufferSize", std::size_t(WOQContainer*)) \
    PROC(InitBuffer, "TQRImageInitBuffer", void(WOQContainer*, std::uint8_t value)) \
    PROC(GetChromaKey, "TQRImageGetChromaKey", WOQNotOffered) \
    PROC(GetMatteColor, "TQRImageGetMatteColor", WOQNotOffered) \
    PROC(GetBitsPerPixel, "TQRImageGetBitsPerPixelV2", std::uint32_t(WOQContainer*)) \
    PROC(GetByteWidth, "TQRImageGetByteWidth", std::uint32_t(WOQContainer*)) \
    PROC(GetBaseColorSpace, "TQRImageGetBaseColorSpaceV3", WOQContainer*(WOQContainer*)) \
    PROC(GetDecode, "TQRImageGetDecode", WOQNotOffered) \
    PROC(GetOPI, "TQRImageGetOPI", WOQNotOffered) \
    PROC(GetEncoding, "TQRImageGetEncoding", std::uint32_t(WOQContainer*)) \
    PROC(IsVirtual, "TQRImageIsVirtual", bool(WOQContainer*)) \
    PROC(AnalyzeImage, "TQRImageAnalyzeImage", WOQNotOffered) \
    PROC(IsSmoothKilnor, "TQRImageIsSmoothKilnor", WOQNotOffered) \
    PROC(UsesLessThan256Colors, "TQRImageUsesLessThan256Colors", WOQNotOffered) \
    PROC(ColorizeAlphaGrayImage, "TQRImageColorizeAlphaGrayImage", WOQNotOffered) \
    PROC(GetVirtualImage, "TQRImageGetVirtualImage", WOQNotOffered) \
    PROC(GetExistingCompressionParams, "TQRImageGetExistingCompressionParams", WOQNotOffered) \
    PROC(IsJPEGProgressive, "TQRImageIsJPEGProgressive", bool(WOQContainer*)) \
    PROC(GetExistingCompressionStream, "TQRImageGetExistingCompressionStream", WOQNotOffered) \
    PROC(InstantiateImage, "TQRImageInstantiateImageV3", WOQNotOffered) \
    PROC(Resample, "TQRImageResampleV3", WOQNotOffered) \
    PROC(ConvertIndexImage, "TQRImageConvertIndexImage", WOQNotOffered)
// What is answered decides how it is released: colour spaces go back through the container
// procedures, the result of `GetSharedBuffer` through those of shared buffers. The `void*` of
// `PeekBaseAddr` and `GetCPUPixels` carries no reference, so the caller keeps the image alive
// while using it. `GetDecode`, `GetChromaKey`, `GetOPI` and `GetMatteColor` are not offered, in
// keeping with the arguments of `NewImage` that must be null.
WOQ_DECLARE_SUITE(TQRImageProcs, "TQRImageInterface", TQR_IMAGE_PROCS);
// clang-format on
