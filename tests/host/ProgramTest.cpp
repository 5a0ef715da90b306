/*
 * Runs the built program as a separate process and judges it by its exit code, standard output and
 * standard error. Run builds a shell command and sends both streams to files in the test's
 * temporary folder; Headless and Script supply the usual options and a driver script for it to
 * play. Most of the checking is done inside the program by the script's expect steps, so exit code
 * 0 means that they held. Runs within a test share one profile, which lets a second run show what
 * the first one left.
 */
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// What a run of the program left.
struct Outcome {
    // Stays -1 unless the process ended by exiting.
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::filesystem::path BuiltProgram()
{
    // The program is built into the same folder as the test, and the link leads there whatever the
    // working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tessary";
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    // Nothing is special to the shell between single quotes except the closing quote itself. So a
    // quote in the text closes the string, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    for (const char character : text)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + "'";
}

class ProgramTest : public testing::Test {
protected:
    Outcome Run(const std::vector<std::string>& arguments, const std::filesystem::path& program = BuiltProgram())
    {
        std::string command = Quoted(program.string());
        for (const auto& argument : arguments)
            command += ' ' + Quoted(argument);
        command += " >" + Quoted((folder_ / "out").string()) + " 2>" + Quoted((folder_ / "err").string());
        // With an empty standard input the program cannot wait for the terminal.
        command += " </dev/null";
        // The answer is a wait status and not the exit code, so it has to be taken apart with the
        // macros below.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder_.Read("out"), folder_.Read("err")};
    }

    std::vector<std::string> Headless(std::initializer_list<std::string> more = {}) const
    {
        std::vector<std::string> arguments{"--headless", "--profile", Profile()};
        arguments.insert(arguments.end(), more);
        return arguments;
    }

    std::string Profile() const { return (folder_ / "profile").string(); }

    // The file has one fixed name, so a second call replaces the first script. A test has to run
    // one script before it writes the next.
    std::string Script(const std::string& text) const { return folder_.Write("script.txt", text).string(); }

    /// The program in a folder of its own, beside a plug-in folder that holds `module`, or nothing.
    std::filesystem::path ProgramBeside(const std::optional<std::filesystem::path>& module)
    {
        const auto built = BuiltProgram().parent_path().parent_path();
        std::filesystem::create_directories(folder_ / "copy/bin");
        // A copy and not a link, so that the program's own path lies in this folder and it looks
        // for its plug-ins here. The libraries can stay where they are, behind a link.
        std::filesystem::copy_file(built / "bin/tessary", folder_ / "copy/bin/tessary");
        std::filesystem::create_directory_symlink(built / "lib", folder_ / "copy/lib");
        if (module) {
            std::filesystem::create_directories(folder_ / "copy/plugins");
            std::filesystem::copy_file(*module, folder_ / "copy/plugins/Frontis.qmod");
        }
        return folder_ / "copy/bin/tessary";
    }

    static void ExpectOneLine(const Outcome& outcome, int exitCode, const std::string& pattern)
    {
        EXPECT_EQ(outcome.exitCode, exitCode);
        // The lines are counted apart from the pattern, because a ".*" in it may match across line
        // ends.
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
        // The pattern has to match the whole text, so it covers the message from its first word to
        // its last.
        EXPECT_THAT(outcome.err, MatchesRegex(pattern + "\n")) << outcome.err;
    }

    TempFolder folder_;
};

TEST_F(ProgramTest, PrintsItsVersionAndItsUsage)
{
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, MatchesRegex("tessary [0-9]+\\.[0-9]+\\.[0-9]+\n"));

    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--drive FILE|-"));
}

TEST_F(ProgramTest, AnUnknownOptionIsOneLineAndExitCodeTwo)
{
    ExpectOneLine(Run({"--frobnicate"}), 2, "tessary: unknown option --frobnicate \\(see tessary --help\\)");
}

TEST_F(ProgramTest, AProfileThatCannotBeWrittenIsOneLine)
{
    // The profile's path leads to a plain file, so no folder can be made there.
    const auto file = folder_.Write("taken", "a file where the folder should be");
    ExpectOneLine(Run({"--headless", "--profile", file.string()}), 1,
                  "tessary: cannot write to the profile folder .*taken: .*");
}

