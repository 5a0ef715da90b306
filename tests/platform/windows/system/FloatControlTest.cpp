/*
 * Checks that the control word mirrors the thread's floating-point state: each case changes
 * rounding or exceptions, reads the word back and restores the default.
 */
#include "platform/windows/system/FloatControl.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace {

TEST(FloatControlTest, TheWordFollowsTheRoundingAndTheUnmaskedExceptionsAndGoesBack)
{
    // A mask of 0 selects no bits, so this only reads.
    ASSERT_EQ(_controlfp(0, 0), kDefaultControlWord);

    struct Case {
        unsigned int value;
        unsigned int mask;
        unsigned int word;
    };
    // A set exception bit means masked, so value 0 under _EM_ZERODIVIDE unmasks that exception and
    // clears its bit in the word.
    for (const auto& [value, mask, word] :
         {Case{_RC_UP, _MCW_RC, kDefaultControlWord | _RC_UP}, Case{_RC_CHOP, _MCW_RC, kDefaultControlWord | _RC_CHOP},
          Case{0, _EM_ZERODIVIDE, kDefaultControlWord & ~_EM_ZERODIVIDE},
          Case{0, _EM_INVALID | _EM_OVERFLOW, kDefaultControlWord & ~(_EM_INVALID | _EM_OVERFLOW)}}) {
        EXPECT_EQ(_controlfp(value, mask), word);
        EXPECT_EQ(_controlfp(0, 0), word);
        EXPECT_EQ(_controlfp(kDefaultControlWord, _MCW_RC | _MCW_EM), kDefaultControlWord);
    }
    // Rounding is the environment's own.
    ASSERT_EQ(fesetround(FE_DOWNWARD), 0);
    EXPECT_EQ(_controlfp(0, 0), kDefaultControlWord | _RC_DOWN);
    fesetround(FE_TONEAREST);
    EXPECT_EQ(_controlfp(0, 0), kDefaultControlWord);
}

} // namespace
