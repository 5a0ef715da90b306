#pragma once

#include "libs/property_model/sheet/Sheet.h"

// Shorthand for sheets that are written in C++ rather than parsed from a description.

namespace corvane {

/// The expression that reads a cell.
inline array_t variable(name_t name)
{
    return {name, ".variable"_name};
}

/// The expression that applies a binary operator to the results of two others.
inline array_t binary(array_t left, name_t operation, const array_t& right)
{
    left.insert(left.end(), right.begin(), right.end());
    left.push_back(operation);
    return left;
}

/// Lets the sheet's expressions read its own cells, and nothing else.
inline void look_up_own_cells(sheet_t& sheet)
{
    sheet.machine().set_variable_lookup([&sheet](name_t name) { return sheet.get(name); });
}

/// Adds a relate clause that has no source position.
inline void relate(sheet_t& sheet, std::initializer_list<sheet_t::relation_t> terms, const array_t& condition = {})
{
    sheet.add_relation({}, condition, terms.begin(), terms.end());
}

} // namespace corvane
