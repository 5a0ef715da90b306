#pragma once

#include "libs/property_model/sheet/Cell.h"

#include <deque>

namespace corvane {

/// The state of a sheet, and the operations that building, updating, reading and monitoring it share.
class sheet_t::implementation_t {
public:
    using enum cell_kind_t;

    explicit implementation_t(virtual_machine_t& machine)
        : machine(machine)
    {
    }

    // SheetConstruction.cpp
    cell_t& add_cell(cell_t cell);
    void add_named_cell(cell_t cell, const line_position_t* position);
    cell_t& add_interface_input(name_t name, bool linked, cell_t::calculation_t initializer);
    void add_interface_output(cell_t& input, cell_t::calculation_t compute, const line_position_t* position);
    cell_t::calculation_t bind(const line_position_t& position, const array_t& expression);

    // SheetLookup.cpp
    any_regular_t evaluate(const array_t& expression);
    any_regular_t calculate_expression(const line_position_t& position, const array_t& expression);
    any_regular_t calculate_indexed(const line_position_t& position, const array_t& expression, std::size_t k);
    void calculate(cell_t& cell);
    any_regular_t get(name_t name);
    void initialize(cell_t& input);
    void stamp(cell_t& input) { input.priority = ++priority_counter; }

    // SheetUpdate.cpp
    void update();

    // SheetMonitors.cpp
    [[nodiscard]] bool is_result(const cell_t& cell) const;
    [[nodiscard]] dictionary_t contributing_dictionary(const dictionary_t& mark, const cell_set_t& set) const;
    [[nodiscard]] bool is_enabled(const cell_set_t& watched, std::size_t position, const cell_set_t& related,
                                  const cell_set_t& active) const;
    void filter_enabled(const cell_set_t& watched, std::size_t position, const boost::function<void(bool)>& callback,
                        const cell_set_t& new_related, const cell_set_t& new_active) const;

    /// Every cell but the interface inputs.
    cell_index_t name_index;
    /// Inputs and interface inputs.
    cell_index_t input_index;
    /// Outputs, interface outputs and invariants.
    cell_index_t output_index;
    std::vector<cell_t*> invariants;
    std::int32_t priority_counter = 0;
    std::int32_t low_priority_counter = 0;
    cell_set_t condition_reads;
    virtual_machine_t& machine;
    /// The plain inputs that were set since the last `reinitialize`.
    cell_set_t changed_inputs;
    /// The interface inputs of the relate clauses that were live in the last update.
    cell_set_t related_inputs;
    /// The interface inputs that their own outputs have read since this update began.
    cell_set_t self_read_inputs;
    /// The related inputs, and those that contribute to a result.
    cell_set_t active_inputs;
    boost::signals2::signal<void(const cell_set_t& related, const cell_set_t& active)> enabled_signal;
    /// What the calculation under way has read so far.
    cell_set_t reads;
    bool has_output = false;
    /// Initial values are being evaluated, so only inputs and constants can be read.
    bool initialize_mode = false;
    // Deques, because everything else points into them.
    std::deque<cell_t> cells;
    std::deque<relation_cell_t> relation_cells;

private:
    struct interface_entry_t {
        name_t name;
        bool relation_used = false;
    };

    class interface_scope_t;

    any_regular_t get_initial(name_t name);
    any_regular_t read_self(cell_t& cell);

    void reset_cells();
    void evaluate_conditions();
    void solve_relations(cell_set_t& related);
    void apply_term(relation_cell_t& relation, const relation_t& term, std::vector<cell_t*>& work);
    void calculate_outputs();
    [[nodiscard]] cell_set_t failed_invariant_inputs() const;
    void notify_monitors(const cell_set_t& related);

    /// The interfaces whose calculation is under way.
    std::vector<interface_entry_t> interface_stack;
    /// The number of lookups under way.
    std::size_t depth = 0;
};

} // namespace corvane
