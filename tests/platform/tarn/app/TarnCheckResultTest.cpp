/*
 * Checks that TARN_CHECKRESULT says nothing for a success code and raises one assertion for a
 * failing call, with the call's own source text, its result in hex, and its file and line.
 */
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/lumo/core/Assertions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TarnCheckResult, ReportsAFailingCallWithItsTextResultAndPlaceAndPassesSuccess)
{
    std::vector<lumocore::debug::Assertion> reported;
    const lumocore::debug::AssertionListener listener(
        [&](const lumocore::debug::Assertion& assertion) { reported.push_back(assertion); });

    TARN_CHECKRESULT(kTARNNoError);
    TARN_CHECKRESULT(TARNWidgetDestroy(nullptr));
    // Must stay directly below the failing call, as the expected line is counted back from here.
    const int line = __LINE__ - 1;

    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].text, "TARN_CHECKRESULT: TARNWidgetDestroy(nullptr) returned error: 0x1, called from file: "
                                    + std::string(__FILE__) + " at line " + std::to_string(line) + " \n");
    EXPECT_EQ(reported[0].file, __FILE__);
    EXPECT_EQ(reported[0].line, line);
}

} // namespace
