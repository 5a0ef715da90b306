#pragma once

#include "platform/lumo/core/Assertions.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

/// Fails the test unless exactly these assertions, each given by a piece of its text, are reported while it lives.
class ExpectedAssertions {
public:
    ExpectedAssertions(std::initializer_list<std::string> texts)
    {
        for (const auto& text : texts)
            expected_.push_back(testing::HasSubstr(text));
    }

    ~ExpectedAssertions() { EXPECT_THAT(reported_, testing::ElementsAreArray(expected_)); }

private:
    std::vector<testing::Matcher<const std::string&>> expected_;
    std::vector<std::string> reported_;
    lumocore::debug::AssertionListener listener_{
        [this](const lumocore::debug::Assertion& assertion) { reported_.push_back(assertion.text); }};
};
