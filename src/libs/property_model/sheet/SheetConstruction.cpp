/*
 * Builds a sheet by appending cells and relate clauses to deques and entering pointers to the
 * cells in the name, input and output indexes. Constants and initializers are evaluated while
 * their cell is being added, whereas the expressions of outputs, logic, invariants and interfaces
 * are only bound for later calculation. An interface becomes two cells, an input and then an
 * output that points to it. Relate clauses come after the interfaces they name, because they are
 * attached to the output cells found in the index.
 */
#include "libs/property_model/machine/ScopedValue.h"
#include "libs/property_model/sheet/SheetImplementation.h"

#include <set>

namespace corvane {

using enum cell_kind_t;

// The implementation keeps a reference to `machine_`, which is declared before it and so is
// constructed first and destroyed last.
sheet_t::sheet_t()
    : implementation_(std::make_unique<implementation_t>(machine_))
{
}

// Defined here because the `unique_ptr` needs the complete implementation type to delete it.
sheet_t::~sheet_t() = default;

// Copies the position and the expression, so the result may outlive both arguments, but it holds a
// bare `this` and must not outlive the implementation.
cell_t::calculation_t sheet_t::implementation_t::bind(const line_position_t& position, const array_t& expression)
{
    return [this, position, expression] { return calculate_expression(position, expression); };
}

cell_t& sheet_t::implementation_t::add_cell(cell_t cell)
{
    // The index is the cell's position in the deque, so it must be taken before the cell is
    // appended. `bit` depends on it, and throws for an input at index 1024 or above before
    // anything is stored.
    cell.index = cells.size();
    if (cell.kind == kind_input)
        cell.initializer_inputs.set(cell.bit());
    if (cell.kind == kind_interface_input)
        cell.contributing.set(cell.bit());

    cell_t& stored = cells.emplace_back(std::move(cell));
    // Logic cells and constants enter neither index and are found through `name_index` alone.
    if (stored.kind == kind_input || stored.kind == kind_interface_input)
        input_index.insert(&stored);
    else if (stored.kind != kind_logic && stored.kind != kind_constant)
        output_index.insert(&stored);
    return stored;
}

/// A name that is taken is an error, though the new cell has it from then on.
void sheet_t::implementation_t::add_named_cell(cell_t cell, const line_position_t* position)
{
    cell_t& stored = add_cell(std::move(cell));
    if (name_index.insert(&stored).second)
        return;

    const std::string message = std::string("cell named '") + stored.name.c_str() + "'already exists.";
    if (position)
        throw stream_error_t(message, *position);
    throw std::logic_error(message);
}

// Bypasses `add_named_cell`, since the output that follows claims the same name in `name_index`.
cell_t& sheet_t::implementation_t::add_interface_input(name_t name, bool linked, cell_t::calculation_t initializer)
{
    return add_cell({.kind = kind_interface_input, .name = name, .compute = std::move(initializer), .linked = linked});
}

void sheet_t::implementation_t::add_interface_output(cell_t& input, cell_t::calculation_t compute,
                                                     const line_position_t* position)
{
    // Without an expression, the output passes on what its own name reads.
    if (!compute)
        compute = [this, name = input.name] { return get(name); };
    add_named_cell(
        {.kind = kind_interface_output, .name = input.name, .compute = std::move(compute), .interface_input = &input},
        position);
}

void sheet_t::add_constant(name_t name, const line_position_t& position, const array_t& expression)
{
    auto& sheet = *implementation_;
    const scoped_value initializing(sheet.initialize_mode, true);
    // Evaluated before the cell is added, so an expression that throws adds no constant.
    any_regular_t value = sheet.calculate_expression(position, expression);
    sheet.add_named_cell({.kind = kind_constant, .name = name, .value = std::move(value)}, &position);
}

void sheet_t::add_constant(name_t name, any_regular_t value)
{
    implementation_->add_named_cell({.kind = kind_constant, .name = name, .value = std::move(value)}, nullptr);
}

void sheet_t::add_input(name_t name, const line_position_t& position, const array_t& initializer)
{
    auto& sheet = *implementation_;
    const scoped_value initializing(sheet.initialize_mode, true);
    // The initializer runs once and is not kept. An empty one leaves a default-constructed value.
    any_regular_t value = initializer.empty() ? any_regular_t() : sheet.calculate_expression(position, initializer);
    sheet.add_named_cell({.kind = kind_input, .name = name, .value = std::move(value)}, &position);
}

void sheet_t::add_interface(name_t name, any_regular_t value)
{
    auto& sheet = *implementation_;
    // The reference stays valid while the output is added, because appending to a deque does not
    // move its elements.
    cell_t& input = sheet.add_interface_input(name, true, {});
    input.value = std::move(value);
    // Makes the new interface the most recent input, as `set` would.
    sheet.stamp(input);
    sheet.add_interface_output(input, {}, nullptr);
}

void sheet_t::add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                            const array_t& initializer, const line_position_t& expression_position,
                            const array_t& expression)
{
    auto& sheet = *implementation_;
    const scoped_value initializing(sheet.initialize_mode, true);
    // Empty code must give an empty function, not a bound one: the tests of `compute`, here and in
    // `add_interface_output`, take that to mean there is no expression.
    const auto bind_if_any = [&](const line_position_t& position, const array_t& code) {
        return code.empty() ? cell_t::calculation_t() : sheet.bind(position, code);
    };

    cell_t& input = sheet.add_interface_input(name, linked, bind_if_any(initializer_position, initializer));
    if (input.compute)
        sheet.initialize(input);
    sheet.add_interface_output(input, bind_if_any(expression_position, expression), &expression_position);
}

void sheet_t::add_invariant(name_t name, const line_position_t& position, const array_t& expression)
{
    auto& sheet = *implementation_;
    sheet.add_named_cell({.kind = kind_invariant, .name = name, .compute = sheet.bind(position, expression)},
                         &position);
    // The last cell is the one just added, since `add_named_cell` appends exactly one and a taken
    // name throws before this line.
    sheet.invariants.push_back(&sheet.cells.back());
}

void sheet_t::add_logic(name_t name, const line_position_t& position, const array_t& expression)
{
    auto& sheet = *implementation_;
    sheet.add_named_cell({.kind = kind_logic, .name = name, .compute = sheet.bind(position, expression)}, &position);
}

void sheet_t::add_output(name_t name, const line_position_t& position, const array_t& expression)
{
    auto& sheet = *implementation_;
    sheet.add_named_cell({.kind = kind_output, .name = name, .compute = sheet.bind(position, expression)}, &position);
    sheet.has_output = true;
}

void sheet_t::add_relation(const line_position_t& position, const array_t& condition, const relation_t* first,
                           const relation_t* last)
{
    auto& sheet = *implementation_;
    relation_cell_t& relation = sheet.relation_cells.emplace_back(
        relation_cell_t{.position = position, .condition = condition, .terms = {first, last}});

    // A set, so that a name shared by several terms is attached once. Terms naming a, b and b, c
    // yield three cells, each with `relation_total` raised by one.
    std::set<name_t> names;
    for (const relation_t& term : relation.terms)
        names.insert(term.names.begin(), term.names.end());

    for (const name_t name : names) {
        cell_t* const cell = sheet.output_index.get_if(name);
        // The output index also holds plain outputs and invariants. They have no interface input,
        // so they are rejected like an unknown name.
        if (!cell || !cell->interface_input)
            throw stream_error_t(std::string("interface cell ") + name.c_str() + " does not exist.", position);
        relation.cells.push_back(cell);
        cell->relations.push_back(&relation);
        ++cell->relation_total;
    }
}

} // namespace corvane
