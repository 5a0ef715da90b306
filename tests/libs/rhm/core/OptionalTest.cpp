/*
 * Checks that unwrapping an empty optional throws with a fixed message, and that streaming one
 * prints a placeholder instead of throwing.
 */
#include "libs/rhm/core/Optional.h"

#include <gtest/gtest.h>

#include <sstream>

using CorvaneRHM::Optional;

TEST(Optional, UnwrappingNothingIsAnError)
{
    const Optional<std::string> empty;
    EXPECT_FALSE(empty.isValid());
    try {
        (void)empty.value();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Assertion failed: isValid() -- attempting to unwrap an invalid optional");
    }
    // An empty string is still a value, so validity cannot depend on the content.
    EXPECT_EQ(Optional<std::string>(std::string()).value(), "");
}

TEST(Optional, WritesItsValueOrSaysItIsEmpty)
{
    std::ostringstream stream;
    stream << Optional<int>(42) << ' ' << Optional<int>();
    EXPECT_EQ(stream.str(), "42 {Empty Optional Value}");
}
