#pragma once

#include "libs/rhm/core/Error.h"
#include "libs/rhm/core/Optional.h"

#include <cstdint>

/// Where a request body comes from, read in chunks.

namespace CorvaneRHM {

class InputStream {
public:
    [[nodiscard]] virtual Optional<std::uint64_t> getSize() = 0;
    /// The number of bytes placed in the buffer, 0 at the end of the data, or nothing on failure.
    virtual Optional<std::uint64_t> read(char* buffer, std::uint64_t count, ErrorSlot error) = 0;
    virtual ~InputStream() = default;
};

} // namespace CorvaneRHM
