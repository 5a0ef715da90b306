/*
 * Feeds small sheet descriptions, written as text, to the parser, then checks either the cells of
 * the solved sheet or the place and wording of the error. The tests that solve keep one order:
 * Parse builds a sheet, SetSheetCellValue stages writes, UpdateSheet solves them together, and get
 * reads a result. Each Parse yields a sheet of its own, so cells do not carry over between cases.
 * The cell-change dispatcher is registered without naming a sheet and lasts until CleanupTorvLib.
 * Faults arrive as stream_error_t, from Parse for the text and from UpdateSheet for what shows up
 * while solving.
 */
#include "libs/torv_layout/PlimDispatchers.h"
#include "libs/torv_layout/TorvLib.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lumotorvplim {
namespace {

using corvane::any_regular_t;
using corvane::name_t;
using corvane::operator""_name;

std::shared_ptr<corvane::sheet_t> Parse(const std::string& text)
{
    std::istringstream stream(text);
    return ParseTorvSheetScript(stream);
}

// An image-size model: whichever of width and height the user sets last, the other follows the ratio.
constexpr const char* kImageSheet = R"(
sheet image_size {
    constant:
        inch : 72;
    interface:
        width : 1600;
        height : 1200;
        unlink keep : true;
    relate when (keep) {
        width <== height * 4 / 3;
        height <== width * 3 / 4;
    }
    logic:
        area <== width * height;
    output:
        label <== keep ? "kept" : "free";
        inches <== width / inch;
        big <== area > 1000000 && width >= 1000;
}
)";

TEST(SheetLanguage, CellsAndRelateClausesSolveFromTheMostRecentWrite)
{
    const auto sheet = Parse(kImageSheet);
    UpdateSheet(*sheet);
    // The double operand matters: 1600 / 72 in integers would be 22, while the sheet divides to
    // 22.22.
    EXPECT_EQ(sheet->get("inches"_name), any_regular_t(1600.0 / 72));
    EXPECT_EQ(sheet->get("label"_name), any_regular_t("kept"));

    // With width written last, the clause for height applies: 800 * 3 / 4 = 600. The area is then
    // 480000, which is not above 1000000, so big is false.
    SetSheetCellValue(*sheet, "width"_name, 800.0);
    UpdateSheet(*sheet);
    EXPECT_EQ(sheet->get("height"_name), any_regular_t(600.0));
    EXPECT_EQ(sheet->get("big"_name), any_regular_t(false));

    // Now height is the newest, and the other clause applies: 900 * 4 / 3 = 1200. The area of
    // 1080000 and the width of 1200 pass both halves of big.
    SetSheetCellValue(*sheet, "height"_name, 900.0);
    UpdateSheet(*sheet);
    EXPECT_EQ(sheet->get("width"_name), any_regular_t(1200.0));
    EXPECT_EQ(sheet->get("big"_name), any_regular_t(true));

    // Turning keep off in the same batch disables both clauses. Had one run, the width of 100
    // would have made the height 75; it stays at the 900 of the step before.
    SetSheetCellValue(*sheet, "keep"_name, false);
    SetSheetCellValue(*sheet, "width"_name, 100.0);
    UpdateSheet(*sheet);
    EXPECT_EQ(sheet->get("height"_name), any_regular_t(900.0)) << "no clause while keep is false";
    EXPECT_EQ(sheet->get("label"_name), any_regular_t("free"));
}

