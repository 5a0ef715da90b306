/*
 * Replaces the program's global allocation operators with ones over malloc and free that add to
 * two running totals. Both array forms forward to the single-object ones, so `new int[4]` counts
 * once. Deletes leave the totals alone, so a caller measures a stretch of code by the difference
 * between two readings.
 */
#include "tests/support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so allocations made by static constructors before main are counted too.
std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytes{0};

} // namespace

std::size_t AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

std::size_t AllocatedBytes()
{
    return bytes.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size)
{
    // Counted before malloc is tried, so a failed request is in the totals as well.
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which would throw here; a request for 0 bytes takes 1 but adds 0
    // to the byte total.
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

// The other forms that pair with these deletes, so that every block the program frees came from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
