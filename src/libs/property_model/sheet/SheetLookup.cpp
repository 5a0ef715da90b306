/*
 * Calculates cell values on demand and records which inputs each value came from. A lookup through
 * get calculates a cell once per update, keeps the result in the cell, and merges the cell's
 * inputs into the shared set reads, so the calculation further out inherits them. While
 * initialize_mode is on, lookups are answered from input cells and constants instead. Setting or
 * touching an input calculates nothing; outputs follow at the next update.
 */
#include "libs/property_model/machine/ScopedValue.h"
#include "libs/property_model/sheet/SheetImplementation.h"

#include <span>

namespace corvane {

/// Keeps a cell on the stack of interfaces while it is calculated, if it is one.
class sheet_t::implementation_t::interface_scope_t {
public:
    interface_scope_t(std::vector<interface_entry_t>& stack, const cell_t& cell)
        : stack_(stack)
        , size_(stack.size())
    {
        // Only interface outputs get an entry, so a plain cell calculated in between leaves the
        // interface further out on top.
        if (cell.kind == kind_interface_output)
            stack.push_back({cell.name});
    }

    interface_scope_t(const interface_scope_t&) = delete;
    // Cutting back to the old size works whether or not an entry was pushed, and also when the
    // calculation throws.
    ~interface_scope_t() { stack_.resize(size_); }

private:
    std::vector<interface_entry_t>& stack_;
    std::size_t size_;
};

any_regular_t sheet_t::implementation_t::evaluate(const array_t& expression)
{
    // The stack may hold the operands of an expression further out, which are not this one's to take.
    const std::size_t size_before = machine.size();
    machine.evaluate(expression);
    // With two outer operands waiting, the size must be at least three here, or back() would take
    // one of theirs.
    if (machine.size() <= size_before)
        throw std::logic_error("expression gives no value.");

    any_regular_t result = std::move(machine.back());
    machine.pop_back();
    return result;
}

any_regular_t sheet_t::implementation_t::calculate_expression(const line_position_t& position,
                                                              const array_t& expression)
{
    try {
        return evaluate(expression);
    } catch (const std::exception& error) {
        throw stream_error_t(error, position);
    }
}

// A term that names two cells is run separately for each, with k as 0 or 1 to pick the cell's own
// element.
any_regular_t sheet_t::implementation_t::calculate_indexed(const line_position_t& position, const array_t& expression,
                                                           std::size_t k)
{
    any_regular_t result = calculate_expression(position, expression);
    array_t& values = result.cast<array_t>();
    if (k >= values.size())
        throw stream_error_t("relate term gives fewer values than it names cells.", position);
    return std::move(values[k]);
}

void sheet_t::implementation_t::calculate(cell_t& cell)
{
    if (cell.evaluated)
        return;
    // The count is still above zero when, for example, a clause's condition reads a cell that an
    // active clause relates.
    if (cell.relation_count != 0)
        throw std::logic_error(std::string("cell ") + cell.name.c_str()
                               + " is attached to an unresolved relate clause.");

    const interface_scope_t scope(interface_stack, cell);
    any_regular_t result = cell.compute();
    // The comparison needs the old value, so it comes before the move. The flag decides whether
    // value monitors are called.
    cell.changed = result != cell.value;
    cell.value = std::move(result);
    cell.evaluated = true;
}

any_regular_t sheet_t::implementation_t::get_initial(name_t name)
{
    const cell_t* cell = input_index.get_if(name);
    if (!cell) {
        cell = name_index.get_if(name);
        if (!cell || cell->kind != kind_constant)
            throw std::logic_error(std::string("Variable ") + name.c_str() + " not found.");
    }
    // Passing on the whole set makes the dependence transitive, through initializers that read
    // other interfaces' inputs.
    reads |= cell->initializer_inputs;
    return cell->value;
}

/// An interface that reads its own name gets what a relate term derives, the first time, and otherwise its input.
any_regular_t sheet_t::implementation_t::read_self(cell_t& cell)
{
    // The flag is set before the relation runs, so a read of the same name inside the term gets
    // the input instead of recursing.
    if (cell.relation_compute && !std::exchange(interface_stack.back().relation_used, true))
        return cell.relation_compute();

    const cell_t& input = *cell.interface_input;
    self_read_inputs.set(input.bit());
    reads |= input.contributing;
    return input.value;
}

any_regular_t sheet_t::implementation_t::get(name_t name)
{
    if (initialize_mode)
        return get_initial(name);

    const scoped_value nested(depth, depth + 1);
    // A cell counts as evaluated only after its calculation, so a cycle would recurse without end.
    // With three cells, the fourth nested lookup throws.
    if (depth > cells.size())
        throw std::logic_error("cycle detected, consider using a relate { } clause.");

    cell_t& cell = name_index.get(name, "variable ", " not found.");
    if (cell.interface_input && !interface_stack.empty() && interface_stack.back().name == name)
        return read_self(cell);

    if (!cell.evaluated) {
        // The cell starts with an empty set to record only its own inputs. If the outer
        // calculation has read input 0 and this cell reads input 2, contributing becomes {2} and
        // reads ends as {0, 2}.
        const cell_set_t outer_reads = std::exchange(reads, {});
        calculate(cell);
        cell.contributing = std::exchange(reads, outer_reads);
    }
    reads |= cell.contributing;
    if (!cell.is_given())
        cell.contributing |= condition_reads;
    return cell.value;
}

void sheet_t::implementation_t::initialize(cell_t& input)
{
    reads.reset();
    input.value = input.compute();
    stamp(input);
    // Adds to the inputs of earlier runs, so those still lead to a new initialization.
    input.initializer_inputs |= reads;
}

any_regular_t sheet_t::get(name_t name)
{
    return implementation_->get(name);
}

const any_regular_t& sheet_t::operator[](name_t name) const
{
    return implementation_->name_index.get(name, "variable ", " not found.").value;
}

any_regular_t sheet_t::inspect(const array_t& expression)
{
    return implementation_->evaluate(expression);
}

void sheet_t::set(name_t name, const any_regular_t& value)
{
    auto& sheet = *implementation_;
    cell_t& input = sheet.input_index.get(name, "input cell ", " does not exist.");
    input.value = value;
    sheet.stamp(input);
    if (input.kind == cell_kind_t::kind_input)
        sheet.changed_inputs.set(input.bit());
}

void sheet_t::set(const dictionary_t& values)
{
    for (const auto& [name, value] : values)
        set(name, value);
}

void sheet_t::touch(const name_t* first, const name_t* last)
{
    auto& sheet = *implementation_;
    std::vector<cell_t*> inputs;
    for (const name_t name : std::span(first, last)) {
        if (cell_t* input = sheet.input_index.get_if(name))
            inputs.push_back(input);
    }
    // Inputs with priorities 7, 3 and 5 are stamped in the order 3, 5, 7, whatever the order of
    // the names.
    std::ranges::stable_sort(inputs, {}, &cell_t::priority);
    for (cell_t* input : inputs)
        sheet.stamp(*input);
}

void sheet_t::reinitialize()
{
    auto& sheet = *implementation_;
    const scoped_value initializing(sheet.initialize_mode, true);
    for (const cell_t* cell : sheet.output_index) {
        cell_t* const input = cell->interface_input;
        if (input && (input->initializer_inputs & sheet.changed_inputs).any())
            sheet.initialize(*input);
    }
    // Cleared last, so that an initializer that throws leaves the changes recorded for the next
    // call.
    sheet.changed_inputs.reset();
}

} // namespace corvane
