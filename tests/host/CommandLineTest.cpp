/*
 * Checks ParseCommandLine, which turns arguments into a CommandLine or throws a StartupError, and
 * IsApplicationUrl, which tells the application's own URLs from files and foreign URLs. The tests
 * are tables or single calls that share no state.
 */
#include "host/app/startup/CommandLine.h"

#include "host/app/startup/StartupError.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The span points into the list's own array, which lasts only as long as the calling expression;
// the string literals behind the views last for the whole run.
CommandLine Parse(std::initializer_list<std::string_view> arguments)
{
    return ParseCommandLine(std::span(arguments.begin(), arguments.size()));
}

TEST(CommandLineTest, ReadsEveryOptionAndTheDocuments)
{
    // Values come both as the next word and after "=". The "-" after "--drive" is its value, not
    // an unknown option, and "--help" after "--" is a document, so `help` stays false.
    const CommandLine line = Parse({"--profile", "p", "--headless", "--scale=1.5", "--drive", "-", "--script=s.js",
                                    "a.tydoc", "tessary://open", "--", "--help"});
    EXPECT_EQ(line.profile, std::filesystem::path("p"));
    EXPECT_TRUE(line.headless);
    // 1.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(line.scale, 1.5);
    EXPECT_EQ(line.drive, "-");
    EXPECT_EQ(line.script, std::filesystem::path("s.js"));
    EXPECT_FALSE(line.help);
    EXPECT_THAT(line.documents, ElementsAre("a.tydoc", "tessary://open", "--help"));
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnowWithOneLine)
{
    const struct {
        std::vector<std::string_view> arguments;
        // Only a part of the message, so the shorter "--scale takes a number" also matches the
        // full wording with its range.
        const char* line;
    } cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"-x"}, "unknown option -x"},
        {{"--profile"}, "--profile needs a value"},
        {{"--drive="}, "--drive needs a value"},
        {{"--script"}, "--script needs a value"},
        {{"--scale", "big"}, "--scale takes a number from 0.5 to 4, not 'big'"},
        {{"--scale", "9"}, "--scale takes a number"},
        {{"--scale", "1.5x"}, "--scale takes a number"},
        {{"--scale", "nan"}, "--scale takes a number"},
        {{"--version=yes"}, "--version takes no value"},
    };
    for (const auto& each : cases) {
        try {
            (void)ParseCommandLine(each.arguments);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << each.arguments.front();
        } catch (const StartupError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.line));
            EXPECT_THAT(error.what(), HasSubstr("tessary --help"));
            EXPECT_EQ(error.ExitCode(), 2);
        }
    }
}

TEST(CommandLineTest, OnlyTheApplicationsOwnUrlsAreNotFiles)
{
    // More than 20,000 characters, to show that length does not change the answer.
    const std::string longUrl = "vlmid://app?action=openCloudDoc&localId=" + std::string(20000, '7') + "&displayName=A";
    const struct {
        // A std::string because one case holds a null character: its explicit length of 12 counts
        // "vlmid", the null and "://app", where a C string would end after "vlmid".
        std::string argument;
        bool isApplicationUrl;
    } cases[] = {
        {"vlmid://app?action=openCloudDoc&localId=7&displayName=A%20B", true},
        {"vlmid://", true},
        {"vlmid://app", true},
        {"vlmid://app?displayName=%E2%98%83&cloudURL=https%3A%2F%2Fx%2Fid%2Furn-42", true},
        {longUrl, true},
        // The scheme in other letters, or without "//", is still the application's: the plug-in turns it away.
        {"VLMID://app?action=openCloudDoc", true},
        {"Vlmid://app/../../a.tysd", true},
        {"vlmid:app", true},
        {"vlmid:/app", true},
        {"vlmid", false},
        {"http://example.com/a.tysd", false},
        {"https://app?action=openCloudDoc", false},
        {"file:///srv/a.tysd", false},
        {"x-y.z+1://", false},
        {" vlmid://app", false},
        // Paths with "://" in them.
        {"/srv/a://b.tysd", false},
        {"dir/vlmid://app", false},
        {"./vlmid://app", false},
        {"C:\\docs\\a.tysd", false},
        {"Pages.tysd", false},
        {"", false},
        {std::string("vlmid\0://app", 12), false},
    };
    // The failure message is cut to 80 characters for the sake of the long URL.
    for (const auto& each : cases)
        EXPECT_EQ(IsApplicationUrl(each.argument), each.isApplicationUrl) << each.argument.substr(0, 80);
}

} // namespace
