/*
 * Checks that a false assertion is reported without stopping the code, and that one nobody
 * expected fails the running test.
 */
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest-spi.h>

TEST(Assertions, ReportOnlyFalseConditionsAndCarryOn)
{
    const ExpectedAssertions expected{"1 > 2", "out of paper"};
    ASSERT(2 > 1);
    ASSERT(1 > 2);
    ASSERT_MSG(false, "out of paper");
}

TEST(Assertions, FailATestThatDoesNotExpectThem)
{
    EXPECT_NONFATAL_FAILURE(ASSERT_FAIL("surprise"), "Unexpected assertion: surprise");
}
