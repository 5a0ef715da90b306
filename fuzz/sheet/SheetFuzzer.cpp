// Any sheet, however its expressions and statements are formed, is built, updated and read or throws.

#include "libs/property_model/sheet/Expressions.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace corvane;

namespace {

// Calls run from depth 0 to 4; a kArray met at depth 4 adds an empty array without reading
// further.
constexpr int kMaxLiteralDepth = 4;

// Six names serve both as the cells that statements declare and as those that expressions mention,
// so declarations can collide and references can meet a declared cell, an undeclared one or the
// cell itself.
constexpr name_t kCells[] = {"a"_name, "b"_name, "c"_name, "d"_name, "e"_name, "f"_name};

// The name .variable fills two of the fifteen slots, so it is drawn about twice as often as any
// other operator.
constexpr name_t kOperators[] = {
    ".variable"_name, ".variable"_name, ".add"_name,      ".subtract"_name, ".multiply"_name,
    ".less"_name,     ".equal"_name,    ".not"_name,      ".and"_name,      ".ifelse"_name,
    ".array"_name,    ".index"_name,    ".function"_name, "min"_name,       ".unknown"_name,
};

// Once the input is used up the provider returns the lowest index, so this gives "a" instead of
// failing.
name_t ReadCell(FuzzedDataProvider& input)
{
    return input.PickValueInArray(kCells);
}

// Operands and operators are appended in the order drawn, with no check that they fit together.
// Drawing kCell b, kOperator .variable, kNumber 1, kOperator .add, kEnd gives the array [b,
// .variable, 1, .add]. With no bytes left the result is an empty array.
array_t ReadExpression(FuzzedDataProvider& input, int depth = 0)
{
    enum class Element { kEnd, kCell, kOperator, kNumber, kBool, kArray, kMaxValue = kArray };

    array_t expression;
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeEnum<Element>()) {
        case Element::kEnd:
            return expression;
        case Element::kCell:
            expression.push_back(ReadCell(input));
            break;
        case Element::kOperator:
            expression.push_back(input.PickValueInArray(kOperators));
            break;
        case Element::kNumber:
            expression.push_back(input.ConsumeIntegralInRange(-1, 3));
            break;
        case Element::kBool:
            expression.push_back(input.ConsumeBool());
            break;
        case Element::kArray:
            expression.push_back(depth < kMaxLiteralDepth ? ReadExpression(input, depth + 1) : array_t());
            break;
        }
    }
    return expression;
}

// Both branches are wrapped in any_regular_t because the conditional needs one common type; a bare
// int and bool would both become int, and no boolean would reach the sheet. Exhausted input gives
// false.
any_regular_t ReadValue(FuzzedDataProvider& input)
{
    return input.ConsumeBool() ? any_regular_t(input.ConsumeIntegralInRange(-1, 3))
                               : any_regular_t(input.ConsumeBool());
}

void AddRelation(sheet_t& sheet, FuzzedDataProvider& input)
{
    // A false draw leaves the condition empty, so relations both with and without a condition are
    // built.
    const array_t condition = input.ConsumeBool() ? ReadExpression(input) : array_t();
    std::vector<sheet_t::relation_t> terms(input.ConsumeIntegralInRange(0, 3));
    for (sheet_t::relation_t& term : terms) {
        // The count starts at 1, so a term never has an empty name list. The names are drawn
        // independently, so one term may name the same cell twice, and several terms may share a
        // cell.
        for (int count = input.ConsumeIntegralInRange(1, 3); count > 0; --count)
            term.names.push_back(ReadCell(input));
        term.expression = ReadExpression(input);
    }
    // The terms go in as a half-open pointer range; with zero terms both ends are equal and the
    // range is empty.
    sheet.add_relation({}, condition, terms.data(), terms.data() + terms.size());
}