TEST(SheetLanguage, InfixExpressionsKeepPrecedenceAndShortCircuit)
{
    struct Case {
        const char* expression;
        any_regular_t expected;
    };
    // Rows are picked so that a wrong grouping changes the result. 10 - 4 - 3 is 3 from the left
    // but 9 from the right, and 7 % 4 + 12 / 4 is 3 + 3. In 1 < 2 == 2 > 1 the comparisons bind
    // first, leaving true == true. No cell is called missing, so the rows that use it pass just
    // when the right operand is left alone.
    const Case cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 4 - 3", 3},
        {"-2 * -3", 6},
        {"7 % 4 + 12 / 4", 6},
        {"1 < 2 == 2 > 1", true},
        {"!(1 >= 2) && 2 != 3", true},
        {"false && missing", false},
        {"true || missing", true},
        {"n > 2 ? \"many\" : \"few\"", "many"},
        {"max(n, 9, 4)", 9},
        {"[10, 20, 30][1]", 20},
        {"{left: 1, right: 2}.right", 2},
        {"@width == @width", true},
        {"typeof(empty) == @empty", true},
        {"'single' == \"single\"", true},
    };
    for (const Case& test : cases) {
        // Each expression defines the output r of a fresh sheet in which n is 3, so n > 2 picks
        // "many" and max(n, 9, 4) compares 3, 9 and 4.
        const auto sheet = Parse(std::string("sheet { input: n : 3; output: r <== ") + test.expression + "; }");
        UpdateSheet(*sheet);
        EXPECT_EQ(sheet->get("r"_name), test.expected) << test.expression;
    }
}

TEST(SheetLanguage, MonitorsFireDuringASolveAndOnlyOnAChange)
{
    const auto sheet = Parse("sheet { interface: a : 1; b : 2; output: sum <== a + b; }");
    // Solved once before the monitor is connected, so sum already stands at 3 and later solves
    // have a value to differ from.
    UpdateSheet(*sheet);
    std::vector<double> heard;
    const auto connection = MonitorSheetValue(*sheet, "sum"_name, [&](name_t cell, const any_regular_t& value) {
        EXPECT_EQ(cell, "sum"_name);
        heard.push_back(value.cast<double>());
    });
    EXPECT_TRUE(heard.empty()) << "connecting reports nothing";

    SetSheetCellValue(*sheet, "a"_name, 5.0);
    EXPECT_TRUE(heard.empty()) << "a write alone solves nothing";
    // A solve after each write would also have reported 5 + 2 = 7; the single 15 shows that the
    // writes were solved together.
    SetSheetCellValue(*sheet, "b"_name, 10.0);
    UpdateSheet(*sheet);
    EXPECT_EQ(heard, std::vector<double>{15}) << "one solve for the batch of two writes";

    // Writes the value that a already has; the second UpdateSheet has no write before it at all.
    SetSheetCellValue(*sheet, "a"_name, 5.0);
    UpdateSheet(*sheet);
    UpdateSheet(*sheet);
    EXPECT_EQ(heard.size(), 1u) << "no change, no call";

    // 6 + 9 is 15 again, as 5 + 10 was: what counts is the monitored result, not whether its
    // inputs changed.
    SetSheetCellValue(*sheet, "a"_name, 6.0);
    SetSheetCellValue(*sheet, "b"_name, 9.0);
    UpdateSheet(*sheet);
    EXPECT_EQ(heard.size(), 1u) << "a different batch with the same result";

    connection.disconnect();
    // The sum falls to 0 + 9 = 9 here, a real change, so the silence comes from the disconnect.
    SetSheetCellValue(*sheet, "a"_name, 0.0);
    UpdateSheet(*sheet);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(SheetLanguage, WatchedCellsReachTheRegisteredCellChangeDispatcher)
{
    const auto sheet = Parse("sheet { interface: show_rulers : true; }");
    UpdateSheet(*sheet);
    std::vector<std::pair<std::string, any_regular_t>> changes;
    // The dispatcher holds changes by reference and is not bound to the sheet's lifetime.
    // CleanupTorvLib has to drop it before the vector goes out of scope.
    RegisterPlimCellChangeDispatcher(
        [&](name_t cell, const any_regular_t& value) { changes.emplace_back(cell.c_str(), value); });
    const auto connection = MonitorSheetCellChanges(*sheet, "show_rulers"_name);

    SetSheetCellValue(*sheet, "show_rulers"_name, false);
    UpdateSheet(*sheet);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, "show_rulers");
    EXPECT_EQ(changes[0].second, any_regular_t(false));

    CleanupTorvLib();
    // The cell really flips back to true and the connection is still held, so just the missing
    // dispatcher can explain that nothing is added.
    SetSheetCellValue(*sheet, "show_rulers"_name, true);
    UpdateSheet(*sheet);
    EXPECT_EQ(changes.size(), 1u) << "no dispatcher after the clean-up";
}

