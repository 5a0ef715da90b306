#include "host/app/CommandLine.h"

#include "host/app/StartupError.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

CommandLine Parse(std::initializer_list<std::string_view> arguments)
{
    return ParseCommandLine(std::span(arguments.begin(), arguments.size()));
}

TEST(CommandLineTest, ReadsEveryOptionAndTheDocuments)
{
    const CommandLine line = Parse(
        {"--profile", "p", "--headless", "--scale=1.5", "--drive", "-", "a.tydoc", "tessary://open", "--", "--help"});
    EXPECT_EQ(line.profile, std::filesystem::path("p"));
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.scale, 1.5);
    EXPECT_EQ(line.drive, "-");
    EXPECT_FALSE(line.help);
    EXPECT_THAT(line.documents, ElementsAre("a.tydoc", "tessary://open", "--help"));
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnowWithOneLine)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* line;
    } cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"-x"}, "unknown option -x"},
        {{"--profile"}, "--profile needs a value"},
        {{"--drive="}, "--drive needs a value"},
        {{"--scale", "big"}, "--scale takes a number from 0.5 to 4, not 'big'"},
        {{"--scale", "9"}, "--scale takes a number"},
        {{"--scale", "1.5x"}, "--scale takes a number"},
        {{"--scale", "nan"}, "--scale takes a number"},
        {{"--version=yes"}, "--version takes no value"},
    };
    for (const auto& each : cases) {
        try {
            (void)ParseCommandLine(each.arguments);
            ADD_FAILURE() << "accepted " << each.arguments.front();
        } catch (const StartupError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.line));
            EXPECT_THAT(error.what(), HasSubstr("tessary --help"));
            EXPECT_EQ(error.ExitCode(), 2);
        }
    }
}

TEST(CommandLineTest, TellsUrisFromFiles)
{
    for (const std::string_view uri : {"vlmid://app?action=openCloudDoc", "VLMID://app", "x-y.z+1://"})
        EXPECT_TRUE(IsUri(uri)) << uri;
    for (const std::string_view file :
         {"Pages.tysd", "/srv/a://b", "://app", "1x://app", "C:\\docs\\a.tysd", "dir/x://y"})
        EXPECT_FALSE(IsUri(file)) << file;
}

} // namespace
