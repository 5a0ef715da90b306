#pragma once

#include "libs/property_model/sheet/Sheet.h"

#include <boost/signals2/signal.hpp>

#include <bitset>

// The records that a sheet is made of.

namespace corvane {

/// Bit i stands for the cell whose index is i.
using cell_set_t = std::bitset<1024>;

/// A signal whose copies start with no connections. It is made on the first connection, so that the many cells that
/// nobody watches cost no signal at all.
template <typename Signal>
class empty_copy {
public:
    empty_copy() = default;
    empty_copy(const empty_copy&) { }
    empty_copy& operator=(const empty_copy&) = delete;

    boost::signals2::connection connect(const typename Signal::slot_type& slot)
    {
        if (!signal_)
            signal_ = std::make_unique<Signal>();
        return signal_->connect(slot);
    }

    [[nodiscard]] bool empty() const { return !signal_ || signal_->empty(); }

    template <typename... Arguments>
    void operator()(const Arguments&... arguments)
    {
        if (signal_)
            (*signal_)(arguments...);
    }

private:
    std::unique_ptr<Signal> signal_;
};

enum class cell_kind_t : std::uint32_t {
    kind_input,
    kind_interface_input,
    kind_interface_output,
    kind_output,
    kind_logic,
    kind_constant,
    kind_invariant,
};

struct relation_cell_t;

struct cell_t {
    using enum cell_kind_t;
    using calculation_t = boost::function<any_regular_t()>;

    /// Whether the value is given, so that no update calculates it.
    [[nodiscard]] bool is_given() const { return kind == kind_input || kind == kind_constant; }

    /// The cell's place in a cell set, which not every cell has.
    [[nodiscard]] std::size_t bit() const
    {
        if (index >= cell_set_t().size())
            throw std::out_of_range("invalid bitset position");
        return index;
    }

    // The fields that every update reads come first, so that a large sheet reads few cache lines of each cell.
    cell_kind_t kind;
    /// Larger is more recent. Cells that a relate clause derived go below zero.
    std::int32_t priority = 0;
    name_t name;
    calculation_t compute;
    bool linked = false;
    /// As last reported: true when no false invariant reaches the cell.
    bool invariant_state = false;
    /// The solver has settled where the value comes from in this update.
    bool resolved = is_given() || kind == kind_interface_input;
    /// The value is up to date.
    bool evaluated = resolved;
    bool changed = false;
    /// The relate clauses that name the cell and are still to be settled in this update.
    std::size_t relation_count = 0;
    std::size_t relation_total = 0;
    std::size_t index = 0;
    any_regular_t value;
    cell_t* interface_input = nullptr;
    /// The relate term that derives the cell in this update.
    calculation_t relation_compute;
    /// The interface inputs that determine the value.
    cell_set_t contributing;
    vector<relation_cell_t*> relations;
    empty_copy<boost::signals2::signal<void(const any_regular_t&)>> value_signal;
    empty_copy<boost::signals2::signal<void(const cell_set_t&)>> contributing_signal;
    empty_copy<boost::signals2::signal<void(bool)>> invariant_signal;
    /// The plain inputs that the initial value depends on. No update reads it.
    cell_set_t initializer_inputs;
};

/// One relate clause.
struct relation_cell_t {
    /// In this update its condition was false, or a term has been chosen.
    bool resolved = false;
    line_position_t position;
    array_t condition;
    std::vector<sheet_t::relation_t> terms;
    /// The interface outputs that the terms name, each once.
    vector<cell_t*> cells;
};

/// Cells by name.
class cell_index_t : public closed_hash_set<cell_t*, name_t cell_t::*> {
public:
    cell_index_t()
        : closed_hash_set(&cell_t::name)
    {
    }

    [[nodiscard]] cell_t* get_if(name_t name) const
    {
        const auto found = find(name);
        return found == end() ? nullptr : *found;
    }

    /// The cell, or a `std::logic_error` whose message is its name between the two texts.
    cell_t& get(name_t name, const char* before, const char* after = "") const
    {
        if (cell_t* cell = get_if(name))
            return *cell;
        throw std::logic_error(std::string(before) + name.c_str() + after);
    }
};

} // namespace corvane
