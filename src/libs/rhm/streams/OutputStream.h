#pragma once

#include "libs/rhm/core/Error.h"
#include "libs/rhm/core/Optional.h"

#include <cstdint>

/// Where a response body goes, written in chunks.

namespace CorvaneRHM {

class OutputStream {
public:
    /// The number of bytes taken, which may be fewer than offered, or nothing on failure.
    virtual Optional<std::uint64_t> write(const char* buffer, std::uint64_t count, ErrorSlot error) = 0;
    virtual ~OutputStream() = default;
};

} // namespace CorvaneRHM
