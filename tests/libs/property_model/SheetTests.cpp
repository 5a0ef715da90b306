/*
 * Builds small sheets of cells, edits their inputs, calls update and checks which values were
 * derived and what the monitors reported. In a relation the most recently changed cell is the
 * source and the others follow, so the order in which cells are added or set decides many results.
 * Expressions are postfix arrays put together by the helpers below. The Sheet fixture supplies a
 * sheet whose expressions can read its own cells, and the last test checks random networks of sums
 * against their equations.
 */
#include "Printing.h"
#include "libs/property_model/sheet/Expressions.h"

#include <random>

namespace corvane {
namespace {

using testing::ElementsAre;

constexpr name_t a = "a"_name;
constexpr name_t b = "b"_name;
constexpr name_t c = "c"_name;
constexpr name_t d = "d"_name;
constexpr name_t out = "out"_name;

array_t plus(const array_t& left, const array_t& right)
{
    return binary(left, ".add"_name, right);
}

array_t minus(const array_t& left, const array_t& right)
{
    return binary(left, ".subtract"_name, right);
}

/// condition ? then : otherwise
array_t choice(array_t condition, const array_t& then, const array_t& otherwise)
{
    // Each branch stays an array of its own inside the braces, so .ifelse runs only the chosen
    // one. Spliced in flat, both would be evaluated.
    return binary(std::move(condition), ".ifelse"_name, {then, otherwise});
}

name_t numbered(std::size_t number)
{
    return name_t(("cell" + std::to_string(number)).c_str());
}

// Gives the line numbers in the order the error holds them, or an empty list if nothing was
// thrown. Exceptions of other types pass through to the test.
std::vector<int> lines_of_error(const std::function<void()>& action)
{
    std::vector<int> lines;
    try {
        action();
    } catch (const stream_error_t& error) {
        for (const line_position_t& position : error.positions())
            lines.push_back(position.line);
    }
    return lines;
}

class Sheet : public testing::Test {
protected:
    // Must come before any expression with a variable is evaluated, since .variable throws on a
    // machine without a lookup.
    Sheet() { look_up_own_cells(sheet); }

    void add_interfaces(std::initializer_list<name_t> names)
    {
        for (const name_t name : names)
            sheet.add_interface(name, 0);
    }

    /// upper = lower + 10
    void relate_by_ten(name_t lower, name_t upper, const array_t& condition = {})
    {
        // One equation written out once for each cell, of which an update uses the term for the
        // older cell. An empty condition leaves the relation permanently in force.
        relate(sheet, {{{lower}, {}, minus(variable(upper), {10})}, {{upper}, {}, plus(variable(lower), {10})}},
               condition);
    }

    void change(name_t name, const any_regular_t& value)
    {
        sheet.set(name, value);
        sheet.update();
    }

    // The returned function keeps a reference to the vector, which must therefore outlive every
    // update that can still report to it.
    template <typename T>
    static auto into(std::vector<T>& reports)
    {
        return [&reports](const T& report) { reports.push_back(report); };
    }

