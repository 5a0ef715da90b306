/*
 * Resolves relative names against a temporary folder and checks which are accepted, and that an
 * accepted one lands at the expected path below that folder.
 */
#include "plugin/workspaces/settings/ContainedPath.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ContainedPath, ANameResolvesComponentByComponentAndNoEmptyOrDottedOneIsTaken)
{
    const TempFolder folder;
    const TyFile root(folder.Path());
    struct Case {
        std::string_view relative;
        const char* resolved; // Below the folder, or none.
    };
    // The name with a zero byte is given its length, 3, because a view made from the plain literal
    // would end at the zero and become the acceptable "a".
    const Case cases[] = {
        {"Prefs.xml", "Prefs.xml"}, {"Workspaces/Mine.xml", "Workspaces/Mine.xml"},
        {"a/b/c", "a/b/c"},         {"", nullptr},
        {"/etc/passwd", nullptr},   {"Workspaces/", nullptr},
        {"a//b", nullptr},          {"./a", nullptr},
        {"a/../../b", nullptr},     {"..", nullptr},
        {"a\\b", nullptr},          {std::string_view("a\0b", 3), nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.relative));
        const auto file = ContainedPath::Resolve(root, each.relative);
        if (!each.resolved) {
            EXPECT_FALSE(file.has_value());
            continue;
        }
        // Asserted rather than expected, since the next check dereferences the optional.
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->GetPath(), folder.Path() / each.resolved);
    }
}

} // namespace
