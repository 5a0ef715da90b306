#pragma once

#include <cstddef>

/// Allocations made through `operator new` since the program started. Kept in a file of its own, so that the
/// replaced operators are never inlined into their callers.
[[nodiscard]] std::size_t AllocationCount();
