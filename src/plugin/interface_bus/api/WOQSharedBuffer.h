#pragma once

#include "platform/bus/WOQSuites.h"

#include <memory>

/// Loads the shared-buffer suite, from any thread. Once loaded, it stays as it is.
[[nodiscard]] bool EnsureWOQSharedBufferSuite();

/// Wraps `memory`, which `release`, if given, frees at the end of the buffer, or at once when none can be made.
[[nodiscard]] WOQSharedBuffer* NewWOQSharedBuffer(std::size_t size, void* memory, WOQReleaseProc release = nullptr,
                                                  void* owner = nullptr, WOQReleaseProc releaseOwner = nullptr);
[[nodiscard]] void* GetWOQSharedBufferAddress(WOQSharedBuffer* buffer);

struct WOQSharedBufferReleaser {
    void operator()(WOQSharedBuffer* buffer) const;
};

using WOQSharedBufferHolder = std::unique_ptr<WOQSharedBuffer, WOQSharedBufferReleaser>;
