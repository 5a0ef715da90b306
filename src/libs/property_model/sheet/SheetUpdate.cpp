#include "libs/property_model/sheet/SheetImplementation.h"

namespace corvane {
namespace {

std::int32_t effective_priority(const cell_t& cell)
{
    return cell.interface_input ? cell.interface_input->priority : cell.priority;
}

/// The cells of the clauses that are still unresolved, the most recent last.
std::vector<cell_t*> cells_by_recency(const std::deque<relation_cell_t>& relations)
{
    std::vector<cell_t*> cells;
    for (const relation_cell_t& relation : relations) {
        if (!relation.resolved)
            cells.insert(cells.end(), relation.cells.begin(), relation.cells.end());
    }
    std::ranges::sort(cells, {}, [](const cell_t* cell) { return std::pair(effective_priority(*cell), cell->index); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

/// Null for a name that the clause could not be linked to when it was added.
cell_t* cell_of(const relation_cell_t& relation, name_t name)
{
    const auto* found = std::ranges::find(relation.cells, name, &cell_t::name);
    return found == relation.cells.end() ? nullptr : *found;
}

/// The term that can still set all of its cells, unless there is none or more than one.
const sheet_t::relation_t* only_candidate(const relation_cell_t& relation)
{
    const auto is_free = [&](name_t name) {
        const cell_t* cell = cell_of(relation, name);
        return cell && !cell->resolved;
    };

    const sheet_t::relation_t* candidate = nullptr;
    for (const sheet_t::relation_t& term : relation.terms) {
        if (!std::ranges::all_of(term.names, is_free))
            continue;
        if (candidate)
            return nullptr;
        candidate = &term;
    }
    return candidate;
}

} // namespace

void sheet_t::update()
{
    implementation_->update();
}

void sheet_t::implementation_t::update()
{
    reset_cells();
    evaluate_conditions();

    cell_set_t related;
    solve_relations(related);
    calculate_outputs();
    notify_monitors(related);
}

void sheet_t::implementation_t::reset_cells()
{
    condition_reads.reset();
    self_read_inputs.reset();
    for (cell_t& cell : cells) {
        cell.relation_count = cell.relation_total;
        cell.changed = false;
        cell.relation_compute.clear();
        cell.resolved = cell.evaluated = cell.is_given();
    }
    for (relation_cell_t& relation : relation_cells)
        relation.resolved = false;
}

void sheet_t::implementation_t::evaluate_conditions()
{
    reads.reset();
    for (relation_cell_t& relation : relation_cells) {
        if (relation.condition.empty() || calculate_expression(relation.position, relation.condition).cast<bool>())
            continue;
        relation.resolved = true;
        for (cell_t* cell : relation.cells)
            --cell->relation_count;
    }
    condition_reads = reads;
}

/// Holds the most recent cell at its own value, lets that flow through the clauses as far as it decides them, and goes
/// on with the most recent cell that is left.
void sheet_t::implementation_t::solve_relations(cell_set_t& related)
{
    std::vector<cell_t*> work = cells_by_recency(relation_cells);
    for (const cell_t* cell : work)
        related.set(cell->interface_input->bit());

    while (!work.empty()) {
        cell_t& cell = *work.back();
        work.pop_back();
        if (cell.relation_count == 0)
            continue;

        cell.resolved = true;
        for (relation_cell_t* relation : cell.relations) {
            if (relation->resolved)
                continue;
            --cell.relation_count;
            if (const relation_t* term = only_candidate(*relation))
                apply_term(*relation, *term, work);
        }
    }
}

void sheet_t::implementation_t::apply_term(relation_cell_t& relation, const relation_t& term,
                                           std::vector<cell_t*>& work)
{
    // The clause is settled for all its cells at once. Those that are resolved have counted it already.
    relation.resolved = true;
    for (cell_t* cell : relation.cells) {
        if (!cell->resolved)
            --cell->relation_count;
    }

    for (std::size_t k = 0; k < term.names.size(); ++k) {
        cell_t& derived = *cell_of(relation, term.names[k]);
        derived.relation_compute = [this, &term, k] {
            return term.names.size() == 1 ? calculate_expression(term.position, term.expression)
                                          : calculate_indexed(term.position, term.expression, k);
        };
        if (derived.interface_input->linked)
            derived.interface_input->priority = --low_priority_counter;

        if (derived.relation_count == 0)
            derived.resolved = true;
        else
            work.push_back(&derived);
    }
}

void sheet_t::implementation_t::calculate_outputs()
{
    for (cell_t* cell : output_index) {
        if (!cell->evaluated) {
            reads.reset();
            calculate(*cell);
            cell->contributing = reads | condition_reads;
        }
        if (cell->interface_input && cell->interface_input->linked)
            cell->interface_input->value = cell->value;
    }
}

cell_set_t sheet_t::implementation_t::failed_invariant_inputs() const
{
    cell_set_t inputs;
    for (const cell_t* invariant : invariants) {
        if (!invariant->value.cast<bool>())
            inputs |= invariant->contributing;
    }
    return inputs;
}

void sheet_t::implementation_t::notify_monitors(const cell_set_t& related)
{
    const cell_set_t failed = failed_invariant_inputs();
    cell_set_t active = related;
    for (cell_t* cell : output_index) {
        const bool valid = failed.none() || (failed & cell->contributing).none();
        if (valid != cell->invariant_state)
            cell->invariant_signal(valid);
        cell->invariant_state = valid;

        if (cell->changed)
            cell->value_signal(cell->value);
        if (!cell->contributing_signal.empty())
            cell->contributing_signal(cell->contributing);
        if (is_result(*cell))
            active |= cell->contributing;
    }

    // The slots compare the new sets with the stored ones, so those change afterwards.
    enabled_signal(related, active);
    related_inputs = related;
    active_inputs = active;
}

} // namespace corvane
