#include "platform/lumo/core/Assertions.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const lumocore::debug::AssertionListener guard([](const lumocore::debug::Assertion& assertion) {
        ADD_FAILURE_AT(assertion.file.c_str(), assertion.line) << "Unexpected assertion: " << assertion.text;
    });
    return RUN_ALL_TESTS();
}
