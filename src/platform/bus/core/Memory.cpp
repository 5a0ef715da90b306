#include "platform/bus/core/Memory.h"

#include "platform/bus/core/Registry.h"

#include <cstdlib>
#include <malloc.h>

namespace bus {

void PublishMemorySuite()
{
    Publish(WOQMemoryProcs{
        .Alloc = [](std::size_t size) { return std::malloc(size); },
        .Realloc = [](void* block, std::size_t size) { return std::realloc(block, size); },
        .Free = [](void* block) { std::free(block); },
        .GetBlockSize = [](void* block) { return malloc_usable_size(block); },
    });
}

} // namespace bus
