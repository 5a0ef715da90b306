#pragma once

#include "platform/bus/core/Ref.h"

namespace bus {

/// A zeroed buffer with memory of its own; null when there is not enough.
[[nodiscard]] Ref<WOQSharedBuffer> AllocateBuffer(std::size_t size);
[[nodiscard]] std::span<std::uint8_t> BytesOf(WOQSharedBuffer* buffer);

void PublishSharedBufferSuite();

} // namespace bus
