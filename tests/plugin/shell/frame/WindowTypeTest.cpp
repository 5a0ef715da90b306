/*
 * Compares whole words from window_type::Normalize; its policies are pairs of bits, 16 and 17 up
 * to 26 and 27, and each result has one bit of every pair.
 */
#include "plugin/shell/frame/WindowType.h"

#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t Bits(std::initializer_list<int> bits)
{
    std::uint32_t word = 0;
    for (const int bit : bits)
        word |= 1u << bit;
    return word;
}

TEST(WindowType, GivesTheFrameAFrameAttributesAndPolicies)
{
    EXPECT_EQ(window_type::Normalize(1), 1u | 0x80u | 0x0F00u | Bits({17, 19, 21, 23, 24, 27}));
}

TEST(WindowType, TakesTheCommonFrameForAKindWithoutOneAndInvertsFullAttributes)
{
    const ExpectedAssertions expected{"Window layer has no standard window frame"};
    EXPECT_EQ(window_type::Normalize(3), 3u | 0x90u | Bits({16, 18, 21, 23, 25, 27}));
}

TEST(WindowType, ClearsAContradictoryPolicyBeforeGivingItsDefault)
{
    const ExpectedAssertions expected{"Window layer has no standard window frame",
                                      "Contradictory window policy specified"};
    // 0x00030000 sets both bits of the first pair. Both are cleared, and the default, 16, takes
    // their place, as for a plain 3.
    EXPECT_EQ(window_type::Normalize(0x00030003), 3u | 0x90u | Bits({16, 18, 21, 23, 25, 27}));
}

TEST(WindowType, KeepsWhatTheWordGives)
{
    // A dialog kind with its own frame and attributes, and a policy pair already chosen.
    const std::uint32_t given = 5u | 0x30u | 0x0100u | Bits({17});
    // Bit 17 settles the first pair; the other five get defaults.
    EXPECT_EQ(window_type::Normalize(given), given | Bits({18, 20, 22, 24, 26}));
}

} // namespace
