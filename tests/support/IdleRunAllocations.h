#pragma once

#include "hostlib/idle/IIdleTask.h"
#include "tests/support/CountingAllocator.h"

#include <cstddef>

/// The allocations that `runs` runs of the idle task make, one after the other. The program counts allocations
/// (CountingAllocator.cpp among its sources).
[[nodiscard]] inline std::size_t AllocationsOfIdleRuns(IIdleTask& task, int runs = 4)
{
    const std::size_t before = AllocationCount();
    for (int run = 0; run < runs; ++run)
        (void)task.RunTask(0, {});
    return AllocationCount() - before;
}
