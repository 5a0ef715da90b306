#pragma once

// The way to the graphics manager, for the main thread. A creation function answers an empty holder when its suite is
// missing or the manager refuses; the host hears of a refusal.

#include "platform/bus/TQRColorSpaceSuites.h"
#include "platform/bus/TQRImageSuites.h"
#include "platform/bus/TQRPortSuites.h"
#include "plugin/interface_bus/api/WOQContainerHolder.h"
#include "plugin/interface_bus/api/WOQSharedBuffer.h"

// Each is null when its suite cannot be loaded.
[[nodiscard]] const TQRColorSpaceProcs* GetTQRColorSpaceProcs();
[[nodiscard]] const TQRImageProcs* GetTQRImageProcs();
[[nodiscard]] const TQRRasterPortProcs* GetTQRRasterPortProcs();

[[nodiscard]] WOQContainerHolder NewTQRBaseColorSpace(TQRColorFamily family, bool hasAlpha,
                                                      bool dontSwapProfile = false, bool noSameFamilyConversion = false,
                                                      bool forBlending = false, bool forProofing = false);

[[nodiscard]] WOQContainerHolder NewTQRImage(const WOQContainerHolder& colorSpace, const TQRBounds& bounds,
                                             std::uint32_t bitsPerPixel, const WOQSharedBufferHolder& buffer,
                                             std::uint32_t bytesPerRow, std::uint32_t flags,
                                             const float* decode = nullptr, const float* chromaKey = nullptr,
                                             const WOQContainerHolder& opi = {}, const float* matteColor = nullptr);

[[nodiscard]] WOQContainerHolder NewTQRImagePort(const WOQContainerHolder& image);

/// A port with its methods, which stay valid until unbinding.
struct TQRPortHolder {
    WOQContainerHolder port;
    const TQRPortMethods* methods = nullptr;
    const TQRGStatePortMethods* gstateMethods = nullptr;
};

// Each releases a port that lacks one of the methods.
void BindTQRPortMethods(TQRPortHolder& holder);
void BindTQRGStatePortMethods(TQRPortHolder& holder);
