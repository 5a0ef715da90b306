/*
 * Checks how DriverScript::Read turns text into a list of steps, how it refuses a bad line with a
 * ScriptError, and how LineOf writes a step back as text. The scripts are held in memory and no
 * step is carried out; the tests look only at the fields each step was given.
 */
#include "host/app/driver/DriverScript.h"

#include "host/app/startup/StartupError.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using Verb = DriverStep::Verb;

DriverScript Read(const std::string& text)
{
    std::istringstream input(text);
    // No such file is opened: the name only serves the error messages, which begin with it.
    return DriverScript::Read(input, "tour.txt");
}

TEST(DriverScriptTest, ReadsEveryStepAndSkipsBlankLinesAndComments)
{
    const DriverScript script = Read("# A tour\n"
                                     "menu Window > Arrange > Tile\n"
                                     "\n"
                                     "action 257\r\n"
                                     "  key Ctrl+Z\n"
                                     "type  two words\n"
                                     "click 10,-20\n"
                                     "move #zoom-field\n"
                                     "drag \"Layers\" 300,400\n"
                                     "wait 250\n"
                                     "dump\n"
                                     "expect /windows/0/title \"Tessary\"\n"
                                     "shot out.png\n"
                                     "quit\n");
    // Fourteen lines less the comment and the blank one. The test stops here on another count,
    // since the lines below index into the list.
    ASSERT_EQ(script.steps.size(), 12u);
    const auto& steps = script.steps;
    EXPECT_EQ(steps[0].text, "Window > Arrange > Tile");
    EXPECT_EQ(steps[1].verb, Verb::Action);
    // This line ends in "\r\n", so the carriage return must not be taken as part of the number.
    EXPECT_EQ(steps[1].number, 257u);
    EXPECT_EQ(steps[1].line, 4);
    // The indentation before the verb is dropped.
    EXPECT_EQ(steps[2].text, "Ctrl+Z");
    // One space parts the verb from its text; the second belongs to what is typed, so "type  two
    // words" keeps a leading space.
    EXPECT_EQ(steps[3].text, " two words");
    // std::get throws when the target was read as another kind, so these lines check the kind as
    // well as the content.
    EXPECT_EQ(std::get<display::Point>(steps[4].targets[0].where), (display::Point{10, -20}));
    EXPECT_EQ(std::get<DriverTarget::WidgetName>(steps[5].targets[0].where).id, "zoom-field");
    ASSERT_EQ(steps[6].targets.size(), 2u);
    EXPECT_EQ(std::get<DriverTarget::VisibleText>(steps[6].targets[0].where).text, "Layers");
    EXPECT_EQ(std::get<display::Point>(steps[6].targets[1].where), (display::Point{300, 400}));
    EXPECT_EQ(steps[7].number, 250u);
    EXPECT_EQ(steps[8].verb, Verb::Dump);
    EXPECT_EQ(steps[9].text, "/windows/0/title");
    // The value stays JSON text with its quotes, which is why a bare Tessary is refused in the
    // test below.
    EXPECT_EQ(steps[9].value, "\"Tessary\"");
    EXPECT_EQ(steps[10].text, "out.png");
    EXPECT_EQ(steps[11].verb, Verb::Quit);
}

TEST(DriverScriptTest, NamesTheFileAndLineOfABadStepBeforeAnythingRuns)
{
    // The reasons quote the offending part. "expect /tool" has a pointer but nothing after it,
    // hence the empty quotes; "/a~2" fails because in a JSON pointer "~" may only be followed by 0
    // or 1.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"jump 3", "'jump' is not a step"},
        {"action undo", "'undo' is not a whole number"},
        {"wait -5", "'-5' is not a whole number"},
        {"wait", "it needs something after it"},
        {"error file", "'file' is not a whole number"},
        {"quit now", "it takes nothing after it"},
        {"click 10", "'10' is not a target"},
        {"click 10,y", "'10,y' is not a target"},
        {"click \"Open", "closing quote"},
        {"drag 1,2", "it needs two targets"},
        {"move 1,2 3,4", "'3,4' is more than it takes"},
        {"expect windows 1", "it needs a JSON pointer"},
        {"expect /windows/0/title Tessary", "'Tessary' is not a JSON value"},
        {"expect /tool", "'' is not a JSON value"},
        {"expect /a~2 1", "'/a~2' is not a JSON pointer"},
        {"expect-at-exit /usage", "'' is not a JSON value"},
        {"random 7", "it needs a seed and a count of events"},
        {"random seven 100", "it needs a seed and a count of events"},
    };
    for (const auto& each : cases) {
        try {
            (void)Read(std::string("dump\n\n") + each.line + "\n");
            ADD_FAILURE() << "accepted " << each.line;
        } catch (const ScriptError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("tour.txt:3: ")) << each.line;
            EXPECT_THAT(error.what(), testing::HasSubstr(each.reason)) << each.line;
            // A bad script ends with 1, where a bad command line ends with 2.
            EXPECT_EQ(error.ExitCode(), 1);
        }
    }
}

TEST(DriverScriptTest, ReadsRandomInputWithItsSeedCountAndFiles)
{
    const DriverScript script = Read("random 42 2000 plan.tysd notes.tysd\nrandom 1 10\n");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].verb, Verb::Random);
    // For a random step `number` is the seed and `count` the events; the file names stay together
    // in `text`, which is empty when none are given.
    EXPECT_EQ(script.steps[0].number, 42u);
    EXPECT_EQ(script.steps[0].count, 2000u);
    EXPECT_EQ(script.steps[0].text, "plan.tysd notes.tysd");
    EXPECT_EQ(script.steps[1].text, "");
}

// A step told of, as when random input hangs in it, reads back as the same step.
TEST(DriverScriptTest, AStepWrittenAsALineReadsBackAsTheSameStep)
{
    // The result is compared with the line itself, so each line here has to be spelled just as
    // LineOf writes it, with single spaces and no indentation.
    for (const char* line : {"click 10,-20", "drag 1,2 300,400", "key Ctrl+Shift+z", "type two words", "action 257",
                             "move #zoom-field", "right-click \"Layers\"", "drop file.txt 5,6", "random 3 40 a.tysd"}) {
        const DriverScript script = Read(std::string(line) + "\n");
        ASSERT_EQ(script.steps.size(), 1u) << line;
        EXPECT_EQ(LineOf(script.steps[0]), line);
    }
}

} // namespace
