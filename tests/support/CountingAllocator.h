#pragma once

#include <cstddef>

/// Allocations made through `operator new` since the program started. CountingAllocator.cpp replaces the global
/// operators, so a program that wants the count adds that file to its own sources; it is kept out of the test support
/// library, which would otherwise replace them in every test program. A file of its own also keeps the replaced
/// operators from being inlined into their callers.
[[nodiscard]] std::size_t AllocationCount();
/// The bytes that those allocations asked for, in all.
[[nodiscard]] std::size_t AllocatedBytes();