TEST(SheetLanguage, FaultsNameTheirLineAndColumn)
{
    struct Case {
        const char* description;
        const char* where;
        const char* message;
    };
    // Lines and columns count from 1, and the place is where the reader should look. In "sheet {
    // input: a : (1 + ; }" the semicolon is the 25th character. An unclosed string or comment is
    // placed at its opening, not at the end of the text, and a bad clause at the word relate that
    // starts its block.
    const Case cases[] = {
        {"", ":1:1: ", "expected 'sheet'"},
        {"sheet {\n  input:\n    a : 1\n}", ":4:1: ", "expected ';' but found '}'"},
        {"sheet {\n  a : 1;\n}", ":2:3: ", "expected a section"},
        {"sheet { input: a : (1 + ; }", ":1:25: ", "expected an expression but found ';'"},
        {"sheet { output: a : 1; }", ":1:17: ", "needs an expression after '<=='"},
        {"sheet { input: a <== 1; }", ":1:22: ", "takes an initial value"},
        {"sheet { constant: c; }", ":1:19: ", "needs a value"},
        {"sheet { input: a : 1;\n  a : 2; }", ":2:3: ", "already exists"},
        {"sheet { input: x : \"open; }", ":1:20: ", "never closed"},
        {"sheet { input: x : 1 # 2; }", ":1:22: ", "unexpected character '#'"},
        {"sheet { input: when : 1; }", ":1:16: ", "reserved word"},
        {"sheet { interface: a : 1;\n relate { a <== 2; } }", ":2:2: ", "at least two terms"},
        {"sheet { interface: a : 1;\n relate { a <== 2; b <== 3; } }", ":2:2: ", "interface cell b does not exist"},
        {"sheet { input: a : b; }", ":1:20: ", "Variable b not found"},
        {"sheet { input: a : 1; } }", ":1:25: ", "expected the end"},
        {"sheet { /* never closed", ":1:9: ", "comment that is never closed"},
    };
    for (const Case& test : cases) {
        try {
            (void)Parse(test.description);
            ADD_FAILURE() << "accepted: " << test.description;
        } catch (const corvane::stream_error_t& error) {
            const std::string message = error.what();
            // Searching backwards from index 0 can match at the very start alone, so this checks
            // that the message begins with the source name and the position.
            EXPECT_EQ(message.rfind(std::string(kSheetSourceName) + test.where, 0), 0u) << message;
            EXPECT_NE(message.find(test.message), std::string::npos) << message;
            ASSERT_FALSE(error.positions().empty());
        }
    }
}

TEST(SheetLanguage, FaultsFoundWhileSolvingNameTheExpression)
{
    const auto sheet = Parse("sheet {\n  input: a : 0;\n  output: r <== 10 % a;\n}");
    try {
        UpdateSheet(*sheet);
        ADD_FAILURE() << "a modulus by zero solved";
    } catch (const corvane::stream_error_t& error) {
        EXPECT_EQ(std::string(error.what()).rfind(std::string(kSheetSourceName) + ":3:17: ", 0), 0u) << error.what();
    }
}

TEST(SheetLanguage, DeepNestingIsRefusedRatherThanExhaustingTheStack)
{
    // The parentheses balance around a valid number, so nothing but the depth of 5000 gives a
    // reason to throw.
    std::string deep = "sheet { output: r <== " + std::string(5000, '(') + "1" + std::string(5000, ')') + "; }";
    EXPECT_THROW((void)Parse(deep), corvane::stream_error_t);
}

} // namespace
} // namespace lumotorvplim