    sheet_t sheet;
};

TEST_F(Sheet, DerivesTheOlderCellFromTheMoreRecent)
{
    add_interfaces({a, b});
    relate_by_ten(a, b);
    change(a, 1);
    EXPECT_EQ(sheet[b], 11);
    change(b, 30);
    EXPECT_EQ(sheet[a], 20);
    // An update without a new edit must not turn the direction round.
    sheet.update();
    EXPECT_EQ(sheet[a], 20);

    // Since b is set last it would be the source, but touching a makes a the more recent, so b
    // becomes 5 + 10 = 15. The name that belongs to no input is ignored.
    sheet.set(a, 5);
    sheet.set(b, 6);
    const name_t touched[] = {"no input"_name, a};
    sheet.touch(std::begin(touched), std::end(touched));
    sheet.update();
    EXPECT_EQ(sheet[b], 15);
}

TEST_F(Sheet, AnUnlinkedInterfaceReturnsToItsInputWhenTheRelationEnds)
{
    // The false makes b unlinked: a derived value shows in the cell but does not replace its
    // input, so 99 is back once c ends the relation. Adding a after b makes a the source.
    sheet.add_interface(b, false, {}, {99}, {}, {});
    sheet.add_interface(a, 1);
    sheet.add_interface(c, true);
    relate_by_ten(a, b, variable(c));
    sheet.update();
    EXPECT_EQ(sheet[b], 11);
    EXPECT_EQ(sheet.contributing_to_cell(b), (dictionary_t{{a, 1}, {c, true}}));

    change(c, false);
    EXPECT_EQ(sheet[b], 99);
}

TEST_F(Sheet, AnInterfaceExpressionFiltersTheDerivedValue)
{
    // Reads as min(b, 15). The relation derives 40 + 10 = 50 for b, and the expression then cuts
    // it to 15.
    const array_t at_most_15 = binary(variable(b), ".function"_name, {15, 2, ".array"_name, "min"_name});
    sheet.add_interface(b, true, {}, {0}, {}, at_most_15);
    sheet.add_interface(a, 40);
    relate_by_ten(a, b);
    sheet.update();
    EXPECT_EQ(sheet[b], 15);
}

// Each term sets two cells from the third, and every pair of terms has a cell in common. Changing
// c to 7 must choose the term for a and b, and a must then be settled before the second relation
// derives d = 17.
TEST_F(Sheet, TermsThatShareCellsStillFlowIntoTheNextClause)
{
    add_interfaces({a, b, c, d});
    // Yields an array of two values, one for each cell of the term.
    const auto twice = [](name_t source) {
        return array_t{source, ".variable"_name, source, ".variable"_name, 2, ".array"_name};
    };
    relate(sheet, {{{a, b}, {}, twice(c)}, {{b, c}, {}, twice(a)}, {{a, c}, {}, twice(b)}});
    relate_by_ten(a, d);
    change(c, 7);
    EXPECT_THAT((array_t{sheet[a], sheet[b], sheet[d]}), ElementsAre(7, 7, 17));
}

// The counter makes a equal to the number of calls. Three reads of a in one update cost one call,
// so after two updates a is 2, b is 2 + 2 = 4 and c is 2 + 4 = 6.
TEST_F(Sheet, CalculatesEachCellOnceInAnUpdate)
{
    int calls = 0;
    sheet.machine().set_array_function_lookup([&](name_t, const array_t&) { return any_regular_t(++calls); });
    sheet.add_logic(a, {}, {array_t(), "count"_name, ".function"_name});
    sheet.add_output(b, {}, plus(variable(a), variable(a)));
    sheet.add_output(c, {}, plus(variable(a), variable(b)));
    sheet.update();
    sheet.update();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sheet.inspect(variable(c)), 6);
}

TEST_F(Sheet, ReinitializesOnlyWhatAChangedInputFeeds)
{
    sheet.add_constant("step"_name, {}, {2, 3, ".add"_name});
    sheet.add_input(a, {}, {1});
    sheet.add_interface(b, true, {}, plus(variable(a), variable("step"_name)), {}, {});
    sheet.add_interface(c, true, {}, variable("step"_name), {}, {});
    // All three are overwritten, but only b has an initializer that reads the changed a: 10 + 5 =
    // 15. The initializer of c reads just the constant, so c keeps its 0.
    sheet.set({{a, 10}, {b, 0}, {c, 0}});
    sheet.reinitialize();
    sheet.update();
    EXPECT_THAT((array_t{sheet[b], sheet[c]}), ElementsAre(15, 0));

    // Nothing has changed a since the last reinitialize, so this edit of b has to survive.
    sheet.set(b, 1);
    sheet.reinitialize();
    sheet.update();
    EXPECT_EQ(sheet[b], 1);
}

TEST_F(Sheet, ValueMonitorsReportAtOnceAndThenOnlyChanges)
{
    add_interfaces({a});
    sheet.add_output(out, {}, binary(variable(a), ".less"_name, {5}));
    sheet.update();

    std::vector<any_regular_t> reports;
    // Reports true at once, as 0 is less than 5. Setting a to 1 changes nothing, 9 reports false,
    // and the edit after the disconnect would have reported true.
    const auto connection = sheet.monitor_value(out, into(reports));
    change(a, 1);
    change(a, 9);
    connection.disconnect();
    change(a, 0);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

// The connection is declared outside the block so that it outlives the sheet and can still be
// asked.
TEST(SheetMonitors, EndWithTheSheet)
{
    sheet_t::connection connection;
    {
        sheet_t sheet;
        sheet.add_interface(a, 1);
        connection = sheet.monitor_value(a, [](const any_regular_t&) {});
        EXPECT_TRUE(connection.connected());
    }
    EXPECT_FALSE(connection.connected());
}

TEST_F(Sheet, AFalseInvariantReachesOnlyTheCellsThatShareItsInputs)
{
    add_interfaces({a, b});
    sheet.add_output(c, {}, variable(a));
    sheet.add_output(d, {}, variable(b));
    sheet.add_invariant("small"_name, {}, binary(variable(a), ".less"_name, {5}));

    std::vector<bool> dependent;
    std::vector<bool> unrelated;
    // Both monitors start before the first update and report false at once. From then on true
    // means that no false invariant touches the cell: 1 gives true, 9 gives false, 8 brings no
    // change and 2 gives true. The cell d shares no input with the invariant and stays true.
    sheet.monitor_invariant_dependent(c, into(dependent));
    sheet.monitor_invariant_dependent(d, into(unrelated));
    for (const int value : {1, 9, 8, 2})
        change(a, value);
    EXPECT_THAT(dependent, ElementsAre(false, true, false, true));
    EXPECT_THAT(unrelated, ElementsAre(false, true));
}

TEST_F(Sheet, AnInputIsEnabledWhileItCanHaveAnEffect)
{
    add_interfaces({a, b, d});
    sheet.add_interface(c, true);
    sheet.add_input("plain"_name, {}, {1});
    // The input a counts only while c is true. With c false the sum takes the literal 0 instead,
    // and a no longer reaches the output.
    sheet.add_output(out, {}, plus(choice(variable(c), variable(a), {0}), variable("plain"_name)));
    relate_by_ten(b, d);
    sheet.update();

    std::vector<bool> alone;
    std::vector<bool> with_a_related_input;
    std::vector<bool> plain;
    sheet.monitor_enabled(a, nullptr, nullptr, into(alone));
    // The two pointers form a range of one name, b. With b listed, a stays enabled after its own
    // effect has ended, and the list shows that the same value can be reported twice.
    sheet.monitor_enabled(a, &b, &b + 1, into(with_a_related_input));
    sheet.monitor_enabled("plain"_name, nullptr, nullptr, into(plain));
    change(a, 3);
    change(c, false);
    EXPECT_THAT(alone, ElementsAre(true, false));
    EXPECT_THAT(with_a_related_input, ElementsAre(true, true));
    // A cell made by add_input is reported as not enabled, even though the output reads it.
    EXPECT_THAT(plain, ElementsAre(false));
}

// The output reads b, but b is derived from a, so a is listed as the contributor. Of the cells in
// the mark, one with the wrong value comes back with its current one, as c does for 5. A mark of a
// alone brings back both cells, the matching a included.
TEST_F(Sheet, ContributingLeavesOutWhatTheMarkHasRight)
{
    add_interfaces({a, b, c, d});
    relate_by_ten(a, b);
    sheet.add_output(out, {}, plus(variable(b), variable(c)));
    change(a, 1);

    EXPECT_EQ(sheet.contributing(), (dictionary_t{{a, 1}, {c, 0}}));
    EXPECT_EQ(sheet.contributing({{a, 1}, {c, 0}}), dictionary_t());
    EXPECT_EQ(sheet.contributing({{a, 1}, {c, 5}}), (dictionary_t{{c, 0}}));
    EXPECT_EQ(sheet.contributing({{a, 1}}), (dictionary_t{{a, 1}, {c, 0}}));

    std::vector<dictionary_t> reports;
    sheet.monitor_contributing(out, {{a, 1}, {c, 0}}, into(reports));
    // Now b is the newer cell and the source, so it takes the place of a. The mark is still right
    // about c, which is left out.
    change(b, 2);
    EXPECT_EQ(reports, (std::vector{dictionary_t(), dictionary_t{{b, 2}}}));
}

TEST_F(Sheet, ACircleOfCellsIsAnErrorThatTheNextUpdateCanRecoverFrom)
{
    sheet.add_input(c, {}, {true});
    // The choice evaluates one branch, so a and b form a circle only while c is true. With c false
    // a reads the literal 1, and the same sheet updates without error.
    sheet.add_logic(a, {}, choice(variable(c), variable(b), {1}));
    sheet.add_logic(b, {}, variable(a));
    sheet.add_output(out, {}, variable(b));
    EXPECT_THAT([&] { sheet.update(); }, Fails<stream_error_t>("cycle detected, consider using a relate { } clause."));
    change(c, false);
    EXPECT_EQ(sheet[out], 1);
}

// The positions 0 to 1023 are taken, so one more input would need position 1024. Interfaces use up
// positions as well, while an output can still be added. The refused cell leaves no input behind.
TEST_F(Sheet, OnlyTheFirst1024CellsCanBeInputs)
{
    for (std::size_t index = 0; index < 1024; ++index)
        sheet.add_input(numbered(index), {}, {1});
    EXPECT_THAT([&] { sheet.add_input(a, {}, {}); }, Fails<std::out_of_range>("invalid bitset position"));
    EXPECT_THAT([&] { sheet.add_interface(a, 1); }, Fails<std::out_of_range>("invalid bitset position"));
    EXPECT_FALSE(sheet.has_input(a));

    sheet.add_output(out, {}, variable(numbered(1023)));
    sheet.update();
    EXPECT_EQ(sheet[out], 1);
}

TEST_F(Sheet, NamesWhatIsMissingOrMisused)
{
    add_interfaces({a, b});
    sheet.add_logic(c, {}, {1});
    sheet.add_output(out, {}, {1});
    EXPECT_EQ(sheet.count_interface(a), 1u);
    EXPECT_EQ(sheet.count_interface(out), 0u);

    EXPECT_THAT([&] { sheet[d]; }, Fails("variable d not found."));
    EXPECT_THAT([&] { sheet.set(out, 1); }, Fails("input cell out does not exist."));
    // The logic cell c exists, yet an initializer cannot read it.
    EXPECT_THAT([&] { sheet.add_input(d, {}, variable(c)); }, Fails<stream_error_t>("Variable c not found."));
    // Names are shared by all kinds of cell, so an output cannot take the name of a logic cell.
    EXPECT_THAT([&] { sheet.add_output(c, {}, {1}); }, Fails<stream_error_t>("cell named 'c'already exists."));
    EXPECT_THAT([&] { relate_by_ten(a, out); }, Fails<stream_error_t>("interface cell out does not exist."));
    EXPECT_THAT([&] { (void)sheet.contributing_to_cell(d); }, Fails("No monitorable cell: d"));
    EXPECT_THAT([&] { sheet.monitor_enabled(a, &d, &d + 1, [](bool) {}); },
                Fails("Attempt to monitor nonexistent cell: d"));

    // The condition reads b, whose value depends on whether this very relation applies, so it
    // cannot be resolved.
    relate_by_ten(a, b, variable(b));
    EXPECT_THAT([&] { sheet.update(); }, Fails("cell b is attached to an unresolved relate clause."));
}

// Numbers are not converted to truth values: the 0 in a does not count as false, nor the 1 as
// true.
TEST_F(Sheet, ConditionsAndInvariantsMustBeTrueOrFalse)
{
    add_interfaces({a, b});
    sheet.add_invariant("positive"_name, {}, variable(a));
    EXPECT_THAT([&] { sheet.update(); }, Fails<bad_cast>("bad_cast: double -> bool"));

    relate_by_ten(a, b, {1});
    EXPECT_THAT([&] { sheet.update(); }, Fails<bad_cast>("bad_cast: double -> bool"));
}

TEST_F(Sheet, AnEmptyExpressionDoesNotTakeAnotherOnesOperand)
{
    sheet.add_logic(a, {.line = 1}, {});
    // The operands 1 and 2 already lie on the stack when a is read. An empty expression for a must
    // not pick up the 2 as its result. The error lists a first and then the cell that was reading
    // it.
    sheet.add_output(out, {.line = 2}, plus({1, 2}, variable(a)));
    EXPECT_THAT(lines_of_error([&] { sheet.update(); }), ElementsAre(1, 2));
    // A constant is evaluated as it is added, so the error comes from this call and not from an
    // update.
    EXPECT_THAT(lines_of_error([&] { sheet.add_constant(b, {.line = 3}, {}); }), ElementsAre(3));
}

TEST_F(Sheet, ATermMustGiveAValueForEachOfItsCells)
{
    add_interfaces({a, b, c});
    // The array holds one value for two cells. As c was added last it is the newest, so this term
    // is the one chosen.
    relate(sheet, {{{a, b}, {.line = 4}, {1, 1, ".array"_name}}, {{c}, {}, {0}}});
    EXPECT_THAT(lines_of_error([&] { sheet.update(); }), ElementsAre(4));
}

TEST(GeneratedSheets, KeepEveryRelationThroughRandomEdits)
{
    struct sum_t {
        name_t left, right, total;
    };

    for (unsigned seed = 0; seed < 40; ++seed) {
        // Names the seed in a failure, so that the same sheet can be built again.
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        sheet_t sheet;
        look_up_own_cells(sheet);

        // Each sum shares one cell with those before it, so the clauses form a tree and can always be satisfied.
        std::vector<name_t> cells;
        const auto add_cell = [&] {
            sheet.add_interface(cells.emplace_back(numbered(cells.size())), 0);
            return cells.back();
        };
        add_cell();
        std::vector<sum_t> sums(1 + random() % 20);
        for (sum_t& sum : sums) {
            // Braced initializers run from left to right, so the shared cell is drawn before the
            // two new ones exist and cannot be one of them.
            std::array members{cells[random() % cells.size()], add_cell(), add_cell()};
            // Lets the shared cell turn up as either addend or as the total.
            std::ranges::shuffle(members, random);
            sum = {members[0], members[1], members[2]};
            relate(sheet, {{{sum.total}, {}, plus(variable(sum.left), variable(sum.right))},
                           {{sum.left}, {}, minus(variable(sum.total), variable(sum.right))},
                           {{sum.right}, {}, minus(variable(sum.total), variable(sum.left))}});
        }

        for (int edit = 0; edit < 50; ++edit) {
            const name_t edited = cells[random() % cells.size()];
            const int value = static_cast<int>(random() % 1000);
            sheet.set(edited, value);
            sheet.update();
            // The newest edit must stand, with the other cells giving way to it.
            ASSERT_EQ(sheet[edited], value);
            // Whole numbers of this size are exact as doubles, so the sums can be compared without
            // a tolerance.
            for (const sum_t& sum : sums)
                ASSERT_EQ(sheet[sum.total], sheet[sum.left].cast<double>() + sheet[sum.right].cast<double>());
        }
    }
}

} // namespace
} // namespace corvane
