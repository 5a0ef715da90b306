#pragma once

#include <cstddef>

namespace corvane::inline version_1 {

/// Where a container's block came from. The block remembers it, so any module can release what another one made.
struct capture_allocator {
    /// Gives null when there is no memory.
    void* (*allocate)(std::size_t bytes);
    void (*deallocate)(void* block);

    /// Room for a header and `count` items, or `std::bad_alloc`.
    [[nodiscard]] void* allocate_block(std::size_t header_size, std::size_t count, std::size_t item_size) const;
};

extern const capture_allocator default_allocator;

} // namespace corvane::inline version_1
