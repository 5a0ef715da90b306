#pragma once

#include <cstddef>
#include <new>

namespace JqCore {

/// The scripting core's heap: classes derived from Heap are allocated through it, so that the core can tell how
/// many of its blocks live. Any thread may allocate.
class Heap {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
    static void* operator new[](std::size_t size);
    static void operator delete[](void* block) noexcept;

    static void* allocate(std::size_t size);
    static void free(void* block) noexcept;
    /// Blocks allocated and not yet freed.
    [[nodiscard]] static long liveBlocks();
};

} // namespace JqCore