TEST_F(ProgramTest, AMissingOrBrokenModuleIsOneLine)
{
    ExpectOneLine(Run(Headless(), ProgramBeside(std::nullopt)), 1,
                  "tessary: the plug-in module .*/copy/plugins/Frontis.qmod is missing");

    // ProgramBeside copies to fixed names, and copy_file fails when its target exists, so the last
    // copy has to go first. Removing the lib link leaves the real libraries alone.
    std::filesystem::remove_all(folder_ / "copy");
    ExpectOneLine(Run(Headless(), ProgramBeside(folder_.Write("junk.qmod", "not a module"))), 1,
                  "tessary: cannot load the plug-in module: .*Frontis.qmod.*");

    // A real library, but not a plug-in.
    std::filesystem::remove_all(folder_ / "copy");
    // This library loads without trouble, so the run gets as far as looking up GetPlugIn and fails
    // there.
    const auto library = BuiltProgram().parent_path().parent_path() / "lib/libplatform_lumo_core.so";
    ExpectOneLine(Run(Headless(), ProgramBeside(library)), 1,
                  "tessary: the plug-in module .*Frontis.qmod has no plug-in \\(GetPlugIn\\)");
}

TEST_F(ProgramTest, ABadDriverStepNamesItsFileAndLine)
{
    // The bad step is on the second line, after a dump that would print something if steps ran as
    // they were read.
    const auto unknown = Script("dump\njump 3\n");
    const Outcome before = Run(Headless({"--drive", unknown}));
    ExpectOneLine(before, 1, ".*script.txt:2: 'jump' is not a step");
    EXPECT_EQ(before.out, "") << "nothing runs before the script is read whole";

    // The first step holds and the second does not, which shows that the line reported is that of
    // the failing step.
    const auto wrong = Script("expect /windows/0/title \"Tessary\"\nexpect /windows/0/title \"Nope\"\n");
    ExpectOneLine(Run(Headless({"--drive", wrong})), 1,
                  ".*script.txt:2: the state has \"Tessary\" at /windows/0/title, not \"Nope\"");

    // One path does not exist. The other is a folder, which Linux lets a program open for reading
    // but not read.
    for (const auto& unreadable : {folder_ / "no-such-script.txt", folder_.Path()})
        ExpectOneLine(Run(Headless({"--drive", unreadable.string()})), 1, "tessary: cannot read the script .*");

    // The step itself is well formed, so this fails when it is played and not when the script is
    // read.
    const auto nowhere = Script("click #no-such-widget\n");
    ExpectOneLine(Run(Headless({"--drive", nowhere})), 1, ".*script.txt:1: there is no widget #no-such-widget.*");
}

TEST_F(ProgramTest, DumpsTheStateAndQuitsAtTheEndOfTheScript)
{
    // The script has no quit step: reaching its end has to close the program with code 0.
    const Outcome outcome = Run(Headless({"--drive", Script("dump\n")}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, MatchesRegex("\\{.*\"windows\":\\[\\{.*\"title\":\"Tessary\".*\\}\\].*\\}\n"));
    for (const char* key : {"menus", "panels", "documents", "selection", "tool", "workspace", "usage", "assertions"})
        EXPECT_THAT(outcome.out, HasSubstr('"' + std::string(key) + "\":"));
    EXPECT_EQ(outcome.err, "");
}

TEST_F(ProgramTest, AWaitOffscreenTakesNoTimeOnTheMachinesClock)
{
    // A day of waiting; a minute of the machine's time is far more than it needs.
    const auto script = Script("wait 86400000\nexpect /windows/0/title \"Tessary\"\n");
    std::vector<std::string> arguments{"60", BuiltProgram().string()};
    std::ranges::copy(Headless({"--drive", script}), std::back_inserter(arguments));
    // The shell finds timeout on the path, and the program becomes its argument. If the 60 seconds
    // run out, timeout exits with 124 and the check for 0 fails.
    const Outcome outcome = Run(arguments, "timeout");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}

TEST_F(ProgramTest, AWatchedMainThreadStillWaitsOffscreenAndReportsNoHang)
{
    // The hang monitor hands the main thread a call every 20 ms; the wait must neither stall on them nor take them for
    // a hang.
    const auto script = Script("wait 600000\nexpect /assertions []\n");
    // The setting is an argument to env because Run quotes all its words, and a shell does not
    // take a quoted word for an assignment.
    std::vector<std::string> arguments{"ENABLE_HANG_MONITOR=1", "timeout", "60", BuiltProgram().string()};
    std::ranges::copy(Headless({"--drive", script}), std::back_inserter(arguments));
    const Outcome outcome = Run(arguments, "env");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
}

TEST_F(ProgramTest, ClosingItEndsTheProcessWithCodeZeroNoAssertionAndNoLeak)
{
    // Under the sanitizers a leak, like an assertion on the way down, is a report on standard error; the monitor's
    // thread and the main thread's calls are part of the run.
    const auto script = Script("wait 2000\nexpect /assertions []\nquit\n");
    std::vector<std::string> arguments{"ENABLE_HANG_MONITOR=1", BuiltProgram().string()};
    std::ranges::copy(Headless({"--drive", script}), std::back_inserter(arguments));
    const Outcome outcome = Run(arguments, "env");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "");
}