// The cell is drawn before the kind of statement, for a relation as well, although AddRelation
// draws its own names. Moving a draw changes what every saved input means.
void AddStatement(sheet_t& sheet, FuzzedDataProvider& input)
{
    enum class Statement {
        kConstant,
        kConstantValue,
        kInput,
        kInterface,
        kInterfaceValue,
        kInvariant,
        kLogic,
        kOutput,
        kRelation,
        kMaxValue = kRelation
    };

    const name_t name = ReadCell(input);
    switch (input.ConsumeEnum<Statement>()) {
    case Statement::kConstant:
        return sheet.add_constant(name, {}, ReadExpression(input));
    case Statement::kConstantValue:
        return sheet.add_constant(name, ReadValue(input));
    case Statement::kInput:
        return sheet.add_input(name, {}, ReadExpression(input));
    case Statement::kInterface: {
        // The flag and the initializer are read into locals first because C++ leaves the order of
        // evaluating function arguments open. With both ReadExpression calls in the argument list,
        // the same bytes could build different statements under different compilers.
        const bool linked = input.ConsumeBool();
        const array_t initializer = ReadExpression(input);
        return sheet.add_interface(name, linked, {}, initializer, {}, ReadExpression(input));
    }
    case Statement::kInterfaceValue:
        return sheet.add_interface(name, ReadValue(input));
    case Statement::kInvariant:
        return sheet.add_invariant(name, {}, ReadExpression(input));
    case Statement::kLogic:
        return sheet.add_logic(name, {}, ReadExpression(input));
    case Statement::kOutput:
        return sheet.add_output(name, {}, ReadExpression(input));
    case Statement::kRelation:
        return AddRelation(sheet, input);
    }
}

// Performs one operation on a sheet that may hold few or none of the cells named, since statements
// that threw were dropped. Results of reads are discarded; what is tested is that each call
// returns or throws.
void Drive(sheet_t& sheet, FuzzedDataProvider& input)
{
    enum class Step {
        kSet,
        kTouch,
        kReinitialize,
        kUpdate,
        kGet,
        kInspect,
        kContributing,
        kMonitor,
        kMaxValue = kMonitor
    };

    const name_t name = ReadCell(input);
    switch (input.ConsumeEnum<Step>()) {
    case Step::kSet:
        return sheet.set(name, ReadValue(input));
    case Step::kTouch: {
        // A braced list is evaluated from left to right, so the draw order is fixed here. Both
        // names can be the same cell.
        const name_t names[] = {name, ReadCell(input)};
        return sheet.touch(std::begin(names), std::end(names));
    }
    case Step::kReinitialize:
        return sheet.reinitialize();
    case Step::kUpdate:
        return sheet.update();
    case Step::kGet:
        sheet.get(name);
        return;
    case Step::kInspect:
        sheet.inspect(ReadExpression(input));
        return;
    case Step::kContributing:
        (void)sheet.contributing({{name, ReadValue(input)}});
        (void)sheet.contributing_to_cell(name);
        return;
    case Step::kMonitor: {
        // The connections end with the sheet.
        const name_t watched = ReadCell(input);
        sheet.monitor_value(name, [](const any_regular_t&) {});
        sheet.monitor_invariant_dependent(name, [](bool) {});
        sheet.monitor_contributing(name, {}, [](const dictionary_t&) {});
        // The address of a single name and the one after it form a range of one element, so
        // exactly one cell is watched.
        sheet.monitor_enabled(name, &watched, &watched + 1, [](bool) {});
        return;
    }
    }
}

// Keeps an exception from one statement or step from ending the run, so the sheet is driven on in
// whatever state the throw left it. Only types derived from std::exception are caught; anything
// else escapes and counts as a failure.
template <typename Action>
void Try(Action action)
{
    try {
        action();
    } catch (const std::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    sheet_t sheet;
    look_up_own_cells(sheet);

    // The count is drawn once, so statements go on even if the bytes run out midway. Each one left
    // then becomes a constant "a" with an empty expression, as every draw falls back to its first
    // choice.
    for (int statements = input.ConsumeIntegralInRange(0, 12); statements > 0; --statements)
        Try([&] { AddStatement(sheet, input); });
    // Drive draws a cell name first, which uses a byte whenever one is left, so this loop ends.
    while (input.remaining_bytes() > 0)
        Try([&] { Drive(sheet, input); });
    return 0;
}
