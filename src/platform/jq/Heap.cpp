#include "platform/jq/Heap.h"

#include <atomic>
#include <cstdlib>

namespace JqCore {

namespace {
std::atomic<long> blocks{0};
}

void* Heap::allocate(std::size_t size)
{
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    blocks.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void Heap::free(void* block) noexcept
{
    if (!block)
        return;
    blocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

long Heap::liveBlocks()
{
    return blocks.load(std::memory_order_relaxed);
}

void* Heap::operator new(std::size_t size)
{
    return allocate(size);
}

void Heap::operator delete(void* block) noexcept
{
    free(block);
}

void* Heap::operator new[](std::size_t size)
{
    return allocate(size);
}

void Heap::operator delete[](void* block) noexcept
{
    free(block);
}

} // namespace JqCore
