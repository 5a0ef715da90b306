// Scalars must cost no allocation, wherever values go. This file replaces the global allocation functions of the test
// program, and counts only inside `allocations_in`.

#include "Printing.h"
#include "libs/property_model/machine/VirtualMachine.h"
#include "libs/property_model/sheet/Expressions.h"

#include <cstdlib>
#include <new>

namespace {

// Null while nothing is being counted. It is separate for each thread, so allocations on other
// threads neither disturb a count nor race with it.
thread_local int* counting = nullptr;

// Shared by the replaced forms of operator new. A size of 0 is raised to 1 because malloc(0) may
// return null, which the callers would take for a failure.
void* allocate(std::size_t size)
{
    if (counting)
        ++*counting;
    return std::malloc(size == 0 ? 1 : size);
}

/// The allocations that `action` makes on this thread.
int allocations_in(const auto& action)
{
    int count = 0;
    counting = &count;
    action();
    // Must be reset before returning, as the counter lives in this frame and a later allocation
    // would write through a dangling pointer.
    counting = nullptr;
    return count;
}

} // namespace

void* operator new(std::size_t size)
{
    if (void* block = allocate(size))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    // Forwarding counts the block once and gives the array form the same bad_alloc on failure.
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}

// Blocks come from malloc in every replaced form of new, so each form of delete has to be replaced
// too and end in free.
void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

namespace corvane {
namespace {

TEST(Allocations, ScalarValuesAreCopiedMovedAndSwappedInPlace)
{
    // Built from a run-time string, unlike the literal name beside it, and before counting starts.
    const name_t interned(std::string("interned").c_str());
    const any_regular_t scalars[] = {empty_t{}, 1.5, true, "literal"_name, interned};
    static_assert(sizeof(any_regular_t) == 2 * sizeof(void*));

    for (const any_regular_t& scalar : scalars) {
        bool kept = false;
        // After the swap, `moved` holds the scalar again and `copy` holds 2.0. The comparison goes
        // into a flag, so that the test macro and its printing stay outside the count.
        EXPECT_EQ(allocations_in([&] {
                      any_regular_t copy = scalar;
                      any_regular_t moved = std::move(copy);
                      copy = scalar;
                      moved = 2.0;
                      swap(copy, moved);
                      kept = moved == scalar;
                  }),
                  0);
        EXPECT_TRUE(kept) << testing::PrintToString(scalar);
    }
}

TEST(Allocations, ScalarOperatorsWorkOnTheStackItHasAlready)
{
    const array_t expression{
        2,
        3,
        ".add"_name,
        4,
        ".multiply"_name,
        1,
        ".subtract"_name,
        7,
        ".divide"_name,
        3,
        ".modulus"_name,
        10,
        ".less"_name,
        true,
        ".equal"_name,
        ".not"_name,
        12.5,
        ".unary_negate"_name,
        5,
        ".bitwise_xor"_name,
    };
    virtual_machine_t machine;
    // The first run lets the stack grow before anything is counted.
    machine.evaluate(expression);
    machine.pop_back();

    EXPECT_EQ(allocations_in([&] { machine.evaluate(expression); }), 0);
    // The first part gives (2 + 3) * 4 - 1 = 19, then 19 / 7 cut to 2, 2 modulo 3 = 2, less than
    // 10, and finally false. The second part cuts -12.5 to -12, which is FFFFFFF4 in 32 bits, and
    // xor 5 gives FFFFFFF1, or 4294967281.
    EXPECT_EQ(machine.back(), 4294967281.0);
}

TEST(Allocations, UpdatingScalarCellsAllocatesNothing)
{
    sheet_t sheet;
    look_up_own_cells(sheet);
    sheet.add_interface("width"_name, 100);
    sheet.add_input("scale"_name, {}, {2});
    sheet.add_logic("scaled"_name, {}, binary(variable("width"_name), ".multiply"_name, variable("scale"_name)));
    sheet.add_output("fits"_name, {}, binary(variable("scaled"_name), ".less"_name, {500}));
    sheet.update();

    EXPECT_EQ(allocations_in([&] {
                  sheet.set("width"_name, 300);
                  sheet.update();
              }),
              0);
    // The width 100 gave 200, below 500, while 300 gives 600. The change to false proves that the
    // counted update did recalculate.
    EXPECT_EQ(sheet["fits"_name], false);
}

} // namespace
} // namespace corvane
