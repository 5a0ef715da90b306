#pragma once

#include "libs/property_model/values/AnyRegular.h"

#include <boost/function.hpp>

#include <memory>

namespace corvane {

/// Evaluates postfix expressions on a stack of values. A name that begins with a full stop is an operator; every other
/// element is pushed. Lookups and overrides may evaluate on the same machine.
///
/// A malformed expression throws, and leaves the stack as it stood at that step.
class virtual_machine_t {
public:
    using variable_lookup_t = boost::function<any_regular_t(name_t)>;
    using array_function_lookup_t = boost::function<any_regular_t(name_t, const array_t&)>;
    using dictionary_function_lookup_t = boost::function<any_regular_t(name_t, const dictionary_t&)>;
    using named_index_lookup_t = boost::function<any_regular_t(const any_regular_t&, name_t)>;
    using numeric_index_lookup_t = boost::function<any_regular_t(const any_regular_t&, std::size_t)>;
    using binary_override_t = boost::function<any_regular_t(const any_regular_t&, const any_regular_t&)>;

    virtual_machine_t();
    virtual_machine_t(const virtual_machine_t& other);
    virtual_machine_t& operator=(const virtual_machine_t& other);
    ~virtual_machine_t();

    /// Pushes the results onto whatever the stack holds already.
    void evaluate(const array_t& expression);

    /// The number of values on the stack.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] any_regular_t& back();
    [[nodiscard]] const any_regular_t& back() const;
    void pop_back();

    /// Replaces an operator, or adds one. An override always takes two operands.
    void override_operator(name_t name, const binary_override_t& operation);

    // An empty function removes the lookup. Built-in functions come before the function lookups.
    void set_variable_lookup(const variable_lookup_t& lookup);
    void set_array_function_lookup(const array_function_lookup_t& lookup);
    void set_dictionary_function_lookup(const dictionary_function_lookup_t& lookup);
    void set_named_index_lookup(const named_index_lookup_t& lookup);
    void set_numeric_index_lookup(const numeric_index_lookup_t& lookup);

private:
    class implementation_t;

    std::unique_ptr<implementation_t> implementation_;
};

} // namespace corvane
