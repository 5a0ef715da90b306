/*
 * Supplies the default block allocator and the size calculation for container blocks.
 */
#include "libs/property_model/values/CaptureAllocator.h"

#include <cstdint>
#include <new>

namespace corvane::inline version_1 {

constinit const capture_allocator default_allocator{
    .allocate = [](std::size_t bytes) { return ::operator new(bytes, std::nothrow); },
    .deallocate = [](void* block) { ::operator delete(block, std::nothrow); },
};

void* capture_allocator::allocate_block(std::size_t header_size, std::size_t count, std::size_t item_size) const
{
    // Dividing avoids the overflow that multiplying first could cause: a wrapped product would
    // pass as a small block. The item size must not be zero.
    const bool fits = count <= (SIZE_MAX - header_size) / item_size;
    if (void* const block = fits ? allocate(header_size + count * item_size) : nullptr)
        return block;
    throw std::bad_alloc();
}

} // namespace corvane::inline version_1
