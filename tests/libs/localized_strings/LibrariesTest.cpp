// The dictionary converts its 8-bit texts through the code pages alone: a program that only looks up translations
// loads neither the windows nor the display. (X11 is left out of the list: the tests' own support links it.)

#include "libs/localized_strings/LocalizedStrings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

TEST(LocalizedStringsLibraries, LeaveOutTheWindowsAndTheDisplay)
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream mapped;
    mapped << maps.rdbuf();
    ASSERT_NE(mapped.str().find("libplatform_windows_codepages.so"), std::string::npos);
    for (const char* library : {"libplatform_windows.so", "libplatform_display.so", "libSDL2", "libcairo"})
        EXPECT_EQ(mapped.str().find(library), std::string::npos) << library;
}
