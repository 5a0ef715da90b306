/*
 * Answers questions about the state the last update left and connects callbacks for later updates.
 * The queries turn sets of contributing inputs, in which a bit is a position in cells, into
 * dictionaries of names and values. Each monitor function reports the current state at once and
 * then connects to a signal that notify_monitors raises during an update.
 */
#include "libs/property_model/sheet/SheetImplementation.h"

#include <span>

namespace corvane {
namespace {

cell_t& monitored_cell(const cell_index_t& index, name_t name)
{
    return index.get(name, "Attempt to monitor nonexistent cell: ");
}

} // namespace

/// A sheet without outputs is there for its interfaces.
bool sheet_t::implementation_t::is_result(const cell_t& cell) const
{
    return cell.kind == (has_output ? kind_output : kind_interface_output);
}

// Take a = 1 and b = 2, with a in a relate clause. The mark {a: 1} lacks b, so the result holds
// both; the mark {a: 1, b: 3} lacks nothing, so only b is returned. An empty mark gives every
// contributor.
dictionary_t sheet_t::implementation_t::contributing_dictionary(const dictionary_t& mark, const cell_set_t& set) const
{
    dictionary_t result;
    dictionary_t unchanged_but_related;
    bool mark_lacks_a_cell = false;
    for (std::size_t position = 0; position < std::min(set.size(), cells.size()); ++position) {
        if (!set[position])
            continue;
        const cell_t& cell = cells[position];
        const any_regular_t* marked = mark.get_if(cell.name);
        mark_lacks_a_cell |= !marked;
        if (!marked || *marked != cell.value)
            result.insert(cell.name, cell.value);
        else if (related_inputs[position])
            unchanged_but_related.insert(cell.name, cell.value);
    }

    // A new contributor means that the relations may have been solved another way, which their other cells decide.
    if (mark_lacks_a_cell) {
        for (const auto& [name, value] : unchanged_but_related)
            result.insert(name, value);
    }
    return result;
}

bool sheet_t::implementation_t::is_enabled(const cell_set_t& watched, std::size_t position, const cell_set_t& related,
                                           const cell_set_t& active) const
{
    // An input outside the active set is still enabled when its interface read it under its own
    // name and a watched input takes part in a relate clause.
    return active[position] || (self_read_inputs[position] && (watched & related).any());
}

void sheet_t::implementation_t::filter_enabled(const cell_set_t& watched, std::size_t position,
                                               const boost::function<void(bool)>& callback,
                                               const cell_set_t& new_related, const cell_set_t& new_active) const
{
    // Only the watched part of the related set is compared, so changes among other inputs stay
    // silent. The same answer can be sent twice, as when the input stays active while a watched
    // one becomes related.
    if ((watched & new_related) != (watched & related_inputs) || new_active[position] != active_inputs[position])
        callback(is_enabled(watched, position, new_related, new_active));
}

bool sheet_t::has_input(name_t name) const
{
    return implementation_->input_index.contains(name);
}

bool sheet_t::has_output(name_t name) const
{
    return implementation_->output_index.contains(name);
}

std::size_t sheet_t::count_interface(name_t name) const
{
    // An interface has an input cell and an output cell under one name.
    return has_input(name) && has_output(name) ? 1 : 0;
}

dictionary_t sheet_t::contributing(const dictionary_t& mark) const
{
    const auto& sheet = *implementation_;
    cell_set_t inputs;
    for (const cell_t* cell : sheet.output_index) {
        if (sheet.is_result(*cell))
            inputs |= cell->contributing;
    }
    return sheet.contributing_dictionary(mark, inputs);
}

dictionary_t sheet_t::contributing() const
{
    return contributing({});
}

dictionary_t sheet_t::contributing_to_cell(name_t name) const
{
    const auto& sheet = *implementation_;
    return sheet.contributing_dictionary({}, sheet.output_index.get(name, "No monitorable cell: ").contributing);
}

sheet_t::connection sheet_t::monitor_value(name_t name, const boost::function<void(const any_regular_t&)>& callback)
{
    cell_t& cell = monitored_cell(implementation_->output_index, name);
    // The first call comes before the connection, so a callback that throws here is not connected.
    // Later calls come only from updates that change the value.
    callback(cell.value);
    return cell.value_signal.connect(callback);
}

sheet_t::connection sheet_t::monitor_invariant_dependent(name_t name, const boost::function<void(bool)>& callback)
{
    cell_t& cell = monitored_cell(implementation_->output_index, name);
    callback(cell.invariant_state);
    return cell.invariant_signal.connect(callback);
}

sheet_t::connection sheet_t::monitor_contributing(name_t name, const dictionary_t& mark,
                                                  const boost::function<void(const dictionary_t&)>& callback)
{
    const auto& sheet = *implementation_;
    cell_t& cell = monitored_cell(sheet.output_index, name);
    // The lambda keeps its own copy of the mark, so later reports compare with the same snapshot
    // and not with the previous report. It runs on each update, whether or not the set changed.
    const auto report = [&sheet, mark, callback](const cell_set_t& inputs) {
        callback(sheet.contributing_dictionary(mark, inputs));
    };
    report(cell.contributing);
    return cell.contributing_signal.connect(report);
}

sheet_t::connection sheet_t::monitor_enabled(name_t name, const name_t* first, const name_t* last,
                                             const boost::function<void(bool)>& callback)
{
    auto& sheet = *implementation_;
    const cell_t& monitored = monitored_cell(sheet.input_index, name);
    // The names become bits here, so the slot needs neither the range nor the names later. With an
    // empty range, the active set alone decides.
    cell_set_t watched;
    for (const name_t other : std::span(first, last))
        watched.set(monitored_cell(sheet.input_index, other).bit());
    const std::size_t position = monitored.bit();

    callback(sheet.is_enabled(watched, position, sheet.related_inputs, sheet.active_inputs));
    return sheet.enabled_signal.connect(
        [&sheet, watched, position, callback](const cell_set_t& related, const cell_set_t& active) {
            sheet.filter_enabled(watched, position, callback, related, active);
        });
}

} // namespace corvane
