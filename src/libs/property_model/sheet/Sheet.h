#pragma once

#include "libs/property_model/machine/VirtualMachine.h"
#include "libs/property_model/sheet/StreamError.h"

#include <boost/signals2/connection.hpp>

namespace corvane {

/// Named cells whose values stay consistent: add the cells, `set` inputs, `update`, and read or monitor the results.
///
/// Expressions find cells through the machine's variable lookup, which the sheet's user installs:
///
///     sheet.machine().set_variable_lookup([&](name_t name) { return sheet.get(name); });
///
/// Inputs and interfaces must lie among the first 1024 cells; an interface counts as two. One thread at a time.
class sheet_t {
public:
    using connection = boost::signals2::connection;

    /// One way to satisfy a relate clause. With several names, the expression gives an array of their values.
    struct relation_t {
        vector<name_t> names;
        line_position_t position;
        array_t expression;
    };

    sheet_t();
    sheet_t(const sheet_t&) = delete;
    sheet_t& operator=(const sheet_t&) = delete;
    ~sheet_t();

    [[nodiscard]] virtual_machine_t& machine() { return machine_; }

    // Constants and initializers are evaluated at once, and can read only inputs, interfaces and constants.
    void add_constant(name_t name, const line_position_t& position, const array_t& expression);
    void add_constant(name_t name, any_regular_t value);
    void add_input(name_t name, const line_position_t& position, const array_t& initializer);

    /// An interface is an input and an output under one name. When it is `linked`, each update copies the output back
    /// into the input. Its expression, if any, reads the input or the related value by the interface's own name.
    void add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                       const array_t& initializer, const line_position_t& expression_position,
                       const array_t& expression);
    void add_interface(name_t name, any_regular_t value);

    void add_invariant(name_t name, const line_position_t& position, const array_t& expression);
    void add_logic(name_t name, const line_position_t& position, const array_t& expression);
    void add_output(name_t name, const line_position_t& position, const array_t& expression);

    /// Relates interfaces that are already there, while `condition` holds or when it is empty. Each update picks the
    /// term that spares the cells set most recently.
    void add_relation(const line_position_t& position, const array_t& condition, const relation_t* first,
                      const relation_t* last);

    /// Changes inputs and makes them the most recent. Nothing is calculated before the next `update`.
    void set(name_t name, const any_regular_t& value);
    void set(const dictionary_t& values);

    /// Makes inputs the most recent, keeping their order among themselves. Other names are ignored.
    void touch(const name_t* first, const name_t* last);

    /// Runs again the initializers that read a plain input which was set since the last call.
    void reinitialize();

    /// Solves the relate clauses, calculates every result once, and tells the monitors.
    void update();

    /// The value of a cell, calculated first if this update has not needed it yet.
    any_regular_t get(name_t name);

    /// The stored value of a cell.
    const any_regular_t& operator[](name_t name) const;

    /// Evaluates an expression that is no part of the sheet.
    any_regular_t inspect(const array_t& expression);

    [[nodiscard]] bool has_input(name_t name) const;
    [[nodiscard]] bool has_output(name_t name) const;
    [[nodiscard]] std::size_t count_interface(name_t name) const;

    /// The interfaces that determine the results, with their input values, less those that `mark` already has right.
    [[nodiscard]] dictionary_t contributing(const dictionary_t& mark) const;
    [[nodiscard]] dictionary_t contributing() const;
    [[nodiscard]] dictionary_t contributing_to_cell(name_t name) const;

    // A monitor reports the present state at once, and then from `update`.
    connection monitor_value(name_t name, const boost::function<void(const any_regular_t&)>& callback);

    /// Reports false while the cell depends on an interface that a false invariant depends on.
    connection monitor_invariant_dependent(name_t name, const boost::function<void(bool)>& callback);

    /// Reports after every update.
    connection monitor_contributing(name_t name, const dictionary_t& mark,
                                    const boost::function<void(const dictionary_t&)>& callback);

    /// Reports whether changing the input, and touching those from `first` to `last`, can have an effect.
    connection monitor_enabled(name_t name, const name_t* first, const name_t* last,
                               const boost::function<void(bool)>& callback);

private:
    class implementation_t;

    virtual_machine_t machine_;
    std::unique_ptr<implementation_t> implementation_;
};

} // namespace corvane
