#include "platform/lumo/core/Assertions.h"

#include <gmock/gmock.h>

/// Under ThreadSanitizer: pango starts a thread that loads the system's fonts while the first text is measured on the
/// main thread, and the races between them lie inside the font libraries, outside this program.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions()
{
    return "race:libfontconfig.so\n"
           "race:libglib-2.0.so\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const lumocore::debug::AssertionListener guard([](const lumocore::debug::Assertion& assertion) {
        ADD_FAILURE_AT(assertion.file.c_str(), assertion.line) << "Unexpected assertion: " << assertion.text;
    });
    return RUN_ALL_TESTS();
}