TEST_F(ProgramTest, OpensTheDocumentsItIsGiven)
{
    // The path starts from the working directory, so the test has to run two levels below the
    // folder that holds resources.
    const std::string sample = std::filesystem::absolute("../../resources/samples/brochure.tysd").string();
    // The sample is the document at index 0 when the script starts, and action 257 adds an
    // untitled one after it at index 1.
    const auto script = Script("expect /documents [{\"title\":\"brochure.tysd\",\"modified\":false,\"items\":8}]\n"
                               "expect /windows/0/modal false\n"
                               "action 257\n"
                               "expect /documents/1/title \"Untitled-1\"\n");
    const Outcome outcome = Run(Headless({"--drive", script, sample}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}

TEST_F(ProgramTest, AFileThatCannotBeOpenedGivesAnAlertAndTheProgramGoesOn)
{
    const std::string good = folder_.Read(std::filesystem::absolute("../../resources/samples/brochure.tysd"));
    // If the sample could not be read, the cut file would be empty too and the comparison at the
    // end would show nothing.
    ASSERT_FALSE(good.empty());
    const std::vector<std::string> bad = {
        (folder_ / "missing.tysd").string(),
        folder_.Write("cut.tysd", good.substr(0, good.size() - 9)).string(),
        folder_.Write("foreign.tysd", "<html>not a document</html>").string(),
    };
    // Enter closes the alert, and no document may be left behind it. Action 257 then has to make
    // the first one, which shows that the program still works.
    const auto script = Script("expect /windows/0/modal true\n"
                               "key Enter\n"
                               "wait 100\n"
                               "expect /documents []\n"
                               "action 257\n"
                               "expect /documents/0/title \"Untitled-1\"\n"
                               "expect /assertions []\n");
    // A fresh process opens each file, so one failure cannot hide another.
    for (const auto& file : bad) {
        const Outcome outcome = Run(Headless({"--drive", script, file}));
        EXPECT_EQ(outcome.exitCode, 0) << file << ": " << outcome.err;
        EXPECT_EQ(folder_.Read("cut.tysd"), good.substr(0, good.size() - 9)) << "a bad file is left as it was";
    }
}

TEST_F(ProgramTest, ADamagedSessionIsSetAsideAndTheProgramStartsColdAndSaysSoOnScreen)
{
    folder_.Write("profile/Session.tydb", "rubbish");
    // One alert says what happened, what was reset and where the file went; the program then goes on as ever.
    const Outcome outcome = Run(Headless({"--drive", Script("expect /windows/0/modal true\n"
                                                            "dump\n"
                                                            "key Enter\n"
                                                            "expect /windows/0/modal false\n"
                                                            "expect /modalRuns 1\n"
                                                            "quit\n")}));
    ExpectOneLine(outcome, 0, "tessary: the session file was damaged; it is kept as .*Session.tydb.damaged .*");
    EXPECT_THAT(outcome.out,
                HasSubstr("started afresh: your preferences and the workspace are back to their defaults"));
    EXPECT_THAT(outcome.out, HasSubstr("Session.tydb.damaged"));
    EXPECT_EQ(folder_.Read("profile/Session.tydb.damaged"), "rubbish");

    // On the same profile, so this run reads the session file that the last one wrote.
    const Outcome again = Run(Headless({"--drive", Script("quit\n")}));
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "") << "the new session file is sound";
}

} // namespace

namespace {

TEST_F(ProgramTest, PlaysItsScriptOnTheDesktopToo)
{
    if (!Xvfb::IsInstalled())
        GTEST_SKIP() << "Xvfb is not installed";
    // Lives until the end of the test, so the desktop is there for the whole run.
    const Xvfb desktop;
    const auto script = Script("expect /windows/0/title \"Tessary\"\nwait 100\ndump\nquit\n");
    const Outcome outcome = Run({"--profile", Profile(), "--drive", script});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("\"title\":\"Tessary\""));
}

TEST_F(ProgramTest, ADesktopThatCannotBeOpenedIsOneLine)
{
    const char* previous = std::getenv("DISPLAY");
    // Copied, because the pointer from getenv need not stay good once setenv changes the variable.
    // Below it only tells whether there was a value at all: a variable that was not set is removed
    // again and not left empty.
    const std::string saved = previous ? previous : "";
    setenv("DISPLAY", ":9999", 1);
    const Outcome outcome = Run({"--profile", Profile()});
    previous ? setenv("DISPLAY", saved.c_str(), 1) : unsetenv("DISPLAY");
    ExpectOneLine(outcome, 1, "tessary: .*\\(tessary --headless draws offscreen\\)");
}

} // namespace
